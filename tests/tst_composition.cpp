// The saved picture: the background picture with the board at its place, as an
// 846 x 500 BMP file, held against the pixel-by-pixel composition; the hidden
// canvas window; a save ending an open stroke.
#include "support/BmpFile.h"
#include "support/PixelByPixel.h"
#include "support/Pixels.h"
#include "support/SaveTest.h"

#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace toolkit;

namespace {

// The board's place in the saved 846 x 500 picture: 802 x 421 at (24, 24). It covers x 24..825 and
// y 24..444, leaving background on all sides.
constexpr QRect BoardRect(24, 24, 802, 421);

// Alpha is masked so that images of different formats compare by colour alone.
QRgb rgbAt(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

} // namespace

class TestComposition : public SaveTest {
    Q_OBJECT

    // Saves through the save button and reads the file back by its bytes.
    QImage save(const QString &name = QStringLiteral("board.bmp"))
    {
        // The save goes through the save button with the full path from pathOf.
        pressSave(pathOf(name));
        // A count of messages other than one is only logged, not failed, so each test still
        // reaches its own checks.
        if (fakes->messages.size() != 1)
            qWarning() << "messages of the save:" << fakes->messages;
        // The file is decoded from its bytes, so every check sees exactly what was written to
        // disk.
        return BmpFile::read(pathOf(name)).pixels();
    }

    // Strokes in several colours and widths, some running off the board's edges.
    void drawSomeStrokes()
    {
        // Colour and width are set directly, not through the buttons. The strokes run off the
        // top-left and bottom-right edges, cross in the eraser's board colour, and finish in
        // SysHighlightText.
        form->Picture2->setBackColor(Rgb(0xFF, 0xF2, 0x00));
        form->Picture1->setDrawWidth(20);
        mouse->stroke({{60, 40}, {0, 0}, {-30, -30}});
        form->Picture2->setBackColor(Rgb(0x00, 0x00, 0xFF));
        form->Picture1->setDrawWidth(5);
        mouse->stroke({{400, 200}, {801, 420}, {830, 440}});
        form->Picture2->setBackColor(form->BoardColor); // as the eraser paints
        form->Picture1->setDrawWidth(10);
        mouse->stroke({{380, 180}, {420, 220}});
        form->Picture1->setDrawWidth(1);
        form->Picture2->setBackColor(SysHighlightText);
        mouse->stroke({{0, 420}, {801, 0}});
    }

private slots:
    void fileMatchesThePixelByPixelComposition_data()
    {
        QTest::addColumn<bool>("lined");
        QTest::addColumn<bool>("drawn");
        QTest::addRow("clean plain board") << false << false;
        QTest::addRow("plain board with strokes") << false << true;
        QTest::addRow("lined board with strokes") << true << true;
    }
    void fileMatchesThePixelByPixelComposition()
    {
        QFETCH(bool, lined);
        QFETCH(bool, drawn);
        if (lined)
            form->Picture1->setPicture(form->Picture9->Picture());
        if (drawn)
            drawSomeStrokes();
        const QImage file = save();
        QCOMPARE(file.size(), QSize(846, 500));

        // composeByPixels is given a separate parentless Form2 as its reference and builds the
        // expected 846 x 500 picture pixel by pixel.
        Form2 reference(nullptr);
        const QImage expected = composeByPixels(*form, reference);
        QCOMPARE(expected.size(), QSize(846, 500));
        const Difference d = difference(file, expected);
        // On failure the message gives the count and the bounding box of the differing pixels, for
        // example "3 pixels differ within (24, 24) 2 x 2".
        QVERIFY2(d.count == 0,
                 qPrintable(QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
                                .arg(d.count)
                                .arg(d.bounds.x())
                                .arg(d.bounds.y())
                                .arg(d.bounds.width())
                                .arg(d.bounds.height())));
    }

