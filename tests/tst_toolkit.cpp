// The thin layer over Qt: colour values, picture boxes, cursors, the controls'
// events, the timer under a modal box, the command-line runner, and bitmap and
// icon files.
#include "support/Pixels.h"
#include "toolkit/Colour.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controls.h"
#include "toolkit/DeferredPicture.h"
#include "toolkit/LoadPicture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Shell.h"
#include "toolkit/Timer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace toolkit;

namespace {

// Gives the tests an opaque picture of one colour; the RGB32 format keeps every pixel at full
// alpha, so pixel() reads back exactly qRgb(colour).
QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An icon file of one 24-bit image with its mask, built byte by byte.
QByteArray iconFile(int w, int h, const std::vector<bool> &transparent, QRgb colour)
{
    // Each colour row is padded to a multiple of 4 bytes. For w = 3 that is 72 bits, so (72 + 31)
    // / 32 * 4 = 12 bytes: 9 bytes of pixels and 3 of padding.
    const int colourRow = ((w * 24 + 31) / 32) * 4;
    // The mask has 1 bit per pixel and is padded the same way, so any width up to 32 takes 4 bytes
    // a row.
    const int maskRow = ((w + 31) / 32) * 4;
    // Lays out a 6-byte directory header, one 16-byte directory entry and a 40-byte info header,
    // then the colour rows and then the mask rows. For the 3 x 2 sample this comes to 6 + 16 + 40
    // + 24 + 8 = 94 bytes, all zero until written below.
    QByteArray d(6 + 16 + 40 + colourRow * h + maskRow * h, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, d.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, d.data() + at); };
    // Directory header: type 1 marks an icon (a cursor would be 2), followed by an image count of
    // 1.
    put16(2, 1);
    put16(4, 1);
    // Directory entry at offset 6. The width and height bytes are left zero, so the size appears
    // only in the info header.
    put16(6 + 4, 1);
    put16(6 + 6, 24);
    // The image's byte count is everything after the 22 bytes of directory and entry, and the
    // image starts right there at offset 22.
    put32(6 + 8, d.size() - 22);
    put32(6 + 12, 22);
    // The info header starts at 22, so the pixel rows begin at 22 + 40 = 62, which is the base
    // used in the loop.
    put32(22, 40);
    put32(26, quint32(w));
    // The height is doubled because an icon's stated height covers its colour rows and its mask
    // rows together.
    put32(30, quint32(2 * h));
    put16(34, 1);
    put16(36, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom-up, so picture row y = 0 lands in the last stored row.
            const int row = h - 1 - y;
            // Pixels are stored in blue, green, red order, 3 bytes each.
            char *c = d.data() + 62 + row * colourRow + 3 * x;
            c[0] = char(qBlue(colour));
            c[1] = char(qGreen(colour));
            c[2] = char(qRed(colour));
            // A set mask bit marks a transparent pixel. The leftmost pixel of each byte takes the
            // high bit, so x = 2 sets 0x80 >> 2 = 0x20.
            if (transparent[size_t(y * w + x)])
                d[62 + colourRow * h + row * maskRow + x / 8] |= char(0x80 >> (x % 8));
        }
    return d;
}

// A bottom-up 24-bit BMP file whose pixel at (x, y) has the colour qRgb(x, y, x + y).
QByteArray bitmapFile(int w, int h)
{
    // With w = 5, 15 bytes of pixels round up to a 16-byte row, so every row carries one byte of
    // padding the decoder must skip.
    const int row = ((w * 24 + 31) / 32) * 4;
    // The 54 bytes are a 14-byte file header plus a 40-byte info header. Compression at offset 30
    // stays zero, meaning plain uncompressed pixels.
    QByteArray d(54 + row * h, '\0');
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian(quint32(d.size()), d.data() + 2);
    // The pixel offset points just past the headers; the malformed rows further down move it
    // inside the headers and past the end.
    qToLittleEndian(quint32(54), d.data() + 10);
    qToLittleEndian(quint32(40), d.data() + 14);
    qToLittleEndian(qint32(w), d.data() + 18);
    // A positive height marks bottom-up storage, which is why row y is written at h - 1 - y.
    qToLittleEndian(qint32(h), d.data() + 22);
    qToLittleEndian(quint16(1), d.data() + 26);
    qToLittleEndian(quint16(24), d.data() + 28);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Bytes go blue, green, red, so blue = x + y, green = y and red = x. This gives each
            // pixel a distinct value for the small sizes used, and any row or column shift shows
            // up.
            char *c = d.data() + 54 + (h - 1 - y) * row + 3 * x;
            c[0] = char(x + y);
            c[1] = char(y);
            c[2] = char(x);
        }
    return d;
}

