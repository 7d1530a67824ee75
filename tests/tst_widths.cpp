// The size box and the board's pen width: exact comparison of the chosen text,
// choosing through the real combo box, typing that chooses nothing, and the
// widths as they land in the board's pixels.
#include "support/FormTest.h"
#include "support/Pixels.h"

#include "support/Texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

using namespace toolkit;

namespace {

constexpr QRgb HighlightText = 0xFFFFFF; // Qt's default palette; the board holds no pure white
constexpr int Untouched = 7; // a width that no size sets

// Whatever painted white in a column of the board, counted from top to bottom.
int whiteAcross(const QImage &board, int x)
{
    int n = 0;
    for (int y = 0; y < board.height(); ++y)
        n += (board.pixel(x, y) & 0xFFFFFFu) == HighlightText;
    return n;
}

} // namespace

class TestWidths : public FormTest {
    Q_OBJECT

    // Types into the size box's field as a keyboard would, a key event per letter.
    void type(const QString &typed)
    {
        QLineEdit *field = form->Combo1->lineEdit();
        field->setFocus();
        field->selectAll();
        for (const QChar letter : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }

    // Opens the list with the keyboard and clicks the item with the mouse.
    void chooseWithMouse(int item)
    {
        form->Combo1->setFocus();
        QTest::keyClick(form->Combo1, Qt::Key_F4);
        QAbstractItemView *list = form->Combo1->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The list ignores the release of the click that might have opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!list->window()->isVisible());
    }

    // Steps through the list with the arrow keys, item by item, as far as the item.
    void chooseWithKeys(int item)
    {
        form->Combo1->setFocus();
        while (form->Combo1->currentIndex() < item)
            QTest::keyClick(form->Combo1, Qt::Key_Down);
        while (form->Combo1->currentIndex() > item)
            QTest::keyClick(form->Combo1, Qt::Key_Up);
    }

    // A dot and a horizontal line drawn with the real mouse; fails unless both
    // are exactly `width` pixels across.
    void verifyStrokesAreWide(int width)
    {
        const QImage before = form->Picture1->Image();
        mouse->pressOnBoard(600, 300);
        mouse->releaseOnBoard(600, 300);
        const Difference dot = difference(before, form->Picture1->Image());
        QCOMPARE(dot.bounds.size(), QSize(width, width));
        QVERIFY(dot.bounds.contains(600, 300));
        mouse->stroke({{100, 200}, {400, 200}});
        QCOMPARE(whiteAcross(form->Picture1->Image(), 250), width);
    }

private slots:

    void startsWithThePromptAndOnePixel()
    {
        QCOMPARE(form->Combo1->Text(), text(Texts::SizePrompt));
        QCOMPARE(form->Combo1->currentIndex(), -1);
        QCOMPARE(form->Picture1->DrawWidth(), 1);
        verifyStrokesAreWide(1);
    }

