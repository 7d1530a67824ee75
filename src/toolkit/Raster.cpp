#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace toolkit::raster {

namespace {

struct Segment {
    double ax, ay, bx, by;
};

// Cohen-Sutherland: keeps the part of the segment inside [x0, x1] x [y0, y1].
// A clipped end is put exactly on the boundary it crosses, so that points a
// million or 1e30 pixels away leave the visible part where it belongs, and
// clipping first keeps such far-off strokes cheap.
bool clip(Segment &s, double x0, double y0, double x1, double y1)
{
    const auto outcode = [&](double x, double y) {
        return (x < x0 ? 1 : x > x1 ? 2 : 0) | (y < y0 ? 4 : y > y1 ? 8 : 0);
    };
    int a = outcode(s.ax, s.ay);
    int b = outcode(s.bx, s.by);
    for (int round = 0; round < 4 && (a | b); ++round) {
        if (a & b)
            return false;
        const int c = a ? a : b;
        const double dx = s.bx - s.ax;
        const double dy = s.by - s.ay;
        double x;
        double y;
        if (c & 3) {
            x = (c & 1) ? x0 : x1;
            y = s.ay + (x - s.ax) * (dy / dx);
        } else {
            y = (c & 4) ? y0 : y1;
            x = s.ax + (y - s.ay) * (dx / dy);
        }
        if (c == a) {
            s.ax = x;
            s.ay = y;
            a = outcode(x, y);
        } else {
            s.bx = x;
            s.by = y;
            b = outcode(x, y);
        }
    }
    return !(a | b);
}

class Canvas {
public:
    Canvas(QImage &image)
        : bits_(reinterpret_cast<QRgb *>(image.bits())),
          stride_(image.bytesPerLine() / int(sizeof(QRgb))),
          width_(image.width()),
          height_(image.height())
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }

    void set(int x, int y, QRgb colour)
    {
        bits_[std::ptrdiff_t(y) * stride_ + x] = colour;
        changed_ |= QRect(x, y, 1, 1);
    }

    void span(int y, int from, int to, QRgb colour)
    {
        QRgb *row = bits_ + std::ptrdiff_t(y) * stride_;
        std::fill(row + from, row + to + 1, colour);
        changed_ |= QRect(from, y, to - from + 1, 1);
    }

    QRect changed() const { return changed_; }

private:
    QRgb *bits_;
    int stride_;
    int width_;
    int height_;
    QRect changed_;
};

// One pixel per step along the longer axis, between pixel centres.
void thinLine(Canvas &canvas, Segment s, QRgb colour)
{
    if (!clip(s, -1.0, -1.0, canvas.width() + 1.0, canvas.height() + 1.0))
        return;
    const double dx = s.bx - s.ax;
    const double dy = s.by - s.ay;
    if (std::abs(dx) >= std::abs(dy)) {
        if (s.ax > s.bx)
            s = {s.bx, s.by, s.ax, s.ay};
        const int from = std::max(0, int(std::ceil(s.ax - 0.5)));
        const int to = std::min(canvas.width() - 1, int(std::floor(s.bx - 0.5)));
        for (int x = from; x <= to; ++x) {
            const double y = dx == 0.0 ? s.ay : s.ay + (x + 0.5 - s.ax) * (dy / dx);
            const int row = int(std::floor(y));
            if (row >= 0 && row < canvas.height())
                canvas.set(x, row, colour);
        }
    } else {
        if (s.ay > s.by)
            s = {s.bx, s.by, s.ax, s.ay};
        const int from = std::max(0, int(std::ceil(s.ay - 0.5)));
        const int to = std::min(canvas.height() - 1, int(std::floor(s.by - 0.5)));
        for (int y = from; y <= to; ++y) {
            const double x = s.ax + (y + 0.5 - s.ay) * (dx / dy);
            const int column = int(std::floor(x));
            if (column >= 0 && column < canvas.width())
                canvas.set(column, y, colour);
        }
    }
}

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();

    bool empty() const { return lo > hi; }
    void unite(Interval other)
    {
        if (other.empty())
            return;
        lo = std::min(lo, other.lo);
        hi = std::max(hi, other.hi);
    }
};

// The x for which a * x + b lies in [lo, hi].
Interval solve(double a, double b, double lo, double hi)
{
    if (a == 0.0) {
        if (b < lo || b > hi)
            return {};
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    const double u = (lo - b) / a;
    const double v = (hi - b) / a;
    return {std::min(u, v), std::max(u, v)};
}

Interval intersect(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

Interval disc(double cx, double cy, double r, double y)
{
    const double d = y - cy;
    if (std::abs(d) > r)
        return {};
    const double h = std::sqrt(r * r - d * d);
    return {cx - h, cx + h};
}

// Every pixel whose centre lies within r of the segment: a capsule, filled row by
// row. The capsule is convex, so each row's part of it is one span.
void wideLine(Canvas &canvas, Segment s, double r, QRgb colour)
{
    if (!clip(s, -r - 1.0, -r - 1.0, canvas.width() + r + 1.0, canvas.height() + r + 1.0))
        return;
    // A hair of slack so that pixels lying exactly on the circle are painted
    // whatever the rounding, keeping dots symmetric.
    const double reach = r + 1e-9;
    const double dx = s.bx - s.ax;
    const double dy = s.by - s.ay;
    const double length2 = dx * dx + dy * dy;
    const double length = std::sqrt(length2);
    const int top = std::max(0, int(std::floor(std::min(s.ay, s.by) - reach)));
    const int bottom = std::min(canvas.height() - 1, int(std::ceil(std::max(s.ay, s.by) + reach)));
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5;
        Interval row = disc(s.ax, s.ay, reach, cy);
        row.unite(disc(s.bx, s.by, reach, cy));
        if (length2 > 0.0) {
            const double along = (cy - s.ay) * dy - s.ax * dx;
            const double across = -s.ax * dy - (cy - s.ay) * dx;
            row.unite(intersect(solve(dx, along, 0.0, length2), solve(dy, across, -reach * length, reach * length)));
        }
        if (row.empty())
            continue;
        const int from = std::max(0, int(std::ceil(row.lo - 0.5)));
        const int to = std::min(canvas.width() - 1, int(std::floor(row.hi - 0.5)));
        if (from <= to)
            canvas.span(y, from, to, colour);
    }
}

} // namespace

QRect line(QImage &image, double x1, double y1, double x2, double y2, int width, QRgb colour)
{
    if (image.isNull() || image.depth() != 32)
        return {};
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return {};
    Canvas canvas(image);
    width = std::max(1, width);
    // Odd pens are centred on the pixel's centre and even ones on its top-left
    // corner, so that a pen n pixels wide covers exactly n pixels across.
    const double centre = (width % 2 == 1) ? 0.5 : 0.0;
    const Segment s{std::floor(x1) + centre, std::floor(y1) + centre, std::floor(x2) + centre, std::floor(y2) + centre};
    if (width <= 1)
        thinLine(canvas, s, colour);
    else
        wideLine(canvas, s, width / 2.0, colour);
    return canvas.changed();
}

} // namespace toolkit::raster
