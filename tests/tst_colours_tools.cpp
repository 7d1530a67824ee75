// The chalk colours and the chalk and eraser tools, driven with real clicks on
// the swatches and tool buttons: the tool and colour state that each sequence of
// clicks leaves, and what strokes drawn afterwards paint on the board.
#include "support/FormTest.h"
#include "support/Pixels.h"
#include "support/Texts.h"

using namespace toolkit;

namespace {

// The chalk colours that the four swatches give, plus the board colour. The data rows repeat each
// one as a 0xRRGGBB uint for the colour a stroke paints.
constexpr ColourValue PinkChalk = Rgb(0xFF, 0x80, 0xC0);
constexpr ColourValue WhiteChalk = Rgb(0xFF, 0xFF, 0xFF);
constexpr ColourValue YellowChalk = Rgb(0xFF, 0xF2, 0x00);
constexpr ColourValue BlueChalk = Rgb(0x00, 0x00, 0xFF);
// BoardColor holds this value while the stored board picture is in place, as the lined-board
// eraser check confirms. Every row that ends under the eraser therefore expects strokes to paint
// 0x536A50.
constexpr ColourValue StoredBoard = Rgb(0x53, 0x6A, 0x50);

// One of the lined board's full-width white rows.
constexpr int WhiteRow = 78;

// A text that looks like `t` but differs in one code unit.
QString nearMiss(const char16_t *t, char16_t from, char16_t to) { return text(t).replace(QChar(from), QChar(to)); }

// The two pairs that nearMiss swaps. Each swap yields a caption that looks like a known one but
// compares unequal, so only an exact text match passes.
constexpr char16_t ArabicYeh = 0x064A, FarsiYeh = 0x06CC, Keheh = 0x06A9, ArabicKaf = 0x0643;

// Pixels of one board row, between two columns, that have the given colour.
int countInRow(const QImage &board, int y, int fromX, int toX, QRgb rgb)
{
    // The copy is one pixel high and runs from fromX to toX inclusive, so its width is toX - fromX
    // + 1. For example, 0 to 801 gives 802 pixels, the board's full width.
    return countPixels(board.copy(QRect(fromX, y, toX - fromX + 1, 1)), rgb);
}

} // namespace

// Each slot runs against the form and mouse driver that FormTest prepares. The helpers below reach
// controls by their object names, so each name in the data must exist on the form.
class TestColoursTools : public FormTest {
    Q_OBJECT

    void clickAll(const QStringList &names)
    {
        // Clicks go through the mouse driver in list order, so each click meets the state left by
        // the clicks before it.
        for (const QString &name : names) {
            const auto *control = form->findChild<QWidget *>(name);
            // A name with no control records a failure naming it and returns from clickAll, so the
            // clicks after it are not made.
            QVERIFY2(control, qPrintable(name));
            mouse->click(control);
        }
    }

    // The cursor that a holder keeps: a chalk cursor holder's MouseIcon, or the
    // eraser cursor, which is Image4's picture.
    QImage cursorOf(const QString &holder) const
    {
        // Image4 is the exception: the eraser cursor is its Picture, while every chalk holder
        // keeps its cursor in MouseIcon.
        if (holder == QLatin1String("Image4"))
            return form->Image4->Picture();
        // The findChild result is dereferenced unchecked, so every cursor holder in the data other
        // than Image4 must be a PictureBox.
        return form->findChild<PictureBox *>(holder)->MouseIcon();
    }

    // Gives the picture that Command2 is expected to show, taken from a holder such as "pin" or
    // "ab".
    QImage iconOf(const QString &holder) const { return form->findChild<PictureBox *>(holder)->Picture(); }

    // The colour that a horizontal stroke across open board paints.
    QRgb strokeColour()
    {
        // The segment runs along y = 200 from x = 100 to 300. Reading its middle, (200, 200),
        // samples the segment rather than the dot left at the press.
        mouse->stroke({{100, 200}, {300, 200}});
        return boardPixel(*form, 200, 200);
    }

private slots:

