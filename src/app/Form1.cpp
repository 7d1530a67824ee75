#include "Form1.h"

#include "LayoutBuilder.h"
#include "StoredLayout.h"
#include "StoredPictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    buildWindow(*this, storedWindow(), colours_);
    picture_ = deferredStoredPicture(storedWindow().picture);
    buildControls(*this, *this, storedControls());
    wireEvents();
    Form_Load();
}

void Form1::Form_Load() { BoardColor = Picture1->Point(20, 20); }

toolkit::ColourValue Form1::Point(float x, float y) const
{
    const QImage &picture = Picture();
    if (!(x >= 0 && y >= 0 && x < picture.width() && y < picture.height()))
        return toolkit::NoColour;
    return toolkit::fromQRgb(picture.pixel(int(x), int(y)));
}

void Form1::paintEvent(QPaintEvent *event)
{
    if (!iconSet_) {
        // The icon is as large as a saved picture: sent with the window, it would
        // hold back its first showing and painting, so it follows them.
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(storedIcon(storedWindow().icon)); });
    }
    // Qt leaves what the controls cover out of the region, and the frame covers
    // all of the picture: it is painted, and decoded, only if some of it shows.
    const QRegion shown = event->region() & QRect(QPoint(0, 0), picture_.size());
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A tool window does not end the application by itself; the main window does.
    event->accept();
    QCoreApplication::quit();
}
