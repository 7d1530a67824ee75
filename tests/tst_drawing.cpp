// Freehand strokes on the board, driven with real mouse events through the
// window: the stroke state machine, colours and widths, drags off the board.
#include "support/FormTest.h"
#include "support/Pixels.h"

#include <QScreen>

using namespace toolkit;

namespace {

constexpr QRgb HighlightText = 0xFFFFFF; // Qt's default palette
constexpr QRgb Pink = 0xFF80C0;

int paintedIn(const QImage &image, QRgb rgb, QRect area) { return countPixels(image.copy(area), rgb); }

// Counts the paints and the timer ticks that a widget receives.
struct EventCounter : QObject {
    int paints = 0;
    int ticks = 0;
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(e)->region();
        }
        ticks += e->type() == QEvent::Timer;
        return false;
    }
};

} // namespace

class TestDrawing : public FormTest {
    Q_OBJECT

    QImage clean;

    // What changed on the board since the test began.
    Difference changed() const { return difference(clean, form->Picture1->Image()); }

    // The board as the window shows it: what has been painted, where grab() would
    // paint the current image afresh.
    QImage shownBoard() const
    {
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        return window.copy(QRect(FormDriver::onBoard(0, 0), form->Picture1->size()));
    }
    bool showsTheImage() const { return difference(shownBoard(), form->Picture1->Image()).count == 0; }
    QRgb shownAt(int x, int y) const { return shownBoard().pixel(x, y) & 0xFFFFFFu; }

    // Lets at least one showing interval pass, so that the next drawing is due at once.
    static void pause() { QTest::qWait(PictureBox::ShowInterval + 1); }

    // A move handed to the window as the window system hands one of several that
    // arrived together: the event loop does not run before the next.
    void moveInABatch(int x, int y) const
    {
        const QPointF at = FormDriver::onBoard(x, y);
        QMouseEvent move(QEvent::MouseMove, at, at, form->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(mouse->window(), &move);
    }

private slots:
    void init()
    {
        FormTest::init();
        clean = form->Picture1->Image();
    }

    void pressWithoutMoveLeavesOneDotOfThePenWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("width 1") << 1 << 0;
        QTest::addRow("width 5, shift") << 5 << int(Qt::ShiftModifier);
        QTest::addRow("width 10, control") << 10 << int(Qt::ControlModifier);
        QTest::addRow("width 20, alt") << 20 << int(Qt::AltModifier);
    }
    void pressWithoutMoveLeavesOneDotOfThePenWidth()
    {
        QFETCH(int, width);
        QFETCH(int, modifiers);
        form->Picture1->setDrawWidth(width);
        mouse->pressOnBoard(300, 200, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->DrawState, Form1::StrokeOpen);
        QCOMPARE(form->LastX, 300.f);
        QCOMPARE(form->LastY, 200.f);
        mouse->releaseOnBoard(300, 200);
        QCOMPARE(form->DrawState, qint16(0));
        const Difference d = changed();
        QCOMPARE(d.bounds.width(), width);
        QCOMPARE(d.bounds.height(), width);
        QVERIFY(d.bounds.contains(300, 200));
        QCOMPARE(boardPixel(*form, 300, 200), HighlightText);
    }

