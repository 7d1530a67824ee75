// The plain and the lined board, each keeping its own drawing while the other is
// shown, and the clear back to the clean board. Assigning Picture1's picture wipes
// what is drawn on it, so the leaving board is always stored first.
#include "app/Form1.h"

void Form1::Check1_Click()
{
    if (Check1->Value() == 1) {
        Picture55->setPicture(Picture1->Image());
        Picture1->setPicture(Picture99->Picture());
    } else {
        Picture99->setPicture(Picture1->Image());
        Picture1->setPicture(Picture55->Picture());
    }
}

void Form1::Button1_Press()
{
    if (Check1->Value() == 0)
        Picture1->setPicture(Picture5->Picture());
    else
        Picture1->setPicture(Picture9->Picture());
}
