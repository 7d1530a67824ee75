#include "Form1.h"

#include "LayoutBuilder.h"
#include "StoredLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    picture_ = buildWindow(*this, storedWindow());
    buildControls(*this, storedControls());
    bindControls();
    wireEvents();
    Form_Load();
}

void Form1::bindControls()
{
    const auto find = [this](auto *&member, const char *name) {
        member = findChild<std::remove_reference_t<decltype(*member)> *>(QLatin1String(name));
        Q_ASSERT_X(member, "Form1", name);
    };
    find(Button2, "Button2");
    find(Button1, "Button1");
    find(Picture99, "Picture99");
    find(Picture55, "Picture55");
    find(pin, "pin");
    find(za, "za");
    find(ab, "ab");
    find(sef, "sef");
    find(Picture14, "Picture14");
    find(Image4, "Image4");
    find(Picture13, "Picture13");
    find(Picture12, "Picture12");
    find(Picture11, "Picture11");
    find(Picture10, "Picture10");
    find(Picture9, "Picture9");
    find(Check1, "Check1");
    find(Picture8, "Picture8");
    find(Timer1, "Timer1");
    find(Picture5, "Picture5");
    find(Picture6, "Picture6");
    find(Picture4, "Picture4");
    find(Picture3, "Picture3");
    find(Command2, "Command2");
    find(Command1, "Command1");
    find(Picture2, "Picture2");
    find(Combo1, "Combo1");
    find(Picture1, "Picture1");
    find(CommonDialog1, "CommonDialog1");
    find(Picture7, "Picture7");
    find(Image2, "Image2");
    find(Image1, "Image1");
    find(Label3, "Label3");
    find(Label2, "Label2");
    find(Label1, "Label1");
    find(Image3, "Image3");
}

void Form1::Form_Load() { BoardColor = Picture1->Point(20, 20); }

toolkit::ColorValue Form1::Point(float x, float y) const
{
    const QImage &picture = Picture();
    if (!(x >= 0 && y >= 0 && x < picture.width() && y < picture.height()))
        return toolkit::NoColour;
    return toolkit::fromQRgb(picture.pixel(int(x), int(y)));
}

void Form1::paintEvent(QPaintEvent *event)
{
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
