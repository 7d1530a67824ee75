// The main window as it opens: its settings, its controls as stored, and the
// state in which every procedure finds it.
#include "app/Form1.h"
#include "app/LayoutBuilder.h"
#include "app/StoredPictures.h"
#include "support/Pixels.h"
#include "support/Texts.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRawFont>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace toolkit;

// Lets a QTest data column hold a whole vector of rows, which
// `aFaultyLayoutStopsTheProgramSayingWhere_data` adds and its test fetches with QFETCH.
Q_DECLARE_METATYPE(std::vector<ControlLayout>)

namespace {

// Builds `rows` in a child process; what it wrote to stderr if it was stopped by
// an abort, or nothing if it went on.
std::optional<QByteArray> buildingAborts(std::span<const ControlLayout> rows)
{
    // The pipe is made before the fork so that both processes hold its ends; if it cannot be made,
    // the result is nullopt and the test reports that the program went on.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    // The rows are built in a child process, so an abort ends only the child and the test run
    // carries on to read what it said.
    const pid_t child = ::fork();
    // In the child, stderr becomes the pipe's write end, so any message the build prints before it
    // aborts reaches the parent.
    if (child == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        // QTest's own handlers would report the abort as this test's crash.
        qInstallMessageHandler(nullptr);
        ::signal(SIGABRT, SIG_DFL);
        // A fresh window and set of members, so only `rows` decide what is built; if building
        // returns, `_exit(0)` ends the child without running exit handlers and the parent sees a
        // plain exit.
        QWidget window;
        Form1Controls members;
        buildControls(window, members, rows);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // The parent closes its own copy of the write end before reading; otherwise the pipe would
    // never reach end of file and the read below would wait forever.
    QByteArray said;
    char buffer[512];
    // Reads until end of file (0) or an error (-1); end of file comes once the child has exited
    // and its write end is gone.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    // Starting at zero means a failed waitpid reads as no signal, so the result is nullopt rather
    // than a false abort.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only an abort counts: a normal exit or death by another signal, such as a segmentation
    // fault, gives nullopt, so a crash is not taken for the expected stop.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT)
        return said;
    return std::nullopt;
}

// A row of a layout under test: a control of 9 x 9 pixels.
ControlLayout row(const char *name, ControlMember member, PictureBox *Form1Controls::*container = nullptr)
{
    // Every row is placed at the origin with the same size, because the faults under test lie only
    // in the order, names, members and containers of the rows.
    return {.name = name, .member = member, .left = 0, .top = 0, .width = 9, .height = 9, .container = container};
}

// Qt names the threads of its pools so; they outlive the work they were started for.
int pooledThreads()
{
    // Each directory under /proc/self/task is one thread of this process, and its comm file holds
    // the thread's name followed by a newline, which `trimmed` removes.
    int pooled = 0;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + u'/' + task + QStringLiteral("/comm"));
        // A file that cannot be opened counts as no pooled thread; the bool adds as 0 or 1.
        pooled += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)";
    }
    return pooled;
}

// The picture as a stretched image shows it: smoothly scaled into `size` at once.
QImage smoothlyScaled(const QImage &picture, QSize size)
{
    // Drawing the whole picture into the whole target scales it in one smooth pass, for example
    // the 39 x 323 banner into a 23 x 147 place.
    QImage scaled(size, QImage::Format_RGB32);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), picture);
    return scaled;
}

// Where the ink of a text differing from `ground` lies within `area` of `shown`.
QRect inkWithin(const QImage &shown, const QRect &area, QRgb ground)
{
    // Each differing pixel is united into the rectangle, so it grows into the bounding box of the
    // ink; alpha is masked off so only the colour is compared, and where no pixel differs the
    // result stays empty.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != (ground & 0xFFFFFFu))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Puts a difference into one line for a failure message: the count of differing pixels and their
// bounding box.
QString describe(const Difference &d)
{
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
        .arg(d.count)
        .arg(d.bounds.x())
        .arg(d.bounds.y())
        .arg(d.bounds.width())
        .arg(d.bounds.height());
}

} // namespace

