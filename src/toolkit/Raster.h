#pragma once

#include <QImage>
#include <QRect>

// Pen strokes painted straight into a 32-bit image in one exact colour, with no
// blending, so that chalk and eraser pixels can be read back unchanged.
namespace toolkit::raster {

// A straight line between the pixels under (x1, y1) and (x2, y2), `width` pixels
// wide. Width 1 paints one pixel per step along the longer axis; wider pens paint
// every pixel whose centre lies within width / 2 of the segment, which gives round
// ends so that successive segments join without gaps. Parts off the image, however
// far, are dropped. Returns the rectangle that changed (empty if none).
QRect line(QImage &image, double x1, double y1, double x2, double y2, int width, QRgb colour);

// A dot of the pen width centred on the pixel under (x, y).
inline QRect dot(QImage &image, double x, double y, int width, QRgb colour)
{
    return line(image, x, y, x, y, width, colour);
}

} // namespace toolkit::raster
