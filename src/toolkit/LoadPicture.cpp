#include "LoadPicture.h"

#include "Error.h"

#include <QFile>
#include <QtEndian>

namespace toolkit {

namespace {

quint16 u16(const QByteArray &d, qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); }
quint32 u32(const QByteArray &d, qsizetype at) { return qFromLittleEndian<quint32>(d.constData() + at); }
qint32 i32(const QByteArray &d, qsizetype at) { return qFromLittleEndian<qint32>(d.constData() + at); }

qsizetype paddedRow(qsizetype bits) { return ((bits + 31) / 32) * 4; }

} // namespace

QImage decodeIcon(const QByteArray &data)
{
    constexpr qsizetype directory = 6 + 16;
    if (data.size() < directory + 40 || u16(data, 0) != 0 || u16(data, 2) != 1 || u16(data, 4) < 1)
        return {};
    const qsizetype offset = u32(data, 18);
    if (offset < directory || offset > data.size() - 40)
        return {};
    const qint32 width = i32(data, offset + 4);
    const qint32 doubledHeight = i32(data, offset + 8);
    if (u32(data, offset) != 40 || u16(data, offset + 14) != 24 || u32(data, offset + 16) != 0 || width <= 0
        || width > 4096 || doubledHeight <= 0 || doubledHeight > 8192 || doubledHeight % 2)
        return {};
    const int height = doubledHeight / 2;
    const qsizetype colourRow = paddedRow(qsizetype(width) * 24);
    const qsizetype maskRow = paddedRow(width);
    const qsizetype colours = offset + 40;
    const qsizetype mask = colours + colourRow * height;
    if (mask + maskRow * height > data.size())
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const uchar *c = bytes + colours + colourRow * (height - 1 - y);
        const uchar *m = bytes + mask + maskRow * (height - 1 - y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool transparent = m[x / 8] & (0x80 >> (x % 8));
            out[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(c[3 * x + 2], c[3 * x + 1], c[3 * x]);
        }
    }
    return image;
}

QImage LoadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot open picture " + path.toStdString());
    const QByteArray data = file.readAll();
    QImage image = path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)
        ? decodeIcon(data)
        : QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        throw Error("cannot read picture " + path.toStdString());
    return image;
}

} // namespace toolkit
