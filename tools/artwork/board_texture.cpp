#include "board_texture.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint64_t Seed = 0xB0A4D5EEDull;
constexpr double EdgeWidth = 4.0;
constexpr double CornerRadius = 9.0;
constexpr QRgb EdgeShadow = qRgb(16, 24, 17);

// The program samples (20, 20) as the board's own colour.
constexpr QPoint CleanSample(20, 20);

constexpr int RuleRows[] = {40, 78, 115, 153, 192, 232, 273, 314, 358, 399};

QRgb blend(QRgb a, QRgb b, double t)
{
    auto mix = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// Distance from the pixel centre to the board's outline (top, sides and the
// rounded upper corners); negative outside the board.
double edgeDistance(int x, int y, int width)
{
    const double px = x + 0.5, py = y + 0.5;
    const double cx = std::clamp(px, CornerRadius, width - CornerRadius);
    if (py < CornerRadius && cx != px)
        return CornerRadius - std::hypot(px - cx, py - CornerRadius);
    return std::min({py, px, width - px});
}

// Sweeping eraser strokes: fine streaks that follow gentle waves across the
// board, left only in patches where the dust was spread rather than wiped off.
double wipes(int x, int y)
{
    const double bend = 24.0 * std::sin(x / 150.0 + 4.0 * valueNoise(x / 400.0, y / 160.0, Seed + 4));
    const double streak = valueNoise(x / 90.0, (y + bend) / 5.0, Seed + 3);
    const double patch = std::max(0.0, valueNoise(x / 170.0, y / 80.0, Seed + 5) + 0.15);
    return std::max(0.0, streak) * patch * 4.0;
}

// Brightness offset of one pixel in steps of one unit per channel. Random
// rounding keeps the smooth smudges free of contour lines, and the offset
// stays at zero for most pixels so the base green remains the dominant colour.
int dustLevel(int x, int y, SplitMix64 &rng)
{
    const double smudge
        = 0.80 * valueNoise(x / 75.0, y / 60.0, Seed + 1) + 0.35 * valueNoise(x / 21.0, y / 17.0, Seed + 2);
    int level = int(std::floor(smudge + wipes(x, y) + rng.uniform()));
    const double grain = rng.uniform();
    if (grain < 0.06)
        level += 1;
    else if (grain < 0.10)
        level -= 1;
    else if (grain < 0.103)
        level += 3; // a speck of chalk
    return std::clamp(level, -4, 4);
}

} // namespace

QImage makeBoardTexture(QSize size, const QImage &surround, QPoint origin)
{
    QImage board(size, QImage::Format_RGB32);
    SplitMix64 rng(Seed);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(board.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int level = dustLevel(x, y, rng);
            QRgb colour = qRgb(qRed(BoardGreen) + level, qGreen(BoardGreen) + level, qBlue(BoardGreen) + level);
            const double d = edgeDistance(x, y, size.width());
            if (d < EdgeWidth + 0.5) {
                // The frame's lip shades the outermost pixels.
                const double depth = std::clamp(1.0 - (d - 0.5) / EdgeWidth, 0.0, 1.0);
                colour = blend(colour, EdgeShadow, 0.62 * std::pow(depth, 1.5));
            }
            if (d < 0.5) {
                const QRgb outside = surround.pixel(origin + QPoint(x, y));
                colour = blend(outside, colour, std::clamp(d + 0.5, 0.0, 1.0));
            }
            line[x] = colour;
        }
    }
    board.setPixel(CleanSample, BoardGreen);
    return board;
}

QImage addRules(QImage board)
{
    for (int y : RuleRows)
        std::fill_n(reinterpret_cast<QRgb *>(board.scanLine(y)), board.width(), qRgb(255, 255, 255));
    return board;
}
