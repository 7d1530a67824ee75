#pragma once

#include <QImage>
#include <QString>

namespace toolkit {

// Loads a stored picture: a BMP as an opaque 32-bit image, or an icon (one 24-bit
// image with its transparency mask) as an image with alpha. Throws toolkit::Error
// when the picture is missing or malformed, since the program cannot run without it.
QImage LoadPicture(const QString &path);

// Decodes icon file data; a null image when the data is not such an icon.
QImage decodeIcon(const QByteArray &data);

} // namespace toolkit