    void boardLiesAtItsPlaceInTheBackgroundPicture()
    {
        drawSomeStrokes();
        const QImage file = save();
        const QImage background = form->Picture();
        const QImage board = form->Picture1->Image();
        // The board is converted to RGB32 so that the comparison turns on pixels, not on image
        // format.
        QCOMPARE(file.copy(BoardRect), board.convertToFormat(QImage::Format_RGB32));
        // The first row and column of the background are in the file, the last four are not.
        QCOMPARE(rgbAt(file, 0, 0), rgbAt(background, 0, 0));
        QCOMPARE(rgbAt(file, 845, 499), rgbAt(background, 845, 499));
        // (23, 23) and (826, 445) are background pixels just outside the board's corners. (24, 24)
        // and (825, 444) are the board's first and last pixels.
        QCOMPARE(rgbAt(file, 23, 23), rgbAt(background, 23, 23));
        QCOMPARE(rgbAt(file, 826, 445), rgbAt(background, 826, 445));
        QCOMPARE(rgbAt(file, 24, 24), rgbAt(board, 0, 0));
        QCOMPARE(rgbAt(file, 825, 444), rgbAt(board, 801, 420));
        // Blacking out the board rectangle in both images checks all the rest at once. Outside the
        // board, the file is the background's top-left 846 x 500.
        QImage outside = file;
        QPainter(&outside).fillRect(BoardRect, Qt::black);
        QImage expectedOutside = background.copy(0, 0, 846, 500);
        QPainter(&expectedOutside).fillRect(BoardRect, Qt::black);
        QCOMPARE(outside, expectedOutside);
    }

    void theLinedBoardIsSavedWhenItIsShown()
    {
        mouse->stroke({{100, 100}, {200, 100}}); // on the plain board, then replaced
        form->Picture1->setPicture(form->Picture9->Picture());
        // The second stroke runs from (300, 300) to (400, 320). Only this stroke may differ from
        // the lined picture.
        mouse->stroke({{300, 300}, {400, 320}});
        const QImage file = save();
        QImage expectedBoard = form->Picture9->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(file.copy(BoardRect), form->Picture1->Image());
        const Difference fromLined = difference(file.copy(BoardRect), expectedBoard);
        QVERIFY(fromLined.count > 0);
        // The rectangle at (299, 299), 103 x 23 in size, spans x 299..401 and y 299..321: the
        // second stroke plus one pixel on every side.
        QVERIFY(QRect(299, 299, 103, 23).contains(fromLined.bounds)); // only the second stroke
    }

    void twoSavesWithoutAChangeGiveTheSamePixels()
    {
        drawSomeStrokes();
        // Saving twice under different names gives two independent files to compare.
        const QImage first = save(QStringLiteral("first.bmp"));
        const QImage second = save(QStringLiteral("second.bmp"));
        QVERIFY(!first.isNull());
        QCOMPARE(second, first);
    }

    void aLaterSaveHoldsOnlyTheBoardOfItsMoment()
    {
        mouse->stroke({{100, 100}, {300, 150}});
        const QImage first = save(QStringLiteral("first.bmp"));
        // Re-setting Picture1's own picture wipes the first stroke from the board.
        form->Picture1->setPicture(form->Picture1->Picture()); // a clean board again
        const QImage clean = form->Picture1->Image();
        mouse->stroke({{500, 300}, {600, 350}});
        const QImage second = save(QStringLiteral("second.bmp"));

        QVERIFY(difference(first, second).count > 0);
        Form2 reference(nullptr);
        QCOMPARE(difference(second, composeByPixels(*form, reference)).count, 0);
        // The first stroke spans board x 99..301 and y 99..151. Moved by 24 into file coordinates,
        // that is 203 x 53 at (123, 123), where the second file must match the clean board.
        const QRect firstStroke(24 + 99, 24 + 99, 203, 53);
        QCOMPARE(second.copy(firstStroke), clean.copy(firstStroke.translated(-24, -24)));
    }

    void anyExtensionStillGetsBmpData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("none") << QStringLiteral("board");
        QTest::addRow("two dots") << QStringLiteral("board.bmp.txt");
    }
    void anyExtensionStillGetsBmpData()
    {
        QFETCH(QString, name);
        const QImage file = save(name);
        QCOMPARE(file.size(), QSize(846, 500));
        // Whatever the name, even with no extension or a .txt one, the file starts with the BMP
        // signature "BM".
        QCOMPARE(BmpFile::read(pathOf(name)).bytes.left(2), QByteArray("BM"));
    }

