/*
 * Builds the hidden save window and its one canvas, which SaveBoardPicture composes the saved
 * picture on.
 */
#include "Form2.h"

Form2::Form2(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));

    Picture1 = new toolkit::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, 850, 504);
    Picture1->setBorder(true);
    Picture1->setScaleMode(toolkit::ScaleMode::Pixels);
    Picture1->setBackColor(toolkit::SysButtonFace);
    Picture1->setAutoRedraw(true);
}