    // Each row optionally presets Label2, then clicks in order. It then expects Picture2's
    // BackColor, Label1 and Label2 captions, the holder whose cursor Picture1 shows, the holder
    // whose picture Command2 shows, and the 0xRRGGBB a stroke paints.
    void clicksLeaveOneToolAndOneColour_data()
    {
        // Only a non-null value is written into Label2. A null string leaves the caption the form
        // was loaded with.
        QTest::addColumn<QString>("presetLabel2"); // null: the stored caption
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<uint>("stroke");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("colourName");
        QTest::addColumn<QString>("cursorHolder");
        QTest::addColumn<QString>("iconHolder");
        QTest::addColumn<uint>("paints");

        // The expected captions come from Texts, so they are the exact strings the form's code
        // compares against.
        const QString chalk = text(Texts::Chalk), eraser = text(Texts::Eraser);
        const QString white = text(Texts::White), yellow = text(Texts::Yellow);
        const QString pink = text(Texts::Pink), blue = text(Texts::Blue);
        // Default-constructed and therefore null: rows using it keep Label2's stored caption.
        const QString stored;

        // A swatch sets all five results at once: the colour, the chalk tool, its name, a cursor
        // taken from one of Picture10 to Picture13, and a button picture from one of four holders.
        QTest::addRow("pink swatch") << stored << QStringList{"Picture3"} << PinkChalk << chalk << pink << "Picture11"
                                     << "pin" << 0xFF80C0u;
        QTest::addRow("white swatch") << stored << QStringList{"Picture4"} << WhiteChalk << chalk << white
                                      << "Picture13"
                                      << "sef" << 0xFFFFFFu;
        QTest::addRow("yellow swatch") << stored << QStringList{"Picture6"} << YellowChalk << chalk << yellow
                                       << "Picture12"
                                       << "za" << 0xFFF200u;
        QTest::addRow("blue swatch") << stored << QStringList{"Picture8"} << BlueChalk << chalk << blue << "Picture10"
                                     << "ab" << 0x0000FFu;
        // A repeated click on the same swatch toggles nothing; the state matches a single click.
        QTest::addRow("the same swatch twice")
            << stored << QStringList{"Picture6", "Picture6"} << YellowChalk << chalk << yellow << "Picture12"
            << "za" << 0xFFF200u;
        // Only the last swatch counts; every trace of blue is replaced by pink.
        QTest::addRow("one swatch after another")
            << stored << QStringList{"Picture8", "Picture3"} << PinkChalk << chalk << pink << "Picture11"
            << "pin" << 0xFF80C0u;

        // The eraser sets the board colour and Image4's cursor but leaves Label2 and Command2's
        // picture alone. At start these already name white and show "sef".
        QTest::addRow("eraser at start") << stored << QStringList{"Command1"} << StoredBoard << eraser << white
                                         << "Image4"
                                         << "sef" << 0x536A50u;
        // A second eraser click changes nothing and keeps blue as the named colour.
        QTest::addRow("eraser twice") << stored << QStringList{"Picture8", "Command1", "Command1"} << StoredBoard
                                      << eraser << blue << "Image4"
                                      << "ab" << 0x536A50u;
        // While Label1 reads the eraser, the pink swatch click is ignored, so every value stays
        // that of the eraser over blue.
        QTest::addRow("eraser, then a swatch")
            << stored << QStringList{"Picture8", "Command1", "Picture3"} << StoredBoard << eraser << blue << "Image4"
            << "ab" << 0x536A50u;
        // The chalk click in between restores yellow. The second eraser click then keeps yellow in
        // Label2.
        QTest::addRow("eraser, chalk, eraser") << stored << QStringList{"Picture6", "Command1", "Command2", "Command1"}
                                               << StoredBoard << eraser << yellow << "Image4"
                                               << "za" << 0x536A50u;

        // The chalk button selects what Label2 names, one row per name.
        QTest::addRow("eraser then chalk: yellow") << stored << QStringList{"Picture6", "Command1", "Command2"}
                                                   << YellowChalk << chalk << yellow << "Picture12"
                                                   << "za" << 0xFFF200u;
        QTest::addRow("eraser then chalk: pink")
            << stored << QStringList{"Picture3", "Command1", "Command2"} << PinkChalk << chalk << pink << "Picture11"
            << "pin" << 0xFF80C0u;
        QTest::addRow("eraser then chalk: white")
            << stored << QStringList{"Picture4", "Command1", "Command2"} << WhiteChalk << chalk << white << "Picture13"
            << "sef" << 0xFFFFFFu;
        QTest::addRow("eraser then chalk: blue")
            << stored << QStringList{"Picture8", "Command1", "Command2"} << BlueChalk << chalk << blue << "Picture10"
            << "ab" << 0x0000FFu;
        // Picture8 is ignored under the eraser, so Label2 still names yellow and the chalk click
        // restores yellow, not blue.
        QTest::addRow("a swatch clicked under the eraser is not remembered")
            << stored << QStringList{"Picture6", "Command1", "Picture8", "Command2"} << YellowChalk << chalk << yellow
            << "Picture12"
            << "za" << 0xFFF200u;

        // Label2 names white from the start, so chalk alone picks fixed white rather than the
        // palette colour that strokes use before any choice.
        QTest::addRow("chalk before any swatch")
            << stored << QStringList{"Command2"} << WhiteChalk << chalk << white << "Picture13"
            << "sef" << 0xFFFFFFu;
        // The eraser leaves Label2's white name in place, so the chalk click after it still picks
        // white.
        QTest::addRow("eraser then chalk before any swatch")
            << stored << QStringList{"Command1", "Command2"} << WhiteChalk << chalk << white << "Picture13"
            << "sef" << 0xFFFFFFu;
        // A second chalk click re-selects the same pink, changing nothing.
        QTest::addRow("chalk twice") << stored << QStringList{"Picture3", "Command2", "Command2"} << PinkChalk << chalk
                                     << pink << "Picture11"
                                     << "pin" << 0xFF80C0u;

        // A colour name that is none of the four: the chalk button only sets the tool.
        const QString farsiYeh = nearMiss(Texts::White, ArabicYeh, FarsiYeh);
        // A second near miss: the white caption with one space appended, which exact comparison
        // must reject.
        const QString trailingSpace = white + u' ';
        // With no matching name, Command2 sets only Label1. Picture2 keeps SysHighlightText, and
        // the cursor and picture keep their start values. The stroke paints 0xFFFFFF, the default
        // palette's highlighted text.
        QTest::addRow("unknown name, chalk")
            << farsiYeh << QStringList{"Command2"} << SysHighlightText << chalk << farsiYeh << "Picture13"
            << "sef" << 0xFFFFFFu;
        // Here the eraser's colour and Image4 cursor survive the chalk click, because the name
        // matches nothing. Label1 reads chalk while strokes still paint the board colour.
        QTest::addRow("unknown name, eraser then chalk")
            << trailingSpace << QStringList{"Command1", "Command2"} << StoredBoard << chalk << trailingSpace << "Image4"
            << "sef" << 0x536A50u;
        // A swatch sets colour and name outright, so the unknown preset leaves no trace.
        QTest::addRow("unknown name, then a swatch")
            << farsiYeh << QStringList{"Picture3"} << PinkChalk << chalk << pink << "Picture11"
            << "pin" << 0xFF80C0u;
    }
    void clicksLeaveOneToolAndOneColour()
    {
        QFETCH(QString, presetLabel2);
        QFETCH(QStringList, clicks);
        QFETCH(uint, stroke);
        QFETCH(QString, tool);
        QFETCH(QString, colourName);
        QFETCH(QString, cursorHolder);
        QFETCH(QString, iconHolder);
        QFETCH(uint, paints);

        // Only non-null presets are written, so most rows exercise the captions as loaded.
        if (!presetLabel2.isNull())
            form->Label2->setCaption(presetLabel2);
        clickAll(clicks);

        // The stroke column carries the colour as a uint; it is turned back into a ColourValue to
        // compare with Picture2's BackColor.
        QCOMPARE(form->Picture2->BackColor(), ColourValue(stroke));
        QCOMPARE(form->Label1->Caption(), tool);
        QCOMPARE(form->Label2->Caption(), colourName);
        // Images are compared with == inside QVERIFY, so a failure shows no pixel detail. cursorOf
        // reads Image4's Picture for the eraser rows.
        QVERIFY(form->Picture1->MouseIcon() == cursorOf(cursorHolder));
        QVERIFY(form->Command2->Picture() == iconOf(iconHolder));
        // The stroke is drawn after every other check, so those checks see only what the clicks
        // left.
        QCOMPARE(strokeColour(), QRgb(paints));
    }

