#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// Asks the window manager for the frame that it will put around `window`, which
// is not shown yet, and hands the frame to `answered`: at once, with no margins,
// where there is no window manager to ask; otherwise from the event loop once the
// manager has answered, or with no margins if it has not within a second. Nothing
// is handed over if the window goes first.
void askFrameExtents(QWidget &window, std::function<void(QMargins)> answered);
