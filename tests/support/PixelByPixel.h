#pragma once

#include "app/Form1.h"
#include "save/Form2.h"

// The saved picture composed the slow, literal way: one Point read and one PSet
// write per pixel, the background picture first, column by column, then the board
// at its place. The program copies in bulk; its file must match this pixel for pixel.
inline QImage composeByPixels(const Form1 &form, Form2 &target)
{
    toolkit::PictureBox &canvas = *target.Picture1;
    for (int x = 0; x <= 849; ++x)
        for (int y = 0; y <= 503; ++y)
            canvas.PSet(float(x), float(y), form.Point(float(x), float(y)));
    const toolkit::PictureBox &board = *form.Picture1;
    const int left = board.x();
    const int top = board.y();
    for (int x = left; x <= left + board.width() - 1; ++x)
        for (int y = top; y <= top + board.height() - 1; ++y)
            canvas.PSet(float(x), float(y), board.Point(float(x - left), float(y - top)));
    return canvas.Image();
}