    void fileIsAnUncompressed24BitBmpOf846By500()
    {
        save();
        const BmpFile bmp = BmpFile::read(pathOf(QStringLiteral("board.bmp")));
        QVERIFY(bmp.hasHeader());
        // Each row is 846 × 3 = 2538 bytes, already a multiple of 4. Times 500 rows that is
        // 1269000, and the 54-byte header (14 file plus 40 info) brings it to 1270054.
        QCOMPARE(bmp.bytes.size(), 1270054);
        QCOMPARE(bmp.fileSize(), 1270054u);
        QCOMPARE(bmp.pixelOffset(), 54u);
        QCOMPARE(bmp.infoSize(), 40u);
        QCOMPARE(bmp.width(), 846);
        QCOMPARE(bmp.height(), 500);
        QCOMPARE(bmp.planes(), quint16(1));
        QCOMPARE(bmp.bitsPerPixel(), quint16(24));
        QCOMPARE(bmp.compression(), 0u);

        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        // Without ImageMagick the test skips, but only after every header field above has passed.
        if (identify.isEmpty())
            QSKIP("ImageMagick's identify is not installed; the header was checked by hand");
        QProcess magick;
        magick.start(
            identify,
            {QStringLiteral("-format"), QStringLiteral("%m %w %h %z %C"), pathOf(QStringLiteral("board.bmp"))});
        QVERIFY(magick.waitForFinished());
        QCOMPARE(magick.exitCode(), 0);
        const QString described = QString::fromUtf8(magick.readAllStandardOutput()).trimmed();
        // %m %w %h %z %C asks ImageMagick for format, width, height, depth and compression. It
        // expects BMP or BMP3, 846 x 500, 8 bits per channel and no compression.
        QVERIFY2(QRegularExpression(QStringLiteral("^BMP3? 846 500 8 None$")).match(described).hasMatch(),
                 qPrintable(described));
    }

    void canvasWindowIsMadeOnceNeverShownAndEndsWithTheMainWindow()
    {
        // There is no Form2 child before the first save, so the first save creates the canvas
        // window.
        QCOMPARE(form->findChildren<Form2 *>().size(), 0);
        save(QStringLiteral("first.bmp"));
        save(QStringLiteral("second.bmp"));
        const QList<Form2 *> made = form->findChildren<Form2 *>();
        // Two saves leave exactly one Form2, so the second save reuses the window the first one
        // created.
        QCOMPARE(made.size(), 1);
        // The QPointer becomes null once the window is deleted, which the last check relies on.
        QPointer<Form2> canvasWindow = made.first();
        QVERIFY(canvasWindow->isWindow());
        QVERIFY(!canvasWindow->isVisible());
        QVERIFY(!canvasWindow->windowHandle()); // never even created on the screen
        QCOMPARE(canvasWindow->Picture1->geometry(), QRect(0, 0, 850, 504));
        // The canvas's Picture1 is 850 x 504, while its drawing area is 846 x 500, the saved
        // file's size.
        QCOMPARE(canvasWindow->Picture1->drawingArea().size(), QSize(846, 500));
        QVERIFY(!QApplication::topLevelWidgets().isEmpty());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(w == form.get() || !w->isVisible());
        // The helpers go before the form itself. Destroying the form must also destroy its Form2
        // child.
        fakes.reset();
        mouse.reset();
        form.reset();
        QVERIFY(canvasWindow.isNull());
    }

    void aSaveEndsAnOpenStroke()
    {
        mouse->pressOnBoard(100, 100); // the release never comes to the board
        QCOMPARE(form->DrawState, Form1::StrokeOpen);
        const QImage file = save();
        // The save closes the open stroke, so DrawState drops back to zero.
        QCOMPARE(form->DrawState, qint16(0));
        // The press at board (100, 100) appears in the file at (124, 124).
        QCOMPARE(rgbAt(file, 124, 124), 0xFFFFFFu); // the stroke's dot is saved
        const QImage afterSave = form->Picture1->Image();
        // These moves paint nothing, since the stroke is already closed.
        mouse->moveOnBoard(300, 300);
        mouse->moveOnBoard(400, 200);
        QCOMPARE(difference(form->Picture1->Image(), afterSave).count, 0);
    }
};

// QTEST_MAIN runs every private slot, once for each row of its _data slot.
QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
