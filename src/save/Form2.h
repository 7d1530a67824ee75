#pragma once

#include "toolkit/PictureBox.h"

#include <QWidget>

// The hidden window whose picture box is the canvas the saved picture is composed
// on. It is never shown, so its own size is never seen and is left as Qt's
// default: only the canvas's image matters.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *owner);

    // 850 x 504 with a sunken 2-pixel border: the drawing area, and so the saved
    // picture, is 846 x 500.
    toolkit::PictureBox *Picture1 = nullptr;
};