    void aPressBetweenPixelsPaintsThePixelUnderThePointer_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addRow("left and upper halves") << QPointF(300.25, 200.25);
        QTest::addRow("right and lower halves") << QPointF(300.5, 200.75);
    }
    void aPressBetweenPixelsPaintsThePixelUnderThePointer()
    {
        QFETCH(QPointF, at);
        mouse->pressBetweenPixels(at + FormDriver::onBoard(0, 0));
        QCOMPARE(form->LastX, float(at.x()));
        QCOMPARE(form->LastY, float(at.y()));
        const Difference d = changed();
        QCOMPARE(d.count, 1);
        QVERIFY(d.bounds.contains(300, 200));
        mouse->releaseOnBoard(300, 200);
    }

    void otherButtonsNeitherOpenNorPaint_data()
    {
        QTest::addColumn<int>("button");
        QTest::addRow("right") << int(Qt::RightButton);
        QTest::addRow("middle") << int(Qt::MiddleButton);
    }
    void otherButtonsNeitherOpenNorPaint()
    {
        QFETCH(int, button);
        const auto b = Qt::MouseButton(button);
        form->LastX = 7;
        form->LastY = 9;
        mouse->pressOnBoard(100, 100, b);
        mouse->moveOnBoard(200, 150);
        mouse->moveOnBoard(250, 20);
        mouse->releaseOnBoard(250, 20, b);
        QCOMPARE(form->DrawState, qint16(0));
        QCOMPARE(form->LastX, 7.f);
        QCOMPARE(form->LastY, 9.f);
        QCOMPARE(changed().count, 0);
    }

    void strokeIsADotAndAChainOfSegments()
    {
        mouse->stroke({{100, 100}, {200, 100}, {200, 300}});
        const QImage board = form->Picture1->Image();
        for (int x = 100; x <= 200; ++x)
            QCOMPARE(board.pixel(x, 100) & 0xFFFFFFu, HighlightText);
        for (int y = 100; y <= 300; ++y)
            QCOMPARE(board.pixel(200, y) & 0xFFFFFFu, HighlightText);
        QCOMPARE(changed().count, 101 + 200);
        QCOMPARE(form->LastX, 200.f);
        QCOMPARE(form->LastY, 300.f);
        // Closed: moving over the board with no button paints nothing more.
        const QImage after = form->Picture1->Image();
        mouse->moveOnBoard(400, 300);
        mouse->moveOnBoard(500, 50);
        QCOMPARE(form->Picture1->Image(), after);
    }

    void beforeAnyColourStrokesTakeTheHighlightTextColourOfThePalette()
    {
        QPalette palette = form->Picture1->palette();
        palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x20, 0x30));
        form->Picture1->setPalette(palette);
        mouse->stroke({{50, 50}, {60, 50}});
        QCOMPARE(boardPixel(*form, 55, 50), 0x102030u);
        QCOMPARE(form->Picture2->BackColor(), SysHighlightText);
    }

    void movesBeforeTheFirstPressPaintNothing()
    {
        mouse->moveOnBoard(10, 10);
        mouse->moveOnBoard(400, 300);
        QCOMPARE(changed().count, 0);
    }

    void rightButtonDuringAStrokeChangesNothing()
    {
        mouse->pressOnBoard(100, 100);
        mouse->pressOnBoard(100, 100, Qt::RightButton);
        QCOMPARE(form->DrawState, Form1::StrokeOpen);
        mouse->moveOnBoard(150, 100);
        mouse->releaseOnBoard(150, 100, Qt::RightButton);
        QCOMPARE(form->DrawState, Form1::StrokeOpen);
        mouse->moveOnBoard(150, 150);
        QCOMPARE(paintedIn(form->Picture1->Image(), HighlightText, QRect(100, 100, 51, 51)), 51 + 50);
        mouse->releaseOnBoard(150, 150);
        QCOMPARE(form->DrawState, qint16(0));
    }

    void leftReleaseWhileRightIsHeldClosesTheStroke()
    {
        mouse->pressOnBoard(100, 100);
        mouse->pressOnBoard(100, 100, Qt::RightButton);
        mouse->releaseOnBoard(120, 100, Qt::LeftButton);
        QCOMPARE(form->DrawState, qint16(0));
        const QImage after = form->Picture1->Image();
        mouse->moveOnBoard(300, 300);
        mouse->releaseOnBoard(300, 300, Qt::RightButton);
        QCOMPARE(form->Picture1->Image(), after);
    }

    void aStrokeDraggedOffTheBoardRunsToItsEdgesAndBack()
    {
        // Out past the left edge of the window itself, down, and back in: the
        // board holds the mouse from the press to the release.
        mouse->pressOnBoard(100, 100);
        mouse->moveOnBoard(-60, 100);
        mouse->moveOnBoard(-60, 200);
        mouse->moveOnBoard(100, 200);
        QCOMPARE(form->LastX, 100.f);
        QCOMPARE(form->LastY, 200.f);
        const QImage board = form->Picture1->Image();
        for (int x = 0; x <= 100; ++x) {
            QCOMPARE(board.pixel(x, 100) & 0xFFFFFFu, HighlightText);
            QCOMPARE(board.pixel(x, 200) & 0xFFFFFFu, HighlightText);
        }
        QCOMPARE(board.pixel(0, 150), clean.pixel(0, 150)); // that side ran off the board
        // Released outside: closed, and a later move over the board paints nothing.
        mouse->moveOnBoard(900, 500);
        mouse->release(FormDriver::onBoard(900, 500));
        QCOMPARE(form->DrawState, qint16(0));
        const QImage after = form->Picture1->Image();
        mouse->moveOnBoard(300, 300);
        QCOMPARE(form->Picture1->Image(), after);
    }

    void farOffCoordinatesAreClippedNotFatal()
    {
        form->Picture1->setDrawWidth(20);
        mouse->pressOnBoard(400, 200);
        mouse->moveOnBoard(1000000, 200);
        mouse->moveOnBoard(1000000, -1000000);
        mouse->moveOnBoard(400, 210);
        mouse->releaseOnBoard(400, 210);
        const QImage board = form->Picture1->Image();
        QCOMPARE(board.pixel(801, 200) & 0xFFFFFFu, HighlightText);
        QCOMPARE(board.size(), QSize(802, 421));
        QCOMPARE(form->Picture1->geometry(), QRect(24, 24, 802, 421));
    }

    void aSecondLeftPressStartsAfreshWithoutJoining()
    {
        // The first stroke's release never reaches the board.
        mouse->pressOnBoard(100, 100);
        mouse->moveOnBoard(120, 100);
        form->Picture1_MouseDown(LeftButton, 0, 300, 300);
        QCOMPARE(form->DrawState, Form1::StrokeOpen);
        QCOMPARE(boardPixel(*form, 300, 300), HighlightText);
        QCOMPARE(paintedIn(form->Picture1->Image(), HighlightText, QRect(121, 101, 178, 198)), 0);
        form->Picture1_MouseMove(LeftButton, 0, 300, 310);
        QCOMPARE(boardPixel(*form, 300, 310), HighlightText);
    }

    void widthAndColourChangedMidStrokeApplyToLaterSegmentsOnly()
    {
        mouse->pressOnBoard(100, 100);
        mouse->moveOnBoard(200, 100);
        form->Picture1->setDrawWidth(10);
        form->Picture2->setBackColor(Rgb(0xFF, 0x80, 0xC0));
        mouse->moveOnBoard(300, 100);
        mouse->releaseOnBoard(300, 100);
        const QImage board = form->Picture1->Image();
        QCOMPARE(board.pixel(150, 101) & 0xFFFFFFu, clean.pixel(150, 101) & 0xFFFFFFu); // 1 wide
        QCOMPARE(board.pixel(150, 100) & 0xFFFFFFu, HighlightText);
        int across = 0;
        for (int y = 80; y < 120; ++y)
            across += (board.pixel(250, y) & 0xFFFFFFu) == Pink;
        QCOMPARE(across, 10);
    }

    // QTest runs the event loop once, without waiting, after each event it hands
    // over: what it shows then was shown before the loop would next wait.
    void drawingAfterAPauseIsShownBeforeTheLoopWaits_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addRow("a click's dot") << false;
        QTest::addRow("a move's segment") << true;
    }
    void drawingAfterAPauseIsShownBeforeTheLoopWaits()
    {
        QFETCH(bool, move);
        form->Picture1->setDrawWidth(10);
        EventCounter counter;
        if (move) {
            mouse->pressOnBoard(100, 200);
            QTRY_VERIFY(showsTheImage());
        }
        pause();
        form->Picture1->installEventFilter(&counter);
        QCOMPARE_NE(shownAt(300, 200), HighlightText);
        if (move)
            mouse->moveOnBoard(300, 200);
        else
            mouse->pressOnBoard(300, 200);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(shownAt(300, 200), HighlightText);
        // Only the changed rectangle: a segment's, not the whole board.
        const QRect bounds = counter.painted.boundingRect();
        QVERIFY2(bounds.width() <= (move ? 211 : 10) && bounds.height() <= 10,
                 qPrintable(QStringLiteral("painted %1 x %2").arg(bounds.width()).arg(bounds.height())));
        mouse->releaseOnBoard(300, 200);
    }

    // However the moves fall in time, those handled before the loop runs again
    // are shown in one repaint, every segment of them.
    void movesHandledTogetherShareOneRepaint_data()
    {
        QTest::addColumn<bool>("afterAPause");
        QTest::addRow("after a pause") << true;
        QTest::addRow("right after a repaint") << false;
    }
    void movesHandledTogetherShareOneRepaint()
    {
        QFETCH(bool, afterAPause);
        form->Picture1->setDrawWidth(5);
        mouse->pressOnBoard(100, 100);
        QTRY_VERIFY(showsTheImage());
        if (afterAPause)
            pause();
        EventCounter counter;
        form->Picture1->installEventFilter(&counter);
        QList<QPoint> zigzag;
        for (int i = 1; i <= 12; ++i)
            zigzag << QPoint(100 + 8 * i, 100 + 8 * (i % 2));
        for (const QPoint &p : zigzag)
            moveInABatch(p.x(), p.y());
        QTRY_VERIFY(showsTheImage());
        QCOMPARE(counter.paints, 1);
        QPoint from(100, 100);
        for (const QPoint &to : zigzag) {
            const QPoint middle = (from + to) / 2;
            QCOMPARE(shownAt(middle.x(), middle.y()), HighlightText);
            from = to;
        }
        mouse->releaseOnBoard(zigzag.last().x(), zigzag.last().y());
    }

    // Moves one after another, each handled before the next arrives, as a fast
    // mouse sends them: the last is shown with no move after it, and once all is
    // shown the board's clock stops.
    void aStrokesEndIsShownWithoutFurtherInputAndTheClockThenStops()
    {
        form->Picture1->setDrawWidth(5);
        EventCounter counter;
        form->Picture1->installEventFilter(&counter);
        mouse->pressOnBoard(100, 100);
        for (int i = 1; i <= 30; ++i)
            mouse->moveOnBoard(100 + 4 * i, 100 + 6 * (i % 2));
        mouse->releaseOnBoard(220, 100);
        QCOMPARE(boardPixel(*form, 220, 100), HighlightText);
        QTRY_VERIFY(showsTheImage());
        const int paints = counter.paints;
        const int ticks = counter.ticks;
        QVERIFY(paints >= 1);
        QTest::qWait(10 * PictureBox::ShowInterval);
        QCOMPARE(counter.ticks, ticks);
        QCOMPARE(counter.paints, paints);
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