    void onlyAnExactSizeTextSetsTheWidth_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("width");
        QTest::addRow("small") << text(Texts::Small) << 1;
        QTest::addRow("medium") << text(Texts::Medium) << 5;
        QTest::addRow("big") << text(Texts::Big) << 10;
        QTest::addRow("very big") << text(Texts::VeryBig) << 20;
        QTest::addRow("the prompt") << text(Texts::SizePrompt) << Untouched;
        QTest::addRow("trailing blank") << text(Texts::Big) + u' ' << Untouched;
        QTest::addRow("leading blank") << u' ' + text(Texts::Small) << Untouched;
        QTest::addRow("farsi yeh in very big") << text(Texts::VeryBig).replace(u'\u064A', u'\u06CC') << Untouched;
        QTest::addRow("arabic kaf in small") << text(Texts::Small).replace(u'\u06A9', u'\u0643') << Untouched;
        QTest::addRow("non-joiner for the blank") << text(Texts::VeryBig).replace(u' ', u'\u200C') << Untouched;
        QTest::addRow("a number") << QStringLiteral("20") << Untouched;
        QTest::addRow("empty") << QString() << Untouched;
    }
    void onlyAnExactSizeTextSetsTheWidth()
    {
        QFETCH(QString, chosen);
        QFETCH(int, width);
        form->Picture1->setDrawWidth(Untouched);
        form->Combo1->setText(chosen);
        QCOMPARE(form->Combo1->Text(), chosen);
        form->Combo1_Click();
        QCOMPARE(form->Picture1->DrawWidth(), width);
    }

    void choosingAnItemSetsItsWidth_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("byMouse");
        const struct {
            const char *name;
            const char16_t *text;
            int width;
        } sizes[] = {{"small", Texts::Small, 1},
                     {"medium", Texts::Medium, 5},
                     {"big", Texts::Big, 10},
                     {"very big", Texts::VeryBig, 20}};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, mouse", sizes[i].name) << i << text(sizes[i].text) << sizes[i].width << true;
            QTest::addRow("%s, keys", sizes[i].name) << i << text(sizes[i].text) << sizes[i].width << false;
        }
    }
    void choosingAnItemSetsItsWidth()
    {
        QFETCH(int, item);
        QFETCH(QString, itemText);
        QFETCH(int, width);
        QFETCH(bool, byMouse);
        // The list is in the stored order.
        QCOMPARE(form->Combo1->itemText(item), itemText);
        // Start from another width, so that choosing "small" shows too.
        form->Picture1->setDrawWidth(Untouched);
        if (byMouse)
            chooseWithMouse(item);
        else
            chooseWithKeys(item);
        QCOMPARE(form->Combo1->Text(), itemText);
        QCOMPARE(form->Picture1->DrawWidth(), width);
        verifyStrokesAreWide(width);
    }

    void typingIntoTheFieldChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("small") << text(Texts::Small);
        QTest::addRow("very big") << text(Texts::VeryBig);
        QTest::addRow("a number") << QStringLiteral("20");
        QTest::addRow("a prefix of very big") << text(Texts::VeryBig).left(2);
    }
    void typingIntoTheFieldChangesNothing()
    {
        QFETCH(QString, typed);
        chooseWithKeys(1);
        QCOMPARE(form->Picture1->DrawWidth(), 5);
        type(typed);
        QCOMPARE(form->Combo1->Text(), typed);
        QTest::keyClick(form->Combo1->lineEdit(), Qt::Key_Return);
        QTest::keyClick(form->Combo1->lineEdit(), Qt::Key_Tab); // leaving the field finishes the edit
        QVERIFY(!form->Combo1->hasFocus());
        QCOMPARE(form->Combo1->Text(), typed);
        QCOMPARE(form->Combo1->currentIndex(), 1);
        QCOMPARE(form->Combo1->count(), 4);
        QCOMPARE(form->Picture1->DrawWidth(), 5);
        verifyStrokesAreWide(5);
    }

    void choosingTheSizeInForceAgainChangesNothingOnTheBoard()
    {
        chooseWithKeys(2);
        mouse->stroke({{100, 100}, {300, 120}});
        const QImage drawn = form->Picture1->Image();
        type(QStringLiteral("x"));
        chooseWithMouse(2);
        QCOMPARE(form->Combo1->Text(), text(Texts::Big));
        QCOMPARE(form->Picture1->DrawWidth(), 10);
        QCOMPARE(difference(drawn, form->Picture1->Image()).count, 0);
    }

    void strokesAlreadyDrawnKeepTheirWidth()
    {
        chooseWithKeys(3);
        mouse->stroke({{100, 100}, {400, 100}});
        chooseWithKeys(0);
        mouse->stroke({{100, 300}, {400, 300}});
        const QImage board = form->Picture1->Image();
        QCOMPARE(whiteAcross(board.copy(0, 0, 802, 200), 250), 20);
        QCOMPARE(whiteAcross(board.copy(0, 200, 802, 221), 250), 1);
    }

    void theWidthOutlastsSwitchingAndClearingTheBoard()
    {
        chooseWithKeys(1);
        mouse->click(form->Check1);
        mouse->click(form->Button1);
        mouse->click(form->Check1);
        mouse->click(form->Button1);
        QCOMPARE(form->Check1->Value(), 0);
        QCOMPARE(form->Combo1->Text(), text(Texts::Medium));
        verifyStrokesAreWide(5);
    }
};

QTEST_MAIN(TestWidths)
#include "tst_widths.moc"
