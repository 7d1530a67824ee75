#pragma once

#include <QIcon>
#include <QString>

namespace toolkit {

// An icon showing a stored picture at its own size. Its pixels are decoded each
// time they are asked for and never kept: a window icon is handed to the window
// system when the window is made, and not needed again.
QIcon pictureIcon(const QString &path);

} // namespace toolkit
