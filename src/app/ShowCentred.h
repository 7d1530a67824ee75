#pragma once

class QWidget;

// Shows a start-up window centred on the screen it opens on: the whole window,
// with the frame that the window manager puts around it, if there is one. Where
// the window does not fit, its frame's top left corner stays on the screen.
void showCentred(QWidget &window);
