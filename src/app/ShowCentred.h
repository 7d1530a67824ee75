#pragma once

class QWidget;

// Shows a start-up window centred on the screen it opens on: the whole window,
// with the frame that the window manager puts around it, if there is one. Where
// the window does not fit, its frame's top left corner stays on the screen. Under
// a window manager the window is shown from the event loop, once the manager has
// told its frame.
void showCentred(QWidget &window);
