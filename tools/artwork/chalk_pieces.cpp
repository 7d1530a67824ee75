#include "chalk_pieces.h"
#include "noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cstdlib>

namespace {

constexpr QRgb Outline = qRgb(0, 0, 0);
constexpr QRgb Transparent = qRgba(0, 0, 0, 0);
constexpr QRgb ToolbarGround = qRgb(0xF0, 0xF0, 0xF0);

// A chalk stick on the main diagonal, five pixels across, from the diagonal
// x + y = tipSum to x + y = buttSum. The writing tip is worn narrower.
bool inStick(int x, int y, int tipSum, int buttSum)
{
    const int across = std::abs(x - y), along = x + y;
    const int start = across == 2 ? tipSum + 4 : tipSum + across;
    return across <= 2 && along >= start && along <= buttSum;
}

// Outline pixels touch the stick sideways or along its axis; the axis
// neighbours close the staircase ends.
QImage drawStick(int size, int tipSum, int buttSum, QRgb fill, QRgb ground)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb c = ground;
            if (inStick(x, y, tipSum, buttSum)) {
                c = fill;
            } else {
                const int touching[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}};
                for (const auto &d : touching) {
                    if (inStick(x + d[0], y + d[1], tipSum, buttSum))
                        c = Outline;
                }
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

} // namespace

QImage makeSwatch(QRgb chalk)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(qRgb(0xA0, 0xA0, 0xA0));
    QPainter p(&image);
    p.fillRect(1, 1, 18, 18, QColor(255, 255, 255));
    p.fillRect(2, 2, 16, 16, QColor::fromRgb(chalk));
    return image;
}

QImage makeChalkCursor(QRgb chalk)
{
    // Tip at (11, 11) so the hot spot (14, 14) lands on the chalk itself.
    return drawStick(28, 22, 50, chalk, Transparent);
}

QImage makeChalkIcon(QRgb chalk)
{
    return drawStick(17, 2, 28, chalk, ToolbarGround).convertToFormat(QImage::Format_RGB32);
}

QImage makeEraserCursor()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Transparent);
    QPainter p(&image);
    p.fillRect(6, 6, 8, 8, QColor::fromRgb(Outline));
    p.fillRect(7, 7, 6, 6, QColor::fromRgb(EraserFelt));
    return image;
}

QImage makeEraserIcon()
{
    QImage image(19, 18, QImage::Format_RGB32);
    image.fill(qRgb(0xD9, 0xE2, 0xEC));
    QPainter p(&image); // no antialiasing: crisp pixel art
    // A rubber block lying from lower left to upper right, seen from above
    // and a little from the front, so its lower face shows darker.
    const QPolygon top({QPoint(1, 10), QPoint(10, 1), QPoint(17, 6), QPoint(8, 15)});
    const QPolygon front({QPoint(1, 10), QPoint(8, 15), QPoint(8, 17), QPoint(1, 12)});
    const QPolygon side({QPoint(8, 15), QPoint(17, 6), QPoint(17, 8), QPoint(8, 17)});
    p.setPen(QColor(110, 34, 62));
    p.setBrush(QColor(246, 156, 190));
    p.drawPolygon(top);
    p.setBrush(QColor(214, 96, 140));
    p.drawPolygon(front);
    p.setBrush(QColor(190, 74, 118));
    p.drawPolygon(side);
    // Highlight along the upper left edge of the top face.
    p.setPen(QColor(255, 206, 224));
    p.drawLine(3, 10, 10, 3);
    return image;
}

void drawTrayEraser(QImage &image, int left, int trayTop)
{
    const int width = 96, handle = 14, felt = 9;
    const int top = trayTop + 3 - handle - felt;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Soft shadow cast to the right onto the tray.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 38, 20, 70));
    p.drawRoundedRect(QRectF(left + 4, trayTop - 1, width + 2, 6), 3, 3);

    QPainterPath body;
    body.addRoundedRect(QRectF(left, top, width, handle + 4), 5, 5);
    QLinearGradient shade(0, top, 0, top + handle);
    shade.setColorAt(0, QColor(246, 214, 248));
    shade.setColorAt(0.35, QColor::fromRgb(EraserFelt));
    shade.setColorAt(1, QColor(196, 146, 204));
    p.fillPath(body, shade);
    p.setPen(QPen(QColor(120, 78, 128), 1));
    p.drawPath(body);

    // The felt pad, grey and powdered with chalk.
    const QRect pad(left + 1, top + handle, width - 2, felt);
    SplitMix64 rng(0xE4A5E4ull);
    for (int y = pad.top(); y <= pad.bottom(); ++y) {
        for (int x = pad.left(); x <= pad.right(); ++x) {
            const int dust = rng.uniform() < 0.3 ? int(rng.range(10, 45)) : 0;
            const int base = 70 - 3 * (y - pad.top()) + dust;
            image.setPixel(x, y, qRgb(base, base, base + 4));
        }
    }
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pad).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void drawTrayChalk(QImage &image, int left, int trayTop)
{
    const QRectF stick(left, trayTop - 5, 62, 8);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 38, 20, 60));
    p.drawRoundedRect(stick.translated(3, 3), 4, 4);

    // Kept below pure white, which marks the board hole in the frame picture.
    QLinearGradient shade(0, stick.top(), 0, stick.bottom());
    shade.setColorAt(0, QColor(214, 212, 204));
    shade.setColorAt(0.3, QColor(246, 245, 240));
    shade.setColorAt(1, QColor(168, 166, 158));
    p.setBrush(shade);
    p.setPen(QPen(QColor(130, 126, 118), 0.8));
    p.drawRoundedRect(stick, 4, 4);
    // The flat cut end facing the viewer.
    p.setBrush(QColor(226, 224, 216));
    p.drawEllipse(QRectF(stick.right() - 5, stick.top() + 0.5, 5, stick.height() - 1));
}
