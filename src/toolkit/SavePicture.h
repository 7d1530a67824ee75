#pragma once

#include <QImage>
#include <QString>

namespace toolkit {

// Writes `picture` as a 24-bit BMP file at `path`, whatever its extension. The file
// is written beside the target and renamed over it only when complete, so a failed
// write leaves any file already at the path as it was and no partial file behind.
// Where no file can be made beside it, the target is written in place once the
// space for the whole picture is reserved: a full disk or a refused reservation
// still leaves it as it was, but an I/O error in the middle of the writing leaves
// it part old, part new. Throws toolkit::Error when the file cannot be written.
void SavePicture(const QImage &picture, const QString &path);

} // namespace toolkit
