#include "branding.h"
#include "board_texture.h"
#include "chalk_pieces.h"
#include "noise.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr char Name[] = "Dravolin";
constexpr char LetteringFamily[] = "DejaVu Sans";

QFont letteringFont(int pixelSize)
{
    QFont font(QString::fromLatin1(LetteringFamily));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Paints `path` as chalk: the antialiased shape is broken up by random
// gaps in coverage, the way chalk skips over the board's grain. A pen width
// of zero fills the path instead of stroking it.
void drawChalk(QImage &target, const QPainterPath &path, QColor colour, qreal penWidth, std::uint64_t seed,
               double roughness = 0.65)
{
    QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        if (penWidth > 0) {
            p.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
        }
        p.drawPath(path);
    }
    SplitMix64 rng(seed);
    for (int y = 0; y < target.height(); ++y) {
        const QRgb *cover = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            if (qAlpha(cover[x]) == 0)
                continue;
            const double a = qAlpha(cover[x]) / 255.0 * colour.alphaF() * rng.range(1.0 - roughness, 1.0);
            auto mix = [a](int under, int over) { return int(std::lround(under + (over - under) * a)); };
            out[x] = qRgb(mix(qRed(out[x]), colour.red()), mix(qGreen(out[x]), colour.green()),
                          mix(qBlue(out[x]), colour.blue()));
        }
    }
}

QPainterPath textPath(const QString &text, const QFont &font, QPointF centre, qreal rotation, qreal stretch)
{
    QPainterPath glyphs;
    const QFontMetricsF metrics(font);
    glyphs.addText(-metrics.horizontalAdvance(text) / 2, metrics.capHeight() / 2, font, text);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotation);
    t.scale(stretch, 1.0);
    return t.map(glyphs);
}

} // namespace

bool letteringFontInstalled() { return QFontInfo(letteringFont(19)).family() == QLatin1String(LetteringFamily); }

QImage makeBanner()
{
    const int w = 39, h = 323;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(0xF0, 0xF0, 0xF0));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Wooden surround, then a slate of board green inside it.
        p.setPen(QPen(QColor(120, 82, 46), 1));
        p.setBrush(QColor(214, 170, 112));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
        p.setPen(QPen(QColor(24, 36, 26), 1));
        p.setBrush(QColor::fromRgb(BoardGreen));
        p.drawRoundedRect(QRectF(4.5, 4.5, w - 9, h - 24), 2, 2);
        // The little chalk tray at the foot.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 104, 58));
        p.drawRect(QRectF(2, h - 19, w - 4, 4));
        p.setBrush(QColor(236, 234, 226));
        p.drawRoundedRect(QRectF(9, h - 22, 13, 3), 1.5, 1.5);
        p.setBrush(QColor::fromRgb(ChalkYellow));
        p.drawRoundedRect(QRectF(24, h - 22, 7, 3), 1.5, 1.5);
    }
    // The banner is squeezed more in height than in width when shown, so the
    // lettering is drawn that much longer to come out in proportion.
    const qreal stretch = (323.0 / 147.0) / (39.0 / 23.0);
    drawChalk(image, textPath(QString::fromLatin1(Name), letteringFont(19), QPointF(w / 2.0, 150), -90, stretch),
              QColor(246, 246, 240), 0, 0xBA77E4ull, 0.3);

    // A chalk star above the name and a wavy underline below it.
    QPainterPath star;
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        const QPointF pt(w / 2.0 + 9 * std::cos(a), 30 + 12 * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    drawChalk(image, star, QColor::fromRgb(ChalkYellow), 2.2, 0x57A4ull);

    QPainterPath wave;
    wave.moveTo(w / 2.0, 246);
    for (int i = 1; i <= 4; ++i)
        wave.quadTo(w / 2.0 + (i % 2 ? 7 : -7), 246 + 10 * i - 5, w / 2.0, 246 + 10 * i);
    drawChalk(image, wave, QColor::fromRgb(ChalkPink), 2.2, 0x3A7Eull);
    return image;
}

QImage makeTitle()
{
    const int w = 38, h = 103;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    // Largest size whose length fits the height with a little margin.
    int size = 26;
    while (QFontMetricsF(letteringFont(size)).horizontalAdvance(QString::fromLatin1(Name)) > h - 8)
        --size;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2C, 0x4A, 0x35));
    // Reads bottom to top; kept clear of the three right columns another picture covers.
    p.drawPath(textPath(QString::fromLatin1(Name), letteringFont(size), QPointF(17, h / 2.0), -90, 1.0));
    return image;
}

QImage makeWindowIcon(const QImage &background)
{
    QImage image = background.copy(0, 0, 846, 500);
    const QColor white(240, 240, 232, 235);

    QPainterPath sun;
    sun.addEllipse(QPointF(150, 120), 38, 38);
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5;
        sun.moveTo(150 + 54 * std::cos(a), 120 + 54 * std::sin(a));
        sun.lineTo(150 + 78 * std::cos(a), 120 + 78 * std::sin(a));
    }
    drawChalk(image, sun, QColor::fromRgb(ChalkYellow), 7, 0x5011ull);

    QPainterPath house;
    house.addRect(QRectF(520, 220, 180, 150));
    house.addRect(QRectF(585, 290, 50, 80));
    house.addRect(QRectF(540, 245, 32, 32));
    drawChalk(image, house, white, 7, 0x4005Eull);
    QPainterPath roof;
    roof.moveTo(500, 228);
    roof.lineTo(610, 130);
    roof.lineTo(720, 228);
    drawChalk(image, roof, QColor::fromRgb(ChalkPink), 8, 0x400Full);

    QFont digits(QString::fromLatin1(LetteringFamily));
    digits.setPixelSize(78);
    QPainterPath sum;
    sum.addText(110, 340, digits, QString::fromUtf8("۲ + ۳ = ۵"));
    drawChalk(image, sum, white, 0, 0x5A11ull);

    QPainterPath wave;
    wave.moveTo(90, 405);
    for (int i = 1; i <= 8; ++i)
        wave.quadTo(90 + 45 * i - 22, i % 2 ? 385 : 425, 90 + 45 * i, 405);
    drawChalk(image, wave, QColor(120, 150, 255, 235), 6, 0xA7Eull);
    return image;
}

QImage makeDesktopIcon(const QImage &windowIcon)
{
    // Menus want a square icon: the framed board, centred on a clear ground.
    QImage icon(256, 256, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const QImage board = windowIcon.scaledToWidth(256, Qt::SmoothTransformation);
    QPainter(&icon).drawImage(0, (256 - board.height()) / 2, board);
    return icon;
}