    // Three routes to white chalk: the white swatch, the chalk button alone, and the eraser
    // followed by chalk.
    void whiteChalkIsPureWhiteWhateverTheColourScheme_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addRow("white swatch") << QStringList{"Picture4"};
        QTest::addRow("chalk") << QStringList{"Command2"};
        QTest::addRow("eraser then chalk") << QStringList{"Command1", "Command2"};
    }
    void whiteChalkIsPureWhiteWhateverTheColourScheme()
    {
        QFETCH(QStringList, clicks);
        // Only the form's palette changes. The stroke before the clicks shows that strokes follow
        // it until a colour is chosen.
        QPalette scheme = form->palette();
        scheme.setColor(QPalette::HighlightedText, QColor(0x10, 0x20, 0x30));
        form->setPalette(scheme);
        QCOMPARE(strokeColour(), 0x102030u); // before any selection: the scheme's colour

        clickAll(clicks);
        // Every route gives fixed 0xFFFFFF after the clicks, even though the palette's highlighted
        // text is now 0x102030.
        QCOMPARE(form->Picture2->BackColor(), WhiteChalk);
        QCOMPARE(strokeColour(), 0xFFFFFFu);
    }

    void chalkReadsTheColourAgainFromTheMiddleOfTheSwatch_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addRow("pink") << "Picture3";
        QTest::addRow("white") << "Picture4";
        QTest::addRow("yellow") << "Picture6";
        QTest::addRow("blue") << "Picture8";
    }
    void chalkReadsTheColourAgainFromTheMiddleOfTheSwatch()
    {
        QFETCH(QString, swatch);
        // The swatch is clicked first so that Label2 names its colour. The eraser follows so that
        // the later chalk click has to pick the colour again.
        auto *box = form->findChild<PictureBox *>(swatch);
        mouse->click(box);
        mouse->click(form->Command1);

        // Only pixel (10, 10) carries the new colour.
        QImage repainted(20, 20, QImage::Format_RGB32);
        // Every pixel except the centre holds 0x123456, so reading any other point of the 20 x 20
        // picture would fail the checks below.
        repainted.fill(qRgb(0x12, 0x34, 0x56));
        repainted.setPixel(10, 10, qRgb(0xAB, 0xCD, 0xEF));
        // The picture changes after the swatch click, so the colour that chalk applies can only
        // come from reading this picture at click time.
        box->setPicture(repainted);

        mouse->click(form->Command2);
        // The expected 0xABCDEF sits only at (10, 10), the middle of the 20 x 20 picture, so chalk
        // samples that pixel.
        QCOMPARE(form->Picture2->BackColor(), Rgb(0xAB, 0xCD, 0xEF));
        QCOMPARE(strokeColour(), 0xABCDEFu);
    }

    // Only the exact eraser caption blocks swatches. A look-alike spelling, a trailing space or
    // the chalk caption all let the blue swatch through.
    void swatchesAreIgnoredOnlyWhileLabel1IsExactlyTheEraser_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("ignored");
        QTest::addRow("eraser") << text(Texts::Eraser) << true;
        // Keheh is swapped for Arabic kaf, giving a caption that looks like the eraser's but is a
        // different string.
        QTest::addRow("eraser spelt with Arabic kaf") << nearMiss(Texts::Eraser, Keheh, ArabicKaf) << false;
        QTest::addRow("eraser with a trailing space") << text(Texts::Eraser) + u' ' << false;
        QTest::addRow("chalk") << text(Texts::Chalk) << false;
    }
    void swatchesAreIgnoredOnlyWhileLabel1IsExactlyTheEraser()
    {
        QFETCH(QString, tool);
        QFETCH(bool, ignored);
        // Label1 is set directly, with no Command1 click, so only the caption decides whether the
        // swatch is ignored.
        form->Label1->setCaption(tool);
        mouse->click(form->Picture8);
        // When ignored, all four values keep their start state: SysHighlightText, the white name,
        // Picture13's cursor and sef's picture. Otherwise all four switch to blue.
        QCOMPARE(form->Picture2->BackColor(), ignored ? SysHighlightText : BlueChalk);
        QCOMPARE(form->Label2->Caption(), text(ignored ? Texts::White : Texts::Blue));
        QVERIFY(form->Picture1->MouseIcon() == (ignored ? form->Picture13 : form->Picture10)->MouseIcon());
        QVERIFY(form->Command2->Picture() == (ignored ? form->sef : form->ab)->Picture());
        // A swatch click never rewrites Label1, even when it applies blue under a look-alike
        // eraser caption.
        QCOMPARE(form->Label1->Caption(), tool);
    }

    void eraserPaintsTheBoardColourSampledAtStart()
    {
        // Whatever the board picture showed at start, not a fixed green.
        form->BoardColor = Rgb(0x01, 0x02, 0x03);
        // BoardColor is set just before the click, so the eraser reads the field at click time.
        mouse->click(form->Command1);
        QCOMPARE(form->Picture2->BackColor(), Rgb(0x01, 0x02, 0x03));
        QCOMPARE(strokeColour(), 0x010203u);
    }

    void eraserTakesTheBoardWidthAndLeavesTheBoardColourOnTheLines_data()
    {
        QTest::addColumn<int>("width");
        QTest::addRow("1") << 1;
        QTest::addRow("5") << 5;
        QTest::addRow("10") << 10;
        QTest::addRow("20") << 20;
    }
    void eraserTakesTheBoardWidthAndLeavesTheBoardColourOnTheLines()
    {
        QFETCH(int, width);
        // Picture9 holds the lined board. The check below confirms that WhiteRow is white in all
        // 802 columns before any erasing.
        form->Picture1->setPicture(form->Picture9->Picture());
        QCOMPARE(countInRow(form->Picture1->Image(), WhiteRow, 0, 801, 0xFFFFFF), 802);

        mouse->click(form->Command1);
        // The width is set after the eraser click, so it tests the width the eraser keeps, not one
        // the eraser sets.
        form->Picture1->setDrawWidth(width);
        // The vertical stroke at x = 400 from y = 60 to 100 crosses WhiteRow = 78. A pen of width
        // w covers w columns there; width 5 leaves 5 board-coloured pixels and 797 white ones.
        mouse->stroke({{400, 60}, {400, 100}});
        QImage board = form->Picture1->Image();
        QCOMPARE(countInRow(board, WhiteRow, 0, 801, 0x536A50), width);
        // Every erased pixel lies within 400 ± width, so the mark sits on the stroke's column.
        QCOMPARE(countInRow(board, WhiteRow, 400 - width, 400 + width, 0x536A50), width);
        QCOMPARE(countInRow(board, WhiteRow, 0, 801, 0xFFFFFF), 802 - width);
        // Alpha is masked off. The board colour sampled at start is the 0x536A50 now left in the
        // line.
        QCOMPARE(toQRgb(form->BoardColor) & 0xFFFFFFu, 0x536A50u);

        // Back to chalk: the same width, in white again.
        mouse->click(form->Command2);
        // Switching back with Command2 keeps the width chosen under the eraser.
        QCOMPARE(form->Picture1->DrawWidth(), width);
        mouse->stroke({{500, 60}, {500, 100}});
        board = form->Picture1->Image();
        // Counting within 500 ± width on row 90 shows that the chalk stroke covers exactly width
        // columns there.
        QCOMPARE(countInRow(board, 90, 500 - width, 500 + width, 0xFFFFFF), width);
        QCOMPARE(countInRow(board, WhiteRow, 0, 801, 0x536A50), width); // the rubbed-out line stays gone
    }
};

// QTEST_MAIN runs each private slot in turn, once per row of its _data slot where one exists.
QTEST_MAIN(TestColoursTools)
#include "tst_colours_tools.moc"