// A 3 x 2 icon, transparent at its corners but the top right one.
QByteArray sampleIcon() { return iconFile(3, 2, {true, false, false, true, false, true}, qRgb(0xEC, 0xBC, 0xF1)); }

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies rows that the slot of
// the same name reads back with QFETCH.
class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    void colourValuesPackRedInTheLowByte()
    {
        // Rgb puts red in the lowest byte, unlike QRgb, which keeps red above green and blue;
        // fromQRgb and toQRgb convert between the two orders.
        QCOMPARE(Rgb(0x53, 0x6A, 0x50), 0x00506A53u);
        QCOMPARE(fromQRgb(qRgb(0xFF, 0x80, 0xC0)), Rgb(0xFF, 0x80, 0xC0));
        QCOMPARE(toQRgb(Rgb(1, 2, 3)), qRgb(1, 2, 3));
        // A system colour value must be told apart even from white, the largest plain Rgb value.
        QVERIFY(isSystemColour(SysHighlightText));
        QVERIFY(!isSystemColour(Rgb(0xFF, 0xFF, 0xFF)));
    }

    void systemColoursResolveFromThePaletteWhenPainted_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("role");
        QTest::addRow("14 highlight text") << uint(SysHighlightText) << int(QPalette::HighlightedText);
        QTest::addRow("5 window background") << uint(SysWindowBackground) << int(QPalette::Base);
        QTest::addRow("8 window text") << uint(SysWindowText) << int(QPalette::Text);
        QTest::addRow("15 button face") << uint(SysButtonFace) << int(QPalette::Button);
    }
    // Each row pairs a system colour with the palette role it must be read from at paint time.
    void systemColoursResolveFromThePaletteWhenPainted()
    {
        QFETCH(uint, value);
        QFETCH(int, role);
        QPalette palette;
        // Only the expected role is set to 0x123456, so getting that colour back proves resolve
        // read that role and no other.
        palette.setColor(QPalette::ColorRole(role), QColor(0x12, 0x34, 0x56));
        QCOMPARE(resolve(value, palette), qRgb(0x12, 0x34, 0x56));
        // An ordinary Rgb value passes through unchanged whatever the palette holds.
        QCOMPARE(resolve(Rgb(0x12, 0x34, 0x56), QPalette()), qRgb(0x12, 0x34, 0x56));
    }

    // The picture is neither cropped to the box nor replaced by a snapshot taken of it; a later
    // setPicture overwrites whatever was drawn.
    void pictureIsKeptWholeAndAssigningItReplacesTheDrawing()
    {
        PictureBox box;
        box.setAutoRedraw(true);
        box.setBorder(false);
        box.setScaleMode(ScaleMode::Pixels);
        // The box is resized before the picture arrives; Picture must still report 80 x 60
        // afterwards.
        box.resize(30, 20); // smaller than its picture
        const QImage board = solid({80, 60}, qRgb(0x53, 0x6A, 0x50));
        box.setPicture(board);
        QCOMPARE(box.Picture().size(), QSize(80, 60));
        box.PSet(5, 5, Rgb(255, 0, 0));
        // With AutoRedraw on, PSet draws into the persistent bitmap. Image returns what it holds
        // at this moment.
        const QImage before = box.Image();
        box.PSet(6, 6, Rgb(0, 0, 255));
        QCOMPARE(before.pixel(6, 6), qRgb(0x53, 0x6A, 0x50)); // Image is a copy
        QCOMPARE(box.Point(6, 6), Rgb(0, 0, 255));
        // Assigning the earlier snapshot brings back the dot at (5, 5) and drops the one drawn
        // later at (6, 6).
        box.setPicture(before);
        QCOMPARE(box.Point(5, 5), Rgb(255, 0, 0));
        QCOMPARE(box.Point(6, 6), Rgb(0x53, 0x6A, 0x50)); // the later dot is gone
    }

    // AutoSize fits the box to its picture. A border adds 2 pixels on each side: 20 + 2 + 2 = 24,
    // with the drawing area starting at (2, 2).
    void autoSizeTakesThePicturesSize()
    {
        PictureBox box;
        box.setBorder(false);
        box.setAutoSize(true);
        box.setPicture(solid({20, 20}, qRgb(1, 2, 3)));
        QCOMPARE(box.size(), QSize(20, 20));
        PictureBox framed;
        framed.setBorder(true);
        framed.setAutoSize(true);
        framed.setPicture(solid({20, 20}, qRgb(1, 2, 3)));
        QCOMPARE(framed.size(), QSize(24, 24));
        QCOMPARE(framed.drawingArea(), QRect(2, 2, 20, 20));
    }

    // The loads counter is shared by all three boxes, so each expected count adds up across the
    // test: 0, then 1, 2 and 3.
    void deferredPictureIsDecodedOnceWhenItsPixelsAreFirstRead()
    {
        int loads = 0;
        const auto load = [&] {
            ++loads;
            return solid({30, 20}, qRgb(1, 2, 3));
        };
        PictureBox stored; // a hidden store, as the clean boards are
        stored.setBorder(false);
        stored.setAutoSize(true);
        stored.setPicture(DeferredPicture(QSize(30, 20), load));
        // AutoSize needs only the size declared up front, so no decoding has happened yet.
        QCOMPARE(stored.size(), QSize(30, 20));
        QCOMPARE(loads, 0);
        QCOMPARE(stored.Picture().pixel(29, 19), qRgb(1, 2, 3));
        // Reading Picture a second time returns the same cached image without calling load again,
        // so loads stays at 1.
        QCOMPARE(stored.Picture().cacheKey(), stored.Picture().cacheKey());
        QCOMPARE(loads, 1);

        PictureBox board; // a persistent bitmap starts from its picture at once
        board.setBorder(false);
        board.setScaleMode(ScaleMode::Pixels);
        board.resize(30, 20);
        board.setAutoRedraw(true);
        // With AutoRedraw on, setPicture fills the persistent bitmap at once, which forces a
        // decode even before any pixel is read.
        board.setPicture(DeferredPicture(QSize(30, 20), load));
        QCOMPARE(loads, 2);
        QCOMPARE(board.Point(0, 0), Rgb(1, 2, 3));

        PictureBox shown;
        shown.setBorder(false);
        shown.resize(30, 20);
        // Without AutoRedraw nothing is decoded until the box is painted, which happens only after
        // show.
        shown.setPicture(DeferredPicture(QSize(30, 20), load));
        QCOMPARE(loads, 2);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QCOMPARE(shown.grab().toImage().pixel(15, 10), qRgb(1, 2, 3));
        QCOMPARE(loads, 3);
    }

    void pictureShowsWholeAroundAControlLyingOverIt()
    {
        // The paint region is a ring of rectangles around the opaque box on top.
        QWidget window;
        window.resize(60, 40);
        auto *frame = new PictureBox(&window);
        frame->setBorder(false);
        frame->setGeometry(0, 0, 60, 40);
        // Every pixel gets its own colour: red x * 4 reaches at most 236 and green y * 6 at most
        // 234, both within a byte. A part of the picture that is shifted or missing would
        // therefore fail the comparison.
        QImage picture = solid({60, 40}, qRgb(0, 0, 0));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 6, 0));
        frame->setPicture(picture);
        auto *board = new PictureBox(&window);
        board->setBorder(false);
        board->setGeometry(10, 10, 30, 20);
        board->setPicture(solid({30, 20}, qRgb(0, 0, 0xFF)));
        board->raise();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Repainting the frame while the board covers it exercises painting a region that has a
        // hole in it.
        frame->repaint();
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                // Inside the raised board every pixel must be its blue; everywhere else it must be
                // the frame's own pixel.
                const QRgb expected = QRect(10, 10, 30, 20).contains(x, y) ? qRgb(0, 0, 0xFF) : picture.pixel(x, y);
                QCOMPARE(shown.pixel(x, y), expected);
            }
    }

    void stretchedImageShowsThePictureSmoothlyScaledIntoItsSize()
    {
        // Taller than one band of its painting, so the bands must join seamlessly.
        QImage picture(39, 323, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 6, y % 256, (x * y) % 256));
        // The reference image is scaled with QPainter's smooth transform. The check demands exact
        // equality, not closeness.
        QImage expected(23, 147, QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(expected.rect(), picture);
        }
        ImageBox image;
        image.setStretch(true);
        image.setPicture(picture);
        image.resize(expected.size());
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        // difference comes from the test support code; a count of 0 means no pixel differs.
        const Difference d = difference(image.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
        QVERIFY2(d.count == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(d.count)));
    }

    // The scale value is cast straight to ScaleMode: the rows labelled twips pass 1 and those
    // labelled pixels pass 3. The swatch has a 2-pixel grey ring around a pink block that covers
    // pixels 2 to 17.
    void pointReadsInTheBoxsOwnScale_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<uint>("expected");
        const uint ring = Rgb(0xA0, 0xA0, 0xA0);
        const uint block = Rgb(0xFF, 0x80, 0xC0);
        // At 15 twips a pixel (the mouse test reads pixel 3 as 45), 150 twips is pixel 10, inside
        // the block.
        QTest::addRow("twips centre") << 1 << 150.f << 150.f << block;
        // 14 twips is under one pixel, so whether it is rounded or truncated it falls in the
        // 2-pixel ring.
        QTest::addRow("twips first pixel") << 1 << 14.f << 14.f << ring;
        QTest::addRow("twips block edge") << 1 << 30.f << 30.f << block;
        QTest::addRow("pixels centre") << 3 << 10.f << 10.f << block;
        // Pixel 19 is the last column, and y = 0 is in the top ring.
        QTest::addRow("pixels edge") << 3 << 19.f << 0.f << ring;
        // Width 20 means x = 20 is one past the edge, and Point returns NoColour. A negative
        // coordinate does the same in the next row.
        QTest::addRow("outside") << 3 << 20.f << 3.f << uint(NoColour);
        QTest::addRow("negative") << 1 << -1.f << 3.f << uint(NoColour);
    }
    void pointReadsInTheBoxsOwnScale()
    {
        QFETCH(int, scale);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(uint, expected);
        QImage swatch = solid({20, 20}, qRgb(0xA0, 0xA0, 0xA0));
        for (int j = 2; j < 18; ++j)
            for (int i = 2; i < 18; ++i)
                swatch.setPixel(i, j, qRgb(0xFF, 0x80, 0xC0));
        PictureBox box;
        box.setScaleMode(ScaleMode(scale));
        box.setPicture(swatch);
        QCOMPARE(box.Point(x, y), toolkit::ColourValue(expected));
    }

    // Without AutoRedraw there is no persistent bitmap, so PSet and Line leave what Point reads
    // untouched.
    void drawingWithoutAPersistentBitmapChangesNothing()
    {
        PictureBox box;
        box.setScaleMode(ScaleMode::Pixels);
        box.setPicture(solid({10, 10}, qRgb(1, 2, 3)));
        box.PSet(3, 3, Rgb(255, 255, 255));
        box.Line(0, 0, 9, 9, Rgb(255, 255, 255));
        QCOMPARE(box.Point(3, 3), Rgb(1, 2, 3));
    }

    // The 14 x 14 box loses 2 pixels of border on each side, leaving a 10 x 10 drawing area.
    void paintPictureCopiesPixelsUnblendedAndDropsWhatFallsOutside()
    {
        PictureBox box;
        box.resize(14, 14);
        box.setBorder(true); // a drawing area of 10 x 10
        box.setScaleMode(ScaleMode::Pixels);
        box.setBackColor(Rgb(1, 2, 3));
        box.setAutoRedraw(true);
        QImage halfClear(4, 4, QImage::Format_ARGB32);
        halfClear.fill(qRgba(0x10, 0x20, 0x30, 0x80));
        // The 4 x 4 image at (-2, 8) covers x -2 to 1 and y 8 to 11. Clipping keeps x 0 to 1 and y
        // 8 to 9, which is 4 pixels.
        box.PaintPicture(halfClear, -2, 8);
        const QImage image = box.Image();
        QCOMPARE(image.size(), QSize(10, 10));
        // The stored colour is exactly 0x102030 despite alpha 0x80; a blend with the 1, 2, 3
        // background would give another value.
        QCOMPARE(countPixels(image, toQRgb(Rgb(0x10, 0x20, 0x30))), 4); // columns 0-1, rows 8-9
        QCOMPARE(box.Point(1, 9), Rgb(0x10, 0x20, 0x30));
        QCOMPARE(box.Point(2, 8), Rgb(1, 2, 3));
        QCOMPARE(box.Point(0, 7), Rgb(1, 2, 3));

        box.setScaleMode(ScaleMode::Twips);
        // In twips the left edge 8 * TwipsPerPixel is pixel 8. The 3-pixel red line covers 8 to 10
        // and is clipped to 8 and 9.
        box.PaintPicture(solid({3, 1}, qRgb(0xFF, 0, 0)), 8 * TwipsPerPixel, 0);
        QCOMPARE(box.Point(7 * TwipsPerPixel, 0), Rgb(1, 2, 3));
        QCOMPARE(box.Point(8 * TwipsPerPixel, 0), Rgb(0xFF, 0, 0));
        QCOMPARE(box.Point(9 * TwipsPerPixel, 0), Rgb(0xFF, 0, 0));
        // The earlier image's (9, 0) was still background, so it matches the new image's untouched
        // (0, 0) and not the red now at (9, 0).
        QCOMPARE(image.pixel(9, 0), box.Image().pixel(0, 0)); // an earlier Image is a copy
    }

    // A system colour passed to PSet is read from the box's palette when drawn, not fixed
    // beforehand.
    void strokesUseTheSystemColourAsThePaletteHasIt()
    {
        PictureBox box;
        box.setAutoRedraw(true);
        box.setBorder(false);
        box.setScaleMode(ScaleMode::Pixels);
        box.setPicture(solid({10, 10}, qRgb(0, 0, 0)));
        QPalette palette = box.palette();
        palette.setColor(QPalette::HighlightedText, QColor(0x20, 0x40, 0x60));
        box.setPalette(palette);
        box.PSet(4, 4, SysHighlightText);
        QCOMPARE(box.Point(4, 4), Rgb(0x20, 0x40, 0x60));
    }

    void customCursorHasItsHotSpotAtTheIconsCentre_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("chalk 28") << QSize(28, 28);
        QTest::addRow("eraser 20") << QSize(20, 20);
    }
    // The hot spot is the integer centre of the icon: 28 gives (14, 14) and 20 gives (10, 10).
    // Pointer 0 goes back to the arrow.
    void customCursorHasItsHotSpotAtTheIconsCentre()
    {
        QFETCH(QSize, size);
        PictureBox box;
        box.setMousePointer(CustomPointer);
        box.setMouseIcon(solid(size, qRgb(255, 255, 255)));
        QCOMPARE(box.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(box.cursor().hotSpot(), QPoint(size.width() / 2, size.height() / 2));
        QCOMPARE(box.cursor().pixmap().size(), size);
        box.setMousePointer(0);
        QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
    }

    // MouseDown carries the button, the modifier mask, x and y. The coordinates are in the box's
    // scale: pixel (3, 4) in twips reads 45 and 60.
    void pictureBoxRaisesMouseEventsInItsScaleAndClick()
    {
        PictureBox box;
        box.setScaleMode(ScaleMode::Twips);
        box.resize(40, 40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy down(&box, &PictureBox::MouseDown);
        QSignalSpy up(&box, &PictureBox::MouseUp);
        QSignalSpy click(&box, &PictureBox::Click);
        QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 4));
        QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(3, 4));
        QCOMPARE(down.at(0).at(0).toInt(), int(RightButton));
        QCOMPARE(down.at(0).at(1).toInt(), ShiftMask | CtrlMask);
        QCOMPARE(down.at(0).at(2).toFloat(), 45.f);
        QCOMPARE(down.at(0).at(3).toFloat(), 60.f);
        // A right press and release raises MouseDown and MouseUp but no Click.
        QCOMPARE(click.count(), 0); // only the left button clicks
        QTest::mouseClick(&box, Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
        QCOMPARE(up.last().at(0).toInt(), int(LeftButton));
        QCOMPARE(up.last().at(1).toInt(), int(AltMask));
        QCOMPARE(click.count(), 1);
    }

    // Click fires after Value has changed. The mouse click checks the box (1), and Space unchecks
    // it (0).
    void checkBoxClicksAfterItsValueChanged()
    {
        CheckBox check;
        check.setText(QStringLiteral("x"));
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        QList<int> seen;
        connect(&check, &CheckBox::Click, this, [&] { seen << check.Value(); });
        QTest::mouseClick(&check, Qt::LeftButton, {}, check.rect().center());
        QTest::keyClick(&check, Qt::Key_Space);
        QCOMPARE(seen, (QList<int>{1, 0}));
    }

    // grab paints without the widget being shown. Masking with 0xFFFFFF drops alpha before
    // comparing.
    void checkBoxIsFilledWithItsBackColour()
    {
        CheckBox check;
        QPalette palette = check.palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xE0, 0xE0));
        palette.setColor(QPalette::Button, QColor(0x10, 0x10, 0x10));
        check.setPalette(palette);
        check.setBackColor(SysWindowBackground);
        check.setForeColor(SysWindowText);
        check.resize(73, 25);
        const QImage shown = check.grab().toImage();
        // BackColor SysWindowBackground resolves through the Base role. The dark Button colour set
        // alongside would show if the Button role were used.
        QCOMPARE(shown.pixel(72, 1) & 0xFFFFFFu, 0xFFE0E0u); // the window background, not the button face
    }

    void pushButtonTextFollowsThePaletteInASystemColourOnly_data()
    {
        QTest::addColumn<uint>("foreColor");
        QTest::addColumn<QRgb>("shown");
        QTest::addRow("window text") << uint(SysWindowText) << qRgb(0xC0, 0, 0);
        QTest::addRow("RGB") << uint(Rgb(0, 0, 0xFF)) << qRgb(0, 0, 0xFF);
    }
    // The palette is set on the parent after the button exists, so the button picks up the Text
    // role only by inheritance.
    void pushButtonTextFollowsThePaletteInASystemColourOnly()
    {
        QFETCH(uint, foreColor);
        QFETCH(QRgb, shown);
        QWidget window;
        auto *button = new PushButton(&window);
        button->setText(QStringLiteral("Save"));
        button->resize(89, 41);
        button->setForeColor(foreColor);
        QPalette scheme = window.palette();
        scheme.setColor(QPalette::Text, QColor(0xC0, 0, 0));
        window.setPalette(scheme);
        const QImage painted = button->grab().toImage();
        // A system fore colour follows the inherited Text colour, while a plain Rgb ignores it.
        QVERIFY(showsColour(painted, painted.rect(), shown));
        // No pure black may appear in either case.
        QVERIFY(!showsColour(painted, painted.rect(), qRgb(0, 0, 0)));
    }

    // The combo is editable. Click must fire only when an item is taken from the list, not when
    // typed text happens to match one.
    void comboClicksOnlyWhenAListItemIsChosen()
    {
        ComboBox combo;
        combo.addItems({QStringLiteral("one"), QStringLiteral("two words")});
        combo.setCurrentIndex(-1);
        combo.setText(QStringLiteral("prompt"));
        QLineEdit other;
        combo.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QStringList seen;
        connect(&combo, &ComboBox::Click, this, [&] { seen << combo.Text(); });

        // Typing an item's exact text, pressing Enter and leaving the field
        // chooses nothing.
        combo.lineEdit()->setFocus();
        combo.lineEdit()->selectAll();
        QTest::keyClicks(combo.lineEdit(), QStringLiteral("two words"));
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        other.setFocus();
        QApplication::processEvents();
        QCOMPARE(seen, QStringList());
        QCOMPARE(combo.Text(), QStringLiteral("two words"));
        // Return in the field must neither choose the item nor insert the typed text as a new one.
        QCOMPARE(combo.count(), 2); // nothing inserted

        // Choosing from the list does, with Text already holding the item.
        combo.setFocus();
        // With no current item, Down chooses index 0. Click already sees Text as "one".
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(seen, QStringList{QStringLiteral("one")});
        combo.showPopup();
        // In the open list Down moves from "one" to "two words", and Return chooses it.
        QTest::keyClick(combo.view(), Qt::Key_Down);
        QTest::keyClick(combo.view(), Qt::Key_Return);
        QCOMPARE(seen, (QStringList{QStringLiteral("one"), QStringLiteral("two words")}));
    }

    // MsgBox blocks in a modal loop, and the timer must keep ticking inside it.
    void timerTicksWhileAModalBoxWaits()
    {
        QWidget owner;
        MessageBox box(&owner);
        Timer timer;
        timer.setInterval(20);
        int ticks = 0;
        connect(&timer, &Timer::Tick, this, [&] {
            // The third tick disables the timer before closing the box, so no fourth tick can
            // arrive and ticks ends at exactly 3.
            if (++ticks == 3) {
                timer.setEnabled(false);
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        timer.setEnabled(true);
        QVERIFY(timer.Enabled());
        box.MsgBox(QStringLiteral("waiting"));
        QCOMPARE(ticks, 3);
        QVERIFY(!timer.Enabled());
    }

    void messageBoxIsCaptionedWithTheApplicationTitle()
    {
        MessageBox box(nullptr);
        QString title;
        QString text;
        // The single-shot fires once the modal loop is running. It reads the caption and the text
        // label (found by Qt's object name), then closes the box so MsgBox returns.
        QTimer::singleShot(0, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                text = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
                modal->close();
            }
        });
        box.MsgBox(QStringLiteral("hello"));
        // The caption is the application title even though the box was given no owner.
        QCOMPARE(title, QStringLiteral("Morvastel"));
        QCOMPARE(text, QStringLiteral("hello"));
    }

    void shellStartsTheFirstWordWithTheRestAsOneArgument_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("explorer opens addresses") << "explorer https://example.org/a?b=c"
                                                  << "xdg-open" << QStringList{"https://example.org/a?b=c"};
        QTest::addRow("rest kept whole") << "prog a b  c"
                                         << "prog" << QStringList{"a b  c"};
        QTest::addRow("no argument") << "prog"
                                     << "prog" << QStringList{};
    }
    // The injected launcher records the program and arguments and reports success instead of
    // starting anything. The rows show explorer mapped to xdg-open, the rest of the line passed as
    // one argument with its double space kept, and a bare word getting an empty list.
    void shellStartsTheFirstWordWithTheRestAsOneArgument()
    {
        QFETCH(QString, line);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        Shell shell;
        QString startedProgram;
        QStringList startedArguments;
        shell.setLauncher([&](const QString &p, const QStringList &a) {
            startedProgram = p;
            startedArguments = a;
            return true;
        });
        QVERIFY(shell.run(line));
        QCOMPARE(startedProgram, program);
        QCOMPARE(startedArguments, arguments);
    }

    // No launcher is set here, so run really tries to start the program. A path that does not
    // exist must make it return false.
    void shellReportsAProgramThatCannotStart()
    {
        Shell shell;
        QVERIFY(!shell.run(QStringLiteral("/nonexistent/dravolin-no-such-program x")));
    }

    // The 5 x 3 bitmap has a padding byte per row, so a decoder that ignores padding would shift
    // every row after the first.
    void bitmapKeepsEveryPixelsColour()
    {
        // Rows padded to whole words, stored bottom-up.
        const QImage bitmap = decodeBitmap(bitmapFile(5, 3));
        QCOMPARE(bitmap.size(), QSize(5, 3));
        QCOMPARE(bitmap.format(), QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(bitmap.pixel(x, y), qRgb(x, y, x + y));
    }

    // Mask order is y * w + x: (0, 0), (0, 1) and (2, 1) are transparent. Opaque pixels compare as
    // full qRgb values, alpha included.
    void iconKeepsItsColoursAndTransparency()
    {
        const QImage icon = decodeIcon(sampleIcon());
        QCOMPARE(icon.size(), QSize(3, 2));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(icon.pixel(1, 0), qRgb(0xEC, 0xBC, 0xF1));
        QCOMPARE(qAlpha(icon.pixel(0, 1)), 0);
        QCOMPARE(icon.pixel(1, 1), qRgb(0xEC, 0xBC, 0xF1));
        QCOMPARE(qAlpha(icon.pixel(2, 1)), 0);
    }

    // Each row spoils the file that the tests above decode.
    void malformedPicturesAreRejected_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QByteArray>("data");
        const QByteArray bitmap = bitmapFile(5, 3);
        const QByteArray icon = sampleIcon();
        // The array is taken by value, so each row patches its own copy. The type of value sets
        // the width written: 2 bytes for quint16, 4 for 32-bit types.
        const auto patched = [](QByteArray d, int at, auto value) {
            qToLittleEndian(value, d.data() + at);
            return d;
        };
        QTest::newRow("bitmap: empty") << false << QByteArray();
        QTest::newRow("bitmap: cut short") << false << bitmap.left(bitmap.size() - 1);
        // Overwrites the 'BM' signature at offset 0.
        QTest::newRow("bitmap: not BM") << false << patched(bitmap, 0, quint16(0x4142));
        QTest::newRow("bitmap: 8 bits a pixel") << false << patched(bitmap, 28, quint16(8));
        QTest::newRow("bitmap: run-length coded") << false << patched(bitmap, 30, quint32(1));
        QTest::newRow("bitmap: top-down") << false << patched(bitmap, 22, qint32(-3));
        QTest::newRow("bitmap: huge width") << false << patched(bitmap, 18, qint32(1 << 30));
        // The file is 54 + 48 = 102 bytes. An offset of 20 points into the headers, and 60 would
        // need pixel data up to byte 108.
        QTest::newRow("bitmap: pixels inside the header") << false << patched(bitmap, 10, quint32(20));
        QTest::newRow("bitmap: pixels past the end") << false << patched(bitmap, 10, quint32(60));
        QTest::newRow("icon: empty") << true << QByteArray();
        QTest::newRow("icon: cut short") << true << icon.left(icon.size() - 1);
        // Type 2 in the directory header makes the file a cursor rather than an icon.
        QTest::newRow("icon: a cursor") << true << patched(icon, 2, quint16(2));
        QTest::newRow("icon: huge width") << true << patched(icon, 26, quint32(1u << 30));
    }
    void malformedPicturesAreRejected()
    {
        QFETCH(bool, icon);
        QFETCH(QByteArray, data);
        // A rejected file must come back as a null QImage rather than a partial picture.
        QVERIFY((icon ? decodeIcon(data) : decodeBitmap(data)).isNull());
    }

    void aMissingStoredPictureIsAnError()
    {
        // The ':/' prefix names a Qt resource. A missing one must throw, both when loading the
        // picture and when only asking its size.
        QVERIFY_THROWS_EXCEPTION(std::exception, LoadPicture(QStringLiteral(":/no/such/picture.bmp")));
        QVERIFY_THROWS_EXCEPTION(std::exception, pictureSize(QStringLiteral(":/no/such/picture.bmp")));
    }
};

// QTEST_MAIN creates the QApplication that the widget tests need. The moc include is required
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
