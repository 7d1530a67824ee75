// The least a Qt program does to show a window of Dravolin's size with a picture of
// the frame's size: the reference that scripts/measure-startup.sh holds the program to.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare window"));
        setFixedSize(964, 500);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_{QStringLiteral(":/pictures/frame.bmp")};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
