// Draws every picture Dravolin ships with.
// Usage: make_artwork DIR, which writes the pictures into DIR and the menu icon
// into DIR/../desktop/dravolin.png; run on assets/pictures it redraws the
// committed pictures. The resource file that embeds them, assets/pictures.qrc,
// is the program's own: it chooses how each picture is stored.

#include "board_texture.h"
#include "branding.h"
#include "chalk_pieces.h"
#include "image_writers.h"
#include "wood_frame.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// The program's board rectangle spans x 24 to 825 and y 24 to 444.
constexpr QSize WindowSize(850, 504);
constexpr QRect BoardRect(24, 24, 802, 421);
constexpr int TrayTop = 466;

// Keeps writing after a failed picture, reports each failure on stderr and remembers whether all
// succeeded.
class Output {
public:
    explicit Output(const QString &dir)
        : dir_(dir)
    {
    }

    void bmp(const QString &name, const QImage &image) { record(name, writeBmp(image, dir_.filePath(name))); }
    void ico(const QString &name, const QImage &image) { record(name, writeIco(image, dir_.filePath(name))); }

    bool ok() const { return ok_; }

private:
    void record(const QString &name, bool written)
    {
        if (!written)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir_.filePath(name)));
        // Once a write fails, ok_ stays false for every later picture.
        ok_ = ok_ && written;
    }

    QDir dir_;
    bool ok_ = true;
};

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no display; a platform the user sets beforehand is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means a directory, the font or a picture failed.
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: %s DIR\n"
                     "Writes the pictures into DIR and the application menu's icon into\n"
                     "DIR/../desktop/dravolin.png.\n",
                     argv[0]);
        return 2;
    }
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Checked before any picture is written, so a wrong font never leaves altered pictures behind.
    if (!letteringFontInstalled()) {
        std::fprintf(stderr, "the DejaVu Sans font is not installed (Debian: fonts-dejavu-core)\n");
        return 1;
    }
    Output out(QString::fromLocal8Bit(argv[1]));

    // The board runs on below the program's board rectangle, down behind the tray.
    const QRect opening(BoardRect.topLeft(), QPoint(BoardRect.right(), TrayTop - 1));
    // The opening runs from (24, 24) to (825, 465), 802 x 442; the texture reads the wood at that
    // origin to blend its rounded corners.
    const QImage wood = makeFrameWood(WindowSize, opening);
    const QImage fullBoard = makeBoardTexture(opening.size(), wood, opening.topLeft());
    // Only the top 802 x 421 is the board the program draws on.
    const QImage board = fullBoard.copy(QRect(QPoint(0, 0), BoardRect.size()));

    // Wood, the full board and then the ledge with chalk and eraser on the tray, in that order so
    // the pieces lie on top.
    QImage background = wood;
    {
        QPainter p(&background);
        p.drawImage(opening.topLeft(), fullBoard);
    }
    drawLedge(background, TrayTop);
    drawTrayChalk(background, 170, TrayTop);
    drawTrayEraser(background, 640, TrayTop);

    QImage frame = background;
    // The board rectangle becomes pure white, which the tray chalk's colours are kept below.
    QPainter(&frame).fillRect(BoardRect, QColor(255, 255, 255));

    out.bmp("board_plain.bmp", board);
    // addRules takes its image by value, so `board` stays plain for the line before.
    out.bmp("board_lined.bmp", addRules(board));
    out.bmp("background.bmp", background);
    out.bmp("frame.bmp", frame);
    for (const ChalkColour &chalk : ChalkColours) {
        const QString name = QString::fromLatin1(chalk.name);
        out.bmp("swatch_" + name + ".bmp", makeSwatch(chalk.rgb));
        out.ico("cursor_chalk_" + name + ".ico", makeChalkCursor(chalk.rgb));
        out.bmp("icon_chalk_" + name + ".bmp", makeChalkIcon(chalk.rgb));
    }
    out.ico("cursor_eraser.ico", makeEraserCursor());
    out.bmp("icon_eraser.bmp", makeEraserIcon());
    out.bmp("banner.bmp", makeBanner());
    out.bmp("title.bmp", makeTitle());
    // Drawn over the background and cropped to 846 x 500, then reused for the menu icon.
    const QImage windowIcon = makeWindowIcon(background);
    out.ico("window.ico", windowIcon);

    // The application menu's icon is installed beside the program, not embedded.
    const QString desktopDir = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath(QStringLiteral("../desktop"));
    // Saved through Qt's own PNG writer, unlike the hand-written BMP and ICO files above.
    if (!QDir().mkpath(desktopDir) || !makeDesktopIcon(windowIcon).save(desktopDir + QStringLiteral("/dravolin.png"))) {
        std::fprintf(stderr, "cannot write the desktop icon\n");
        return 1;
    }

    // Any failed BMP or ICO write still makes the whole run fail.
    return out.ok() ? 0 : 1;
}
