/*
 * Holds one pointer for each control of the main window, each null until buildControls fills it
 * through the member pointer named in its stored row. Form1 inherits these pointers, so its event
 * procedures reach controls by these names. The struct must hold nothing but these pointers,
 * because StoredLayout.cpp's static_assert checks that its size equals the row count times a
 * pointer's size.
 */
#pragma once

#include "toolkit/ComboBox.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

// The main window's controls, in stored order. Each row of the stored layout
// names the member it fills, and building the window fills every one of them
// exactly once.
struct Form1Controls {
    toolkit::PushButton *Button2 = nullptr;
    toolkit::PushButton *Button1 = nullptr;
    // Hidden; starts with the clean lined board and keeps the lined drawing while the plain board
    // is shown.
    toolkit::PictureBox *Picture99 = nullptr;
    // Hidden; keeps the plain board's drawing while the lined board is shown.
    toolkit::PictureBox *Picture55 = nullptr;
    toolkit::PictureBox *pin = nullptr;
    toolkit::PictureBox *za = nullptr;
    toolkit::PictureBox *ab = nullptr;
    toolkit::PictureBox *sef = nullptr;
    toolkit::PictureBox *Picture14 = nullptr;
    toolkit::ImageBox *Image4 = nullptr;
    toolkit::PictureBox *Picture13 = nullptr;
    toolkit::PictureBox *Picture12 = nullptr;
    toolkit::PictureBox *Picture11 = nullptr;
    toolkit::PictureBox *Picture10 = nullptr;
    toolkit::PictureBox *Picture9 = nullptr;
    toolkit::CheckBox *Check1 = nullptr;
    toolkit::PictureBox *Picture8 = nullptr;
    toolkit::Timer *Timer1 = nullptr;
    // Hidden clean plain board that Button1_Press copies back while Check1 is unchecked.
    toolkit::PictureBox *Picture5 = nullptr;
    toolkit::PictureBox *Picture6 = nullptr;
    toolkit::PictureBox *Picture4 = nullptr;
    toolkit::PictureBox *Picture3 = nullptr;
    toolkit::CommandButton *Command2 = nullptr;
    toolkit::CommandButton *Command1 = nullptr;
    // Hidden; its back colour is the current stroke colour, set by selectChalk.
    toolkit::PictureBox *Picture2 = nullptr;
    toolkit::ComboBox *Combo1 = nullptr;
    toolkit::PictureBox *Picture1 = nullptr;
    toolkit::CommonDialog *CommonDialog1 = nullptr;
    toolkit::PictureBox *Picture7 = nullptr;
    toolkit::ImageBox *Image2 = nullptr;
    toolkit::ImageBox *Image1 = nullptr;
    toolkit::Label *Label3 = nullptr;
    toolkit::Label *Label2 = nullptr;
    toolkit::Label *Label1 = nullptr;
    toolkit::ImageBox *Image3 = nullptr;
};
