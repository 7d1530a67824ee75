// The plain and the lined board with a drawing kept for each, and the clear,
// driven with real clicks on the check box and the clear button and real strokes.
#include "support/FormTest.h"
#include "support/Pixels.h"
#include "support/Texts.h"

using namespace toolkit;

namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr int FirstLinedRow = 40;

bool sameBoard(const QImage &a, const QImage &b) { return a.size() == b.size() && difference(a, b).count == 0; }

} // namespace

class TestBoards : public FormTest {
    Q_OBJECT

    // Decoded apart from the program's own copies, so that a fault that paints
    // into the shared stored pictures cannot hide by changing these too.
    QImage cleanPlain;
    QImage cleanLined;

    void switchBoards() { mouse->click(form->Check1); }
    void clearBoard() { mouse->click(form->Button1); }

    // A stroke that no other step of a test repeats: its place and colour follow n.
    void drawStroke(int n)
    {
        static const ColourValue colours[]
            = {Rgb(0xFF, 0xF2, 0x00), Rgb(0xFF, 0x80, 0xC0), Rgb(0, 0, 0xFF), Rgb(0xFF, 0xFF, 0xFF)};
        form->Picture2->setBackColor(colours[n % 4]);
        const int x = 40 + (n * 37) % 700;
        const int y = 30 + (n * 53) % 360;
        mouse->stroke({{x, y}, {x + 50, y + 20}, {x + 20, y + 40}});
    }

private slots:
    void init()
    {
        FormTest::init();
        if (cleanPlain.isNull()) {
            cleanPlain = QImage(QStringLiteral(":/pictures/board_plain.bmp"));
            cleanLined = QImage(QStringLiteral(":/pictures/board_lined.bmp"));
            QVERIFY(!cleanPlain.isNull() && !cleanLined.isNull());
            QVERIFY(!sameBoard(cleanPlain, cleanLined));
        }
    }

    void startsOnThePlainBoardWithTheCleanLinedOneInStore()
    {
        QCOMPARE(form->Check1->Value(), 0);
        QVERIFY(sameBoard(form->Picture1->Image(), cleanPlain));
        QVERIFY(form->Picture55->Picture().isNull());
        QVERIFY(sameBoard(form->Picture99->Picture(), cleanLined));
    }

    // Each row is a sequence of steps: d draws a new stroke on the board shown,
    // c clicks the check box, x presses the clear button. After every step the
    // board shown must be exactly what that board last held, its clean picture
    // after a clear, and the board not shown must be whole in its store.
    void eachBoardKeepsItsOwnDrawing_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addRow("check and uncheck without drawing") << "cc";
        QTest::addRow("first check shows the clean lined board") << "ddc";
        QTest::addRow("draw on both and switch back and forth") << "dcdcccc";
        QTest::addRow("many switches with drawing between") << "dcdcccdccccdcccccccccc";
        QTest::addRow("clear the lined board, then uncheck") << "dcdxc";
        QTest::addRow("clear the plain board, then check") << "dcdcxc";
        QTest::addRow("clear twice") << "ddxx";
        QTest::addRow("clear a clean board") << "xcxcx";
        QTest::addRow("draw again after a clear and switch") << "dcdxdcxdcc";
    }
    void eachBoardKeepsItsOwnDrawing()
    {
        QFETCH(QString, steps);
        QImage expected[2] = {cleanPlain, cleanLined};
        const QImage clean[2] = {cleanPlain, cleanLined};
        int shown = 0;
        int n = 0;
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case u'd':
                drawStroke(n);
                QVERIFY(!sameBoard(form->Picture1->Image(), expected[shown]));
                expected[shown] = form->Picture1->Image();
                break;
            case u'c':
                switchBoards();
                shown = 1 - shown;
                break;
            case u'x':
                clearBoard();
                expected[shown] = clean[shown];
                break;
            }
            const QByteArray at = QByteArray::number(n) + " (" + QString(step).toLatin1() + ")";
            QVERIFY2(form->Check1->Value() == shown, at.constData());
            QVERIFY2(sameBoard(form->Picture1->Image(), expected[shown]), ("board shown after step " + at).constData());
            const QImage &stored = shown == 0 ? form->Picture99->Picture() : form->Picture55->Picture();
            QVERIFY2(sameBoard(stored, expected[1 - shown]), ("board in store after step " + at).constData());
            QVERIFY2(sameBoard(form->Picture5->Picture(), cleanPlain), at.constData());
            QVERIFY2(sameBoard(form->Picture5->Image(), cleanPlain), at.constData());
            QVERIFY2(sameBoard(form->Picture9->Picture(), cleanLined), at.constData());
            QCOMPARE(form->Picture1->geometry(), QRect(24, 24, 802, 421));
            ++n;
        }
    }

    void aRubbedOutLineStaysRubbedOutUntilAClear()
    {
        // The eraser paints the board colour, over the lined board's white rows too.
        switchBoards();
        QCOMPARE(boardPixel(*form, 300, FirstLinedRow), White);
        form->Picture2->setBackColor(form->BoardColor);
        form->Picture1->setDrawWidth(5);
        mouse->stroke({{200, FirstLinedRow}, {400, FirstLinedRow}});
        const QImage rubbed = form->Picture1->Image();
        QCOMPARE(boardPixel(*form, 300, FirstLinedRow), 0x536A50u);
        for (int i = 0; i < 4; ++i)
            switchBoards();
        QVERIFY(sameBoard(form->Picture1->Image(), rubbed));
        clearBoard();
        QCOMPARE(boardPixel(*form, 300, FirstLinedRow), White);
        QVERIFY(sameBoard(form->Picture1->Image(), cleanLined));
    }

    void switchingAndClearingLeaveTheToolColourWidthAndStrokeAlone()
    {
        form->Picture1->setDrawWidth(10);
        drawStroke(2);
        form->Label1->setCaption(text(Texts::Eraser));
        form->Label2->setCaption(text(Texts::Blue));
        form->Picture1->setMouseIcon(form->Picture10->MouseIcon());
        const ColourValue colour = form->Picture2->BackColor();
        const float lastX = form->LastX;
        const float lastY = form->LastY;
        for (int i = 0; i < 3; ++i) {
            switchBoards();
            clearBoard();
        }
        QCOMPARE(form->Picture1->DrawWidth(), 10);
        QCOMPARE(form->Picture2->BackColor(), colour);
        QCOMPARE(form->Label1->Caption(), text(Texts::Eraser));
        QCOMPARE(form->Label2->Caption(), text(Texts::Blue));
        QCOMPARE(form->Picture1->MouseIcon(), form->Picture10->MouseIcon());
        QCOMPARE(form->Picture1->MousePointer(), CustomPointer);
        QCOMPARE(form->LastX, lastX);
        QCOMPARE(form->LastY, lastY);
        QCOMPARE(form->DrawState, qint16(0));
        QCOMPARE(form->Combo1->Text(), text(Texts::SizePrompt));
    }
};

QTEST_MAIN(TestBoards)
#include "tst_boards.moc"
