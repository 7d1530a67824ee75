// Freehand chalk strokes on the board: a left press opens a stroke with a dot,
// every move while it is open paints a segment, the left release closes it.
#include "app/Form1.h"

void Form1::Picture1_MouseDown(int Button, int, float X, float Y)
{
    if (Button != toolkit::LeftButton)
        return;
    LastX = X;
    LastY = Y;
    const toolkit::ColourValue colour = Picture2->BackColor();
    Picture1->PSet(X, Y, colour);
    DrawState = StrokeOpen;
}

void Form1::Picture1_MouseMove(int, int, float X, float Y)
{
    // No button is tested: while a stroke is open every move paints.
    if (DrawState != StrokeOpen)
        return;
    const toolkit::ColourValue colour = Picture2->BackColor();
    Picture1->Line(LastX, LastY, X, Y, colour);
    LastX = X;
    LastY = Y;
}

void Form1::Picture1_MouseUp(int Button, int, float, float)
{
    if (Button == toolkit::LeftButton)
        DrawState = 0;
}
