#pragma once

#include <QImage>
#include <QString>

// Writers for the two formats the program loads. Both are done by hand so the
// byte layout (24-bit, BITMAPINFOHEADER, AND mask) never depends on Qt's plugins.
bool writeBmp(const QImage &image, const QString &path);

// Pixels with alpha below 128 become transparent (mask bit set, colour black).
bool writeIco(const QImage &image, const QString &path);
