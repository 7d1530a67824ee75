/*
 * Connects each signal of the window's controls to the Form1 handler of the same name, one
 * connection per signal. Form1's constructor calls wireEvents after buildControls, since every
 * control pointer must exist by then, and before Form_Load.
 */
#include "Form1.h"

void Form1::wireEvents()
{
    // The board's press, move and release reach their handlers only through these connections, so
    // dropping one leaves strokes without that step.
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &toolkit::PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
    connect(Picture1, &toolkit::PictureBox::MouseUp, this, &Form1::Picture1_MouseUp);
    connect(Picture3, &toolkit::PictureBox::Click, this, &Form1::Picture3_Click);
    connect(Picture4, &toolkit::PictureBox::Click, this, &Form1::Picture4_Click);
    connect(Picture6, &toolkit::PictureBox::Click, this, &Form1::Picture6_Click);
    connect(Picture8, &toolkit::PictureBox::Click, this, &Form1::Picture8_Click);
    connect(Command1, &toolkit::CommandButton::Click, this, &Form1::Command1_Click);
    connect(Command2, &toolkit::CommandButton::Click, this, &Form1::Command2_Click);
    connect(Combo1, &toolkit::ComboBox::Click, this, &Form1::Combo1_Click);
    connect(Check1, &toolkit::CheckBox::Click, this, &Form1::Check1_Click);
    connect(Button1, &toolkit::PushButton::Press, this, &Form1::Button1_Press);
    connect(Image1, &toolkit::ImageBox::Click, this, &Form1::Image1_Click);
    connect(Image2, &toolkit::ImageBox::Click, this, &Form1::Image2_Click);
    connect(Button2, &toolkit::PushButton::Press, this, &Form1::Button2_Press);
    connect(Timer1, &toolkit::Timer::Tick, this, &Form1::Timer1_Timer);
}
