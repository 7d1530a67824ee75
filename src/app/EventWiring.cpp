#include "Form1.h"

void Form1::wireEvents()
{
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &toolkit::PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
    connect(Picture1, &toolkit::PictureBox::MouseUp, this, &Form1::Picture1_MouseUp);
    connect(Button2, &toolkit::PushButton::Press, this, &Form1::Button2_Press);
    connect(Timer1, &toolkit::Timer::Tick, this, &Form1::Timer1_Timer);
}
