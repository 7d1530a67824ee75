#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace toolkit {

// Loads a stored picture, a resource: a BMP as an opaque 32-bit image, or an icon
// (one 24-bit image with its transparency mask) as an image with alpha. Throws
// toolkit::Error when the picture is missing or malformed, since the program cannot
// run without it.
QImage LoadPicture(const QString &path);

// The size of a stored picture, read from its header alone; throws as LoadPicture does.
QSize pictureSize(const QString &path);

// Decodes the data of a bottom-up 24-bit BMP file; a null image when the data is
// not such a BMP.
QImage decodeBitmap(QByteArrayView data);

// Decodes icon file data; a null image when the data is not such an icon.
QImage decodeIcon(QByteArrayView data);

} // namespace toolkit
