#include "Form1.h"

void Form1::wireEvents()
{
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &toolkit::PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
    connect(Picture1, &toolkit::PictureBox::MouseUp, this, &Form1::Picture1_MouseUp);
}
