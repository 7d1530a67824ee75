#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Light wooden rails with grain running along each rail and black corner
// caps at the top. `opening` is where the board will be laid in.
QImage makeFrameWood(QSize size, QRect opening);

// The chalk tray along the bottom from row `top` down, with its end caps.
void drawLedge(QImage &image, int top);