// Each private slot is a separate test run by QTEST_MAIN; most build their own Form1, show it and
// wait until it is exposed before looking at it.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void showingTheWindowStartsNoPooledThreads()
    {
        // Pictures are copied, not blended by Qt's pooled threads. Every test here
        // shows the window, so none may have started one.
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // `repaint` paints at once instead of queueing an update, so the window has been painted
        // before the threads are counted.
        form.repaint();
        QCOMPARE(pooledThreads(), 0);
    }

    void theWindowIconFollowsTheFirstPainting()
    {
        // What the window is sent, in order: paintings and the stored icon.
        struct Order : QObject {
            QStringList seen;
            // The filter is installed only on the form, so the object is always a widget;
            // returning false lets every event still reach the form.
            bool eventFilter(QObject *object, QEvent *event) override
            {
                const auto *window = static_cast<QWidget *>(object);
                if (event->type() == QEvent::Paint)
                    seen.append(QStringLiteral("paint"));
                else if (event->type() == QEvent::WindowIconChange && !window->windowIcon().availableSizes().isEmpty()
                         && window->windowIcon().availableSizes().first() == QSize(846, 500))
                    seen.append(QStringLiteral("icon"));
                return false;
            }
        } order;
        Form1 form;
        form.installEventFilter(&order);
        form.show();
        // Spins the event loop until the icon has arrived or QTest's timeout runs out.
        QTRY_VERIFY(order.seen.contains(QStringLiteral("icon")));
        // The first event recorded must be a painting, so the icon cannot have come before the
        // window was first painted.
        QCOMPARE(order.seen.first(), QStringLiteral("paint"));
    }

    void windowSettings()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(964, 500));
        // Equal minimum and maximum sizes are what keep the window at 964 x 500.
        QCOMPARE(form.minimumSize(), form.maximumSize()); // not resizable
        QVERIFY(form.windowFlags() & Qt::Tool);
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        // The title is 127 spaces followed by the name, as the test expects it to be stored.
        QCOMPARE(form.windowTitle(), QString(127, u' ') + QStringLiteral("Dravolin"));
        // The stored icon at its own size, as the window system is sent it, once the
        // window has been painted.
        QTRY_COMPARE(form.windowIcon().availableSizes(), QList<QSize>{QSize(846, 500)});
        // Converted to ARGB32 so that the window's icon and the stored picture compare in one
        // format, alpha included.
        QCOMPARE(form.windowIcon().pixmap(QSize(846, 500)).toImage().convertToFormat(QImage::Format_ARGB32),
                 storedPicture("window.ico"));
        QCOMPARE(form.font().pointSizeF(), 8.25);
        QVERIFY(form.font().families().contains(QStringLiteral("Noto Sans Arabic")));
        QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form.Picture().size(), QSize(850, 504));
    }

    void startUpState()
    {
        // The window is not shown here: this is the state the constructor alone leaves for the
        // procedures.
        Form1 form;
        QCOMPARE(form.Label1->Caption(), text(Texts::Chalk));
        QCOMPARE(form.Label2->Caption(), text(Texts::White));
        QCOMPARE(form.Picture2->BackColor(), SysHighlightText);
        QCOMPARE(form.Picture1->MousePointer(), CustomPointer);
        // Picture1 shows the cursor that the hidden Picture13 stores.
        QCOMPARE(form.Picture1->MouseIcon(), form.Picture13->MouseIcon());
        QCOMPARE(form.Command2->Picture(), form.sef->Picture());
        QCOMPARE(form.Picture1->DrawWidth(), 1);
        QCOMPARE(form.Combo1->Text(), text(Texts::SizePrompt));
        QCOMPARE(form.Combo1->currentIndex(), -1);
        // The board shows exactly Picture5's plain board, so nothing has been drawn on it yet.
        QCOMPARE(form.Picture1->Image(), form.Picture5->Picture()); // plain board, nothing drawn
        QCOMPARE(form.Check1->Value(), 0);
        QVERIFY(form.Picture55->Picture().isNull());
        QCOMPARE(form.Picture99->Picture(), form.Picture9->Picture());
        QVERIFY(form.Label3->isHidden());
        QVERIFY(!form.Timer1->Enabled());
        QCOMPARE(form.Timer1->Interval(), 2500);
        QCOMPARE(form.BoardColor, 0x00506A53u);
        // The stored colour agrees with the board's own pixel at (20, 20), as `fromQRgb` converts
        // it.
        QCOMPARE(form.BoardColor, fromQRgb(form.Picture1->Picture().pixel(20, 20)));
        QCOMPARE(form.DrawState, qint16(0));
        QCOMPARE(form.CommonDialog1->FileName(), QStringLiteral("*.bmp"));
    }

    void storedTextsAreTheProceduresLetters()
    {
        Form1 form;
        QCOMPARE(form.Button2->text(), text(Texts::Save));
        QCOMPARE(form.Button1->text(), text(Texts::ClearBoard));
        QCOMPARE(form.Check1->text(), text(Texts::Lined));
        QCOMPARE(form.Label3->Caption(), text(Texts::PleaseWait));
        // The four sizes, in the order the size box must list them.
        const QStringList items{text(Texts::Small), text(Texts::Medium), text(Texts::Big), text(Texts::VeryBig)};
        QStringList stored;
        for (int i = 0; i < form.Combo1->count(); ++i)
            stored << form.Combo1->itemText(i);
        QCOMPARE(stored, items);
        // Arabic yeh and keheh, as the comparisons expect; never Farsi yeh.
        QCOMPARE(text(Texts::White), QString::fromUtf16(u"\u0633\u0641\u064A\u062F"));
        QCOMPARE(text(Texts::Eraser), QString::fromUtf16(u"\u062A\u062E\u062A\u0647 \u067E\u0627\u06A9 \u06A9\u0646"));
        QCOMPARE(text(Texts::VeryBig), QString::fromUtf16(u"\u062E\u064A\u0644\u064A \u0628\u0632\u0631\u06AF"));
        // None of the listed texts contains U+06CC; each offending text is printed on failure.
        for (const QString &s : items + QStringList{text(Texts::White), text(Texts::Pink), text(Texts::Blue)})
            QVERIFY2(!s.contains(QChar(0x06CC)), qPrintable(s));
    }

    void everyLetterShownIsInTheFontItIsDrawnWith()
    {
        // Fonts are not merged, so a letter missing from the control's font would
        // show as a box.
        Form1 form;
        const QList<QPair<const QWidget *, QString>> shown{
            {form.Label1, text(Texts::Chalk)},       {form.Label1, text(Texts::Eraser)},
            {form.Label2, text(Texts::White)},       {form.Label2, text(Texts::Yellow)},
            {form.Label2, text(Texts::Pink)},        {form.Label2, text(Texts::Blue)},
            {form.Label3, text(Texts::Saved)},       {form.Check1, text(Texts::Lined)},
            {form.Button1, text(Texts::ClearBoard)}, {form.Button2, text(Texts::Save)},
            {form.Combo1, text(Texts::SizePrompt)},  {form.Combo1, text(Texts::Small)},
            {form.Combo1, text(Texts::Medium)},      {form.Combo1, text(Texts::Big)},
            {form.Combo1, text(Texts::VeryBig)},
        };
        for (const auto &[control, letters] : shown) {
            // The raw font is the one Qt resolves for the control's own font, so the check fails
            // if Qt would have to fall back to another font for a letter.
            const QRawFont font = QRawFont::fromFont(control->font());
            QVERIFY(font.isValid());
            // `toUcs4` yields whole code points, and a failure prints one as four hex digits, such
            // as U+0633, with the resolved family.
            for (const uint letter : letters.toUcs4())
                QVERIFY2(
                    letter == u' ' || font.supportsCharacter(letter),
                    qPrintable(QStringLiteral("U+%1 in %2").arg(letter, 4, 16, QChar(u'0')).arg(font.familyName())));
        }
    }

    // The stored places as the window shows them. The places of the size box, the
    // buttons and the check box are where the end-to-end tests click them.
    void eachPictureShowsWholeAtItsPlace_data()
    {
        // Each row gives a place in window coordinates, the stored picture expected there, and
        // whether the window stretches it to fit.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("stretched");
        QTest::addRow("board") << QRect(24, 24, 802, 421) << "board_plain.bmp" << false;
        QTest::addRow("blue swatch") << QRect(860, 144, 20, 20) << "swatch_blue.bmp" << false;
        QTest::addRow("yellow swatch") << QRect(883, 144, 20, 20) << "swatch_yellow.bmp" << false;
        QTest::addRow("pink swatch") << QRect(906, 144, 20, 20) << "swatch_pink.bmp" << false;
        QTest::addRow("white swatch") << QRect(929, 144, 20, 20) << "swatch_white.bmp" << false;
        // The 39 x 323 banner shows in 23 x 147 places, so it is compared after smooth scaling;
        // the other pictures must match their place's size as stored.
        QTest::addRow("left banner") << QRect(856, 344, 23, 147) << "banner.bmp" << true;
        QTest::addRow("right banner") << QRect(920, 344, 23, 147) << "banner.bmp" << true;
    }
    void eachPictureShowsWholeAtItsPlace()
    {
        QFETCH(QRect, place);
        QFETCH(QString, picture);
        QFETCH(bool, stretched);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage stored = storedPicture(qPrintable(picture));
        const QImage expected = stretched ? smoothlyScaled(stored, place.size()) : stored;
        // Makes sure each unstretched picture is exactly the size of its place, for example a
        // swatch at 20 x 20.
        QCOMPARE(expected.size(), place.size());
        // Only the place itself is rendered, so any difference lies within it.
        const QImage shown = form.grab(place).toImage();
        const Difference d = difference(shown, expected);
        QVERIFY2(d.count == 0, qPrintable(describe(d)));
    }

    void theFrameAndTheTitleShowAroundWhatLiesOnThem()
    {
        // Whatever a hidden store showed over them would differ here too.
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shown = form.grab().toImage();
        // Each stored picture lies at `place` in the window, and `above` is the window rectangle
        // of the control drawn over it.
        const struct {
            const char *picture;
            QPoint place;
            QRect above; // what lies on top of it, in the window
        } underneath[] = {
            {"frame.bmp", {0, 0}, {24, 24, 802, 421}},
            {"title.bmp", {885, 360}, {920, 344, 23, 147}},
        };
        for (const auto &[name, place, above] : underneath) {
            // Both sides are brought to RGB32 so that alpha plays no part in the comparison.
            QImage expected = storedPicture(name).convertToFormat(QImage::Format_RGB32);
            QImage actual = shown.copy(QRect(place, expected.size())).convertToFormat(QImage::Format_RGB32);
            // The frame reaches below the window's bottom edge; that part never shows.
            const QRect seen = QRect(place, expected.size()) & shown.rect();
            // Both images are cropped to the visible part, then the covering control is painted
            // black on both, in picture coordinates: for the title at (885, 360) the banner at
            // (920, 344, 23, 147) covers its columns 35 to 37.
            for (QImage *image : {&expected, &actual}) {
                *image = image->copy(QRect(QPoint(0, 0), seen.size()));
                QPainter(image).fillRect(above.translated(-place), Qt::black);
            }
            const Difference d = difference(actual, expected);
            QVERIFY2(d.count == 0, qPrintable(QStringLiteral("%1: ").arg(QLatin1String(name)) + describe(d)));
        }
    }

    void theToolAndColourNamesShowCentredAtTheirPlaces_data()
    {
        QTest::addColumn<QRect>("place");
        // `place` is where the name must show; `between` is the stretch of window ground around
        // it, where ink is sought.
        QTest::addColumn<QRect>("between"); // the free panel around the place
        QTest::addRow("tool name") << QRect(872, 96, 65, 17) << QRect(850, 82, 114, 62);
        QTest::addRow("colour name") << QRect(872, 168, 65, 17) << QRect(850, 165, 114, 27);
    }
    void theToolAndColourNamesShowCentredAtTheirPlaces()
    {
        QFETCH(QRect, place);
        QFETCH(QRect, between);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shown = form.grab().toImage();
        // Any pixel in the panel that differs from the window's ground colour counts as ink of the
        // name.
        const QRect ink = inkWithin(shown, between, form.palette().color(QPalette::Window).rgb());
        QVERIFY(!ink.isEmpty());
        QVERIFY2(place.contains(ink),
                 qPrintable(QStringLiteral("ink at (%1, %2) %3 x %4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // Centred means the free margins on the left and right differ by at most two pixels: ink
        // from x = 880 to 930 in a place from 872 to 936 leaves 8 and 6, which passes.
        QVERIFY(std::abs((ink.left() - place.left()) - (place.right() - ink.right())) <= 2);
    }

    void theStoredRowsFillEveryControl()
    {
        Form1 form;
        // Controls may lie directly on the window or inside Picture1 or Picture14, so children of
        // all three are gathered.
        const QList<QObject *> named = form.findChildren<QObject *>(Qt::FindDirectChildrenOnly)
            + form.Picture1->children() + form.Picture14->children();
        for (const ControlLayout &row : storedControls()) {
            // `row.member` is a variant of pointers to members; whichever one it holds, the
            // visited lambda reads that member from the form as a QObject pointer, which is null
            // if nothing filled it.
            const QObject *control = std::visit([&](auto member) -> QObject * { return form.*member; }, row.member);
            QVERIFY2(control, row.name);
            QCOMPARE(control->objectName(), QLatin1String(row.name));
            // The list holds non-const pointers, so the pointer is cast to look it up.
            QVERIFY(named.contains(const_cast<QObject *>(control)));
        }
    }

    void aFaultyLayoutStopsTheProgramSayingWhere_data()
    {
        // Each row gives a faulty layout and the text the abort message must contain.
        QTest::addColumn<std::vector<ControlLayout>>("rows");
        QTest::addColumn<QByteArray>("message");
        QTest::addRow("container stored after its control")
            << std::vector{row("Image4", &Form1Controls::Image4, &Form1Controls::Picture14),
                           row("Picture14", &Form1Controls::Picture14)}
            << QByteArray("Image4 lies in a container stored after it");
        QTest::addRow("one member filled twice")
            << std::vector{row("Label1", &Form1Controls::Label1), row("Label2", &Form1Controls::Label1)}
            << QByteArray("Label2 fills a member that another row has filled");
        QTest::addRow("row without a name")
            << std::vector{row(nullptr, &Form1Controls::Label1)} << QByteArray("a row names no control");
    }
    void aFaultyLayoutStopsTheProgramSayingWhere()
    {
        QFETCH(std::vector<ControlLayout>, rows);
        QFETCH(QByteArray, message);
        // Empty means the build did not abort, which fails the test.
        const std::optional<QByteArray> said = buildingAborts(rows);
        QVERIFY2(said, "the program went on");
        // On failure the child's whole stderr is printed.
        QVERIFY2(said->contains(message), said->constData());
    }

    void stackingAndHiddenStores()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The board lies above the frame, the right banner above the title's
        // white edge, and no hidden store ever shows.
        QCOMPARE(form.childAt(30, 30), form.Picture1);
        QCOMPARE(form.childAt(5, 5), form.Picture7);
        QCOMPARE(form.childAt(921, 400), form.Image2);
        QCOMPARE(form.childAt(900, 400), form.Image3);
        // Picture99 is stored at this point under the board but is hidden, so the board is found
        // here.
        QCOMPARE(form.childAt(440, 280), form.Picture1); // where Picture99 is stored
        for (QWidget *w : {static_cast<QWidget *>(form.Picture2), static_cast<QWidget *>(form.Picture13),
                           static_cast<QWidget *>(form.Picture14), static_cast<QWidget *>(form.Picture55)})
            QVERIFY(!w->isVisible());
        // Hidden boxes smaller than their picture keep it whole.
        QCOMPARE(form.Picture9->Picture().size(), QSize(802, 421));
        QCOMPARE(form.Picture99->Picture().size(), QSize(802, 421));
    }

    void storedSystemColoursFollowAPaletteChange()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPalette original = QApplication::palette();
        // The guard restores the application's palette when the function returns, including the
        // early return of a failed QCOMPARE, so later tests see the original colours.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
        QPalette scheme = original;
        // Each colour is distinct from the others and from black, so each can be told apart in the
        // grabbed image.
        const QColor highlightText(0x20, 0x60, 0xA0), base(0xFF, 0xE0, 0xC0), text(0xC0, 0, 0), buttonText(0, 0xA0, 0);
        scheme.setColor(QPalette::HighlightedText, highlightText); // the window's back colour
        scheme.setColor(QPalette::Base, base); // Check1's back colour
        scheme.setColor(QPalette::Text, text); // Check1's text
        scheme.setColor(QPalette::ButtonText, buttonText); // not the buttons': theirs is RGB black
        QApplication::setPalette(scheme);
        // Qt hands the widgets a new application palette through the event queue.
        QTRY_COMPARE(form.palette().color(QPalette::HighlightedText), highlightText);

        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.pixel(955, 490), highlightText.rgb()); // the panel's ground
        const QRect check = form.Check1->geometry();
        // One pixel below the check box's top-right corner lies its ground, which must now show
        // the new Base colour.
        QCOMPARE(shown.pixel(check.topRight() + QPoint(0, 1)), base.rgb());
        QVERIFY(showsColour(shown, check, text.rgb()));
        // The old black text must be gone, so the check box repainted with the new Text colour.
        QVERIFY(!showsColour(shown, check, qRgb(0, 0, 0))); // the text as it was
        // The buttons keep black text and ignore the palette's ButtonText.
        for (const PushButton *button : {form.Button1, form.Button2}) {
            QVERIFY(showsColour(shown, button->geometry(), qRgb(0, 0, 0)));
            QVERIFY(!showsColour(shown, button->geometry(), buttonText.rgb()));
        }
    }

    void clicksOnTheFrameTitleAndLabelsChangeNothing()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage board = form.Picture1->Image();
        // Clicks the frame, the title, the tool and colour names, and the panel ground, in window
        // coordinates.
        for (QPoint at : {QPoint(5, 5), QPoint(900, 400), QPoint(900, 100), QPoint(900, 175), QPoint(955, 480)})
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
        // None of these clicks may draw on the board or change the captions, the back colour or
        // the drawing state.
        QCOMPARE(form.Picture1->Image(), board);
        QCOMPARE(form.Label1->Caption(), text(Texts::Chalk));
        QCOMPARE(form.Label2->Caption(), text(Texts::White));
        QCOMPARE(form.Picture2->BackColor(), SysHighlightText);
        QCOMPARE(form.DrawState, qint16(0));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
