#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager will put around `window`, asked for before the
// window is shown; no margins where there is no window manager to ask.
QMargins frameExtentsBeforeShow(QWidget &window);
