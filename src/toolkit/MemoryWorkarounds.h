#pragma once

#include <QIcon>
#include <QImage>
#include <functional>

// Where the program keeps Qt 6.4 from holding memory it no longer needs. Each was
// measured as scripts/measure-startup.sh measures, beside a build without it started
// in turn under one X server; neither changes the time to the window's showing. Once
// Qt does better, remove it here and put what its comment names at its one caller.
namespace toolkit {

// Hands the whole memory pages of read-only data in the program file back to the
// system, which reads them from the file again should they be needed: a decoded
// picture's file data is otherwise kept in memory, yet never read again. Saves
// about 3.5 MiB of resident memory once the window is shown. In its place: nothing.
void handBackPages(const void *data, qsizetype size);

// An icon of the given size whose pixels are decoded whenever they are asked for
// and never kept: the window's icon is as large as a saved picture, and a QIcon of
// its pixmap would keep it for the life of the window. Saves about 1.6 MiB of
// resident memory once the window is shown. In its place:
// QIcon(QPixmap::fromImage(decode())).
QIcon iconDecodedOnRequest(QSize size, std::function<QImage()> decode);

} // namespace toolkit
