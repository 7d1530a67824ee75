/*
 * Turns QImages into 24-bit BMP and single-image ICO files by appending little-endian fields to a
 * QByteArray and writing it out in one go. Both writers share the 40-byte info header and the
 * bottom-up BGR row writer. The ICO adds a 6-byte header and a 16-byte directory entry in front,
 * and a one-bit mask after the colour rows.
 */
#include "image_writers.h"

#include <QByteArray>
#include <QFile>

namespace {

// Low byte first, the byte order of every multi-byte field in both formats.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xFF));
}

// Rounds up to a multiple of four, e.g. a 17-pixel row of 51 bytes becomes 52.
int paddedRow(int bytes) { return (bytes + 3) & ~3; }

void putInfoHeader(QByteArray &out, int width, int height, quint32 imageBytes, quint32 pixelsPerMeter)
{
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 0); // BI_RGB
    put32(out, imageBytes);
    put32(out, pixelsPerMeter);
    put32(out, pixelsPerMeter);
    put32(out, 0); // colours used
    put32(out, 0); // important colours
}

bool isTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// Bottom-up BGR rows, each padded to four bytes.
void putColourRows(QByteArray &out, const QImage &image, bool blackenTransparent)
{
    // For a width of 17 this is 52 - 51 = 1 zero byte per row.
    const int pad = paddedRow(image.width() * 3) - image.width() * 3;
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = (blackenTransparent && isTransparent(line[x])) ? 0 : line[x];
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
        }
        out.append(QByteArray(pad, '\0'));
    }
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // Fails when the file cannot be opened or when fewer bytes are written than the data holds.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

bool writeBmp(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // 54 is the 14-byte file header plus the 40-byte info header.
    const quint32 pixelBytes = quint32(paddedRow(image.width() * 3) * image.height());
    QByteArray out;
    out.append("BM");
    put32(out, 54 + pixelBytes);
    put32(out, 0); // reserved
    put32(out, 54); // pixel data offset
    // 2835 pixels per metre is about 72 dots per inch.
    putInfoHeader(out, image.width(), image.height(), pixelBytes, 2835);
    putColourRows(out, image, false);
    return writeFile(path, out);
}

bool writeIco(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // One bit per pixel, padded like the colour rows, e.g. a width of 28 gives (28 + 7) / 8 = 4
    // bytes.
    const int maskRow = paddedRow((w + 7) / 8);
    const quint32 xorBytes = quint32(paddedRow(w * 3) * h);
    const quint32 andBytes = quint32(maskRow * h);

    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, 1); // one image
    // The one-byte size field cannot hold 256, so 256 and more are stored as 0.
    out.append(char(w >= 256 ? 0 : w));
    out.append(char(h >= 256 ? 0 : h));
    out.append(char(0)); // colour count
    out.append(char(0)); // reserved
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 40 + xorBytes + andBytes);
    // 22 is the 6-byte header plus this one 16-byte entry.
    put32(out, 22); // image offset, right after this single entry

    // The height counts the colour image and the mask together.
    putInfoHeader(out, w, 2 * h, xorBytes + andBytes, 0);
    // Transparent pixels get black colour; with their mask bit set, the AND and XOR of the icon
    // leave the screen unchanged there.
    putColourRows(out, image, true);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel of each byte is its most significant bit.
            if (isTransparent(line[x]))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return writeFile(path, out);
}
