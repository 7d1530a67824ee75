// The saved picture: the window's background picture with the board's current
// image at its place, composed on Form2's canvas and written as a BMP file.
#include "app/Form1.h"
#include "save/Form2.h"
#include "toolkit/SavePicture.h"

Form2 &Form1::form2()
{
    if (!form2_)
        form2_ = new Form2(this);
    return *form2_;
}

void Form1::SaveBoardPicture(const QString &path)
{
    toolkit::PictureBox &canvas = *form2().Picture1;
    // The canvas keeps the last composition; the background rewrites all of it.
    canvas.PaintPicture(Picture(), 0, 0);
    // Whatever stroke was open is over once the save has taken the board.
    DrawState = 0;
    canvas.PaintPicture(Picture1->Image(), float(Picture1->x()), float(Picture1->y()));
    toolkit::SavePicture(canvas.Image(), path);
}
