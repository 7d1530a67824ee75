/*
 * Renders a wooden frame and a chalk tray into images pixel by pixel, with the grain drawn from
 * value noise under fixed seeds. Each surface offsets the base seed, so the rails and the tray do
 * not share one grain pattern. makeFrameWood fills the whole image with rails, shades the bevels
 * and outer edges, then paints caps over the two top corners. drawLedge works on an image that
 * already has content: it darkens the three rows above `top` and overwrites every row from `top`
 * down.
 */
#include "wood_frame.h"
#include "noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint64_t Seed = 0x5EED0F0A4ull;
constexpr QRgb WoodLight = qRgb(232, 196, 142);
constexpr QRgb WoodDark = qRgb(172, 122, 72);
constexpr int CapSize = 36;

// Clamping lets factors above 1 brighten without wrapping, e.g. 250 * 1.08 = 270 becomes 255.
QRgb scaled(QRgb c, double f)
{
    auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// `along` runs with the grain, `across` from the rail's outer edge inwards.
QRgb woodPixel(double along, double across, std::uint64_t seed)
{
    // Two noise octaves bend the rings by up to about ±4.2 units, so the grain lines wander
    // instead of running straight.
    const double warp = 3.0 * valueNoise(along / 110.0, across / 40.0, seed)
        + 1.2 * valueNoise(along / 30.0, across / 12.0, seed + 1);
    const double ring = 0.5 + 0.5 * std::sin((across + warp) * 1.15);
    const double lateWood = std::pow(ring, 4.0); // thin dark grain lines
    const double fibre = valueNoise(along / 9.0, across * 1.3, seed + 2);
    const double figure = valueNoise(along / 60.0, across / 6.0, seed + 3);
    // With ring = 1 and both noises at 0, t = 0.70 and red = 232 + (172 - 232) * 0.7 = 190.
    const double t = std::clamp(0.25 + 0.45 * lateWood + 0.12 * fibre + 0.10 * figure, 0.0, 1.0);
    auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgb(mix(qRed(WoodLight), qRed(WoodDark)), mix(qGreen(WoodLight), qGreen(WoodDark)),
                mix(qBlue(WoodLight), qBlue(WoodDark)));
}

void drawCap(QPainter &p, QRectF rect)
{
    QPainterPath path;
    // The half-pixel inset puts the 1 px stroke on pixel centres inside the rect.
    path.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    QLinearGradient shade(rect.topLeft(), rect.bottomRight());
    shade.setColorAt(0, QColor(58, 58, 62));
    shade.setColorAt(1, QColor(14, 14, 16));
    p.fillPath(path, shade);
    p.setPen(QPen(QColor(8, 8, 9), 1));
    p.drawPath(path);
    // A faint sheen on the moulded plastic.
    QPainterPath sheen;
    sheen.addRoundedRect(rect.adjusted(2, 2, -2, -2), 3.5, 3.5);
    p.setPen(QPen(QColor(90, 90, 96, 110), 1));
    p.drawPath(sheen);
}

} // namespace

QImage makeFrameWood(QSize size, QRect opening)
{
    const int w = size.width();
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            // Rails meet in mitres: each pixel belongs to the nearest outer edge.
            const int toTop = y, toLeft = x, toRight = w - 1 - x;
            QRgb c;
            double f = 1.0;
            // Ties go to the top rail, so the diagonal belongs to it. A centre column with toLeft
            // == toRight falls to the right rail. There is no bottom rail.
            if (toTop <= toLeft && toTop <= toRight) {
                c = woodPixel(x, toTop, Seed);
                if (y >= opening.top() - 3)
                    f = 0.80 + 0.05 * (opening.top() - 1 - y); // bevel facing down, away from the light
            } else if (toLeft < toRight) {
                c = woodPixel(y, toLeft, Seed + 10);
                if (x >= opening.left() - 3)
                    f = 0.86 + 0.04 * (opening.left() - 1 - x);
            } else {
                c = woodPixel(y, toRight, Seed + 20);
                if (x <= opening.right() + 3)
                    f = 1.08; // bevel facing the light
            }
            // The outermost pixel ring is darkened. The second ring is brightened everywhere
            // except the right rail's second column.
            const int outer = std::min({toTop, toLeft, toRight});
            if (outer == 0)
                f *= 0.62;
            else if (outer == 1 && toRight != 1)
                f *= 1.08;
            image.setPixel(x, y, scaled(c, f));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The caps are painted after the pixel pass, so they cover the mitre joins at both top
    // corners.
    drawCap(p, QRectF(0, 0, CapSize, CapSize));
    drawCap(p, QRectF(w - CapSize, 0, CapSize, CapSize));
    return image;
}

void drawLedge(QImage &image, int top)
{
    const int w = image.width(), h = image.height();
    // Shadow where the board disappears behind the tray.
    for (int i = 1; i <= 3; ++i)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, top - i, scaled(image.pixel(x, top - i), 1.0 - 0.14 * (4 - i)));

    for (int y = top; y < h; ++y) {
        const int row = y - top;
        for (int x = 0; x < w; ++x) {
            QRgb c;
            if (row < 6) // upper surface, seen from slightly above
                c = scaled(woodPixel(x, row * 2.0 + 3, Seed + 30), 1.02 - 0.03 * (5 - row));
            else if (row == 6) // rounded front lip catching the light
                c = scaled(woodPixel(x, 40, Seed + 30), 1.12);
            else if (row < 29) // front face
                c = scaled(woodPixel(x, row, Seed + 40), 1.0 - 0.006 * row);
            else if (row < 31)
                c = scaled(woodPixel(x, row, Seed + 40), 0.6);
            else // underside in shadow
                c = qRgb(58, 40, 26);
            image.setPixel(x, y, c);
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The caps reach 12 px above `top`, so they overlap the frame and the shadow band.
    drawCap(p, QRectF(0, top - 12, 28, h - top + 12));
    drawCap(p, QRectF(w - 28, top - 12, 28, h - top + 12));
}
