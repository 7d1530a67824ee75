#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

// Reads a BMP file by its bytes, without Qt's image readers, so that what the
// program writes is checked by something else than what wrote it.
struct BmpFile {
    QByteArray bytes;

    static BmpFile read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return {file.readAll()};
    }

    quint16 u16(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    qint32 s32(int at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }

    bool hasHeader() const { return bytes.size() >= 54 && bytes.startsWith("BM"); }
    quint32 fileSize() const { return u32(2); }
    quint32 pixelOffset() const { return u32(10); }
    quint32 infoSize() const { return u32(14); }
    qint32 width() const { return s32(18); }
    qint32 height() const { return s32(22); } // positive: rows stored bottom up
    quint16 planes() const { return u16(26); }
    quint16 bitsPerPixel() const { return u16(28); }
    quint32 compression() const { return u32(30); }

    // The pixels of an uncompressed 24-bit, bottom-up file; null for anything else.
    QImage pixels() const
    {
        if (!hasHeader() || bitsPerPixel() != 24 || compression() != 0 || width() <= 0 || height() <= 0)
            return {};
        const int w = width();
        const int h = height();
        const qsizetype stride = (qsizetype(w) * 3 + 3) / 4 * 4;
        if (qsizetype(pixelOffset()) + stride * h > bytes.size())
            return {};
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const uchar *>(bytes.constData()) + pixelOffset() + (h - 1 - y) * stride;
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        }
        return image;
    }
};
