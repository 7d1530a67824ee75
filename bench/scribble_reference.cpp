// The least a drawing window does per pointer move, as Qt's Scribble example
// does it: one image, a round pen, a line per move and an update of the dirty
// rectangle per move, every move delivered. The window has the size of Dravolin's
// and shows a framed green board at the same place; scripts/measure-drawing.sh
// runs it beside the program. It prints how many moves each stroke received.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int PenWidth = 20;

class ScribbleWindow : public QWidget {
public:
    ScribbleWindow()
        : image_(964, 500, QImage::Format_RGB32)
    {
        image_.fill(QColor(0x8B, 0x5A, 0x2B));
        QPainter(&image_).fillRect(24, 24, 802, 421, QColor(0x53, 0x6A, 0x50));
        setFixedSize(image_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("Scribble reference"));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        last_ = event->position().toPoint();
        moves_ = 0;
        drawLineTo(last_);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        ++moves_;
        drawLineTo(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        std::printf("moves %d\n", moves_);
        std::fflush(stdout);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), image_, event->rect());
    }

private:
    void drawLineTo(QPoint to)
    {
        QPainter painter(&image_);
        painter.setPen(QPen(Qt::white, PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(last_, to);
        const int rad = PenWidth / 2 + 2;
        update(QRect(last_, to).normalized().adjusted(-rad, -rad, rad, rad));
        last_ = to;
    }

    QImage image_;
    QPoint last_;
    int moves_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    ScribbleWindow window;
    window.show();
    return app.exec();
}
