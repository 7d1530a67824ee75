// The least a Qt program does to show a window of Dravolin's size with a picture of
// the frame's size: the reference that scripts/measure-startup.sh holds the program to.
// With --with-text it also shows one word in the font the program's controls use,
// which tells the price of showing any text at all.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool withText)
    {
        setWindowTitle(QStringLiteral("Bare window"));
        setFixedSize(964, 500);
        if (withText) {
            // As the program's stored layout sets its font.
            QFont font;
            font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans Arabic")});
            font.setPointSizeF(8.25);
            font.setStyleStrategy(QFont::NoFontMerging);
            setFont(font);
            (new QLabel(QStringLiteral(u"گچ"), this))->move(872, 96);
        }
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
    BareWindow window(app.arguments().contains(QStringLiteral("--with-text")));
    window.show();
    return app.exec();
}
