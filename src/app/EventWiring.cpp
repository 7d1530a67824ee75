#include "Form1.h"

void Form1::wireEvents()
{
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &toolkit::PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
    connect(Picture1, &toolkit::PictureBox::MouseUp, this, &Form1::Picture1_MouseUp);
    connect(Combo1, &toolkit::ComboBox::Click, this, &Form1::Combo1_Click);
    connect(Check1, &toolkit::CheckBox::Click, this, &Form1::Check1_Click);
    connect(Button1, &toolkit::PushButton::Press, this, &Form1::Button1_Press);
    connect(Image1, &toolkit::ImageBox::Click, this, &Form1::Image1_Click);
    connect(Image2, &toolkit::ImageBox::Click, this, &Form1::Image2_Click);
}
