#include "Form1.h"

#include "LayoutBuilder.h"
#include "StoredLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    picture_ = buildWindow(*this, storedWindow(), colours_);
    buildControls(*this, *this, storedControls());
    wireEvents();
    Form_Load();
}

void Form1::Form_Load() { BoardColor = Picture1->Point(20, 20); }

toolkit::ColourValue Form1::Point(float x, float y) const
{
    if (!(x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height()))
        return toolkit::NoColour;
    return toolkit::fromQRgb(picture_.pixel(int(x), int(y)));
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void Form1::changeEvent(QEvent *event)
{
    colours_.follow(*this, *event);
    QWidget::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A tool window does not end the application by itself; the main window does.
    event->accept();
    QCoreApplication::quit();
}
