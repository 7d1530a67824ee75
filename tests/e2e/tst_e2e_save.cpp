// Saving through the real windows: the save button, Qt's file dialog, where Enter
// on the preset "*.bmp" saves nothing and a Persian file name typed into it is
// saved, the waiting message, the file on disk and the notice that comes and goes;
// the same road on a GNOME desktop; typed folders, quotes and the folder of the
// last save; and no folder watched once the dialog is hidden.
#include "DravolinSession.h"
#include "support/FolderTree.h"
#include "support/SaveWatches.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Pictures = QStringLiteral(DRAVOLIN_PICTURES);

constexpr QRect SaveButton{864, 272, 89, 41};
// The notice label's place, above the side images that reach into its last rows.
constexpr QRect Notice{872, 320, 73, 24};
constexpr QRgb PanelGround = 0xFFFFFF;

// Some pixel of the notice's place differs from the panel's white ground.
bool noticeShows(const QImage &screen, QPoint window)
{
    const QRect r = Notice.translated(window);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFFu) != PanelGround)
                return true;
    return false;
}

// The save dialog is larger than any message box.
bool isDialog(QRect window) { return window.width() >= 400 && window.height() >= 250; }
bool isMessageBox(QRect window) { return !isDialog(window); }

constexpr qint64 PictureBytes = 1270054;

} // namespace

class TestEndToEndSave : public DravolinSession {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString startFolder;

    // Waits until the program shows one window besides its main one, and that one
    // is what `is` expects; its place on the screen, or nothing. A window that goes
    // while xdotool looks at it fails that one look only.
    std::optional<QRect> waitForOneOtherWindow(const std::function<bool(QRect)> &is)
    {
        std::optional<QRect> found;
        const bool shown = QTest::qWaitFor(
            [&] {
                const std::optional<QList<QRect>> windows = x->waitForOtherWindows(1, 0);
                if (windows && is(windows->first()))
                    found = windows->first();
                return found.has_value();
            },
            10000);
        if (!shown)
            x->fail(QStringLiteral("the window waited for did not show"));
        return found;
    }

    // Waits until the program shows its main window alone.
    [[nodiscard]] bool waitForMainWindowAlone()
    {
        return QTest::qWaitFor([&] { return x->waitForOtherWindows(0, 0).has_value(); }, 10000)
            || x->fail(QStringLiteral("a window besides the main one stayed"));
    }

    // Clicks the save button of the window whose client area starts at `window`
    // and waits for the dialog.
    [[nodiscard]] bool openTheDialog(QPoint window)
    {
        return x->click(window + SaveButton.center()) && waitForOneOtherWindow(isDialog)
            && x->waitForFocusOnOtherWindow() && !x->settledScreenshot().isNull();
    }

    // Replaces the dialog's name with `name` and presses Enter; once the waiting
    // message shows, closes it and waits until the file at `path` is written.
    [[nodiscard]] bool saveAs(const QString &name, const QString &path)
    {
        if (!x->key(QStringLiteral("ctrl+a")) || !x->type(name, 60) || !x->key(QStringLiteral("Return"))
            || !waitForOneOtherWindow(isMessageBox) || !x->key(QStringLiteral("Return")) || !waitForMainWindowAlone())
            return false;
        if (!QTest::qWaitFor([&] { return QFileInfo(path).size() == PictureBytes; }, 10000))
            return x->fail(QStringLiteral("nothing saved at ") + path);
        return true;
    }

    // Types `name` into the dialog and presses Enter, with the dialog staying open.
    [[nodiscard]] bool enter(const QString &name)
    {
        return x->key(QStringLiteral("ctrl+a")) && x->type(name, 60) && x->key(QStringLiteral("Return"))
            && !x->settledScreenshot().isNull() && waitForOneOtherWindow(isDialog);
    }

private slots:
    void initTestCase() { startFolder = QDir::currentPath(); }

    // The program runs in an empty folder of its own, where the dialog first
    // opens; the program ends before the folder goes.
    void init()
    {
        DravolinSession::init();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir::setCurrent(dir->path()));
    }
    void cleanup()
    {
        DravolinSession::cleanup();
        QDir::setCurrent(startFolder);
        dir.reset();
    }

    void saveThroughTheDialogToAPersianName()
    {
        const QString path
            = dir->filePath(QString::fromUtf16(u"\u062A\u062E\u062A\u0647 \u06A9\u0644\u0627\u0633.bmp"));
        SESSION_OK(launchDravolin());
        const QRect window = x->windowGeometry();
        const QPoint board = window.topLeft() + BoardPlace;

        // A chalk stroke to find in the file.
        SESSION_OK(x->drag({board + QPoint(100, 100), board + QPoint(300, 100), board + QPoint(300, 200)}, 5));
        SESSION_OK(x->moveTo(parking()));
        const QImage drawn = x->settledScreenshot();
        QVERIFY(!drawn.isNull());
        QVERIFY(!noticeShows(drawn, window.topLeft()));

        // The save button opens the dialog.
        SESSION_OK(openTheDialog(window.topLeft()));
        const std::optional<QList<QRect>> dialogWindow = x->waitForOtherWindows(1);
        QVERIFY2(dialogWindow, qPrintable(x->errorString()));

        // Enter on the preset "*.bmp" as it stands: a filter, no file; no message
        // takes the dialog's place. The program reads the keys in turn, so the name
        // typed next reaches this dialog only if it stayed.
        SESSION_OK(x->key(QStringLiteral("Return")));
        QVERIFY(!x->settledScreenshot().isNull());
        const std::optional<QList<QRect>> afterEnter = x->waitForOtherWindows(1);
        QVERIFY2(afterEnter, qPrintable(x->errorString()));
        QCOMPARE(*afterEnter, *dialogWindow);
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // Replace the stored "*.bmp" with the Persian name and accept.
        SESSION_OK(x->key(QStringLiteral("ctrl+a")));
        // The Persian letters slowly: xdotool maps each on a spare key for a moment
        // after its key is pressed, and a program slowed down by the sanitizers may
        // read the map only once it has changed back, and lose the letter.
        SESSION_OK(x->type(dir->path() + u'/', 60));
        SESSION_OK(x->type(QFileInfo(path).fileName(), 300));
        SESSION_OK(x->key(QStringLiteral("Return")));

        // The waiting message: nothing is written until it is closed.
        SESSION_OK(waitForOneOtherWindow(isMessageBox));
        QVERIFY(!x->settledScreenshot().isNull());
        QVERIFY2(!QFileInfo::exists(path), "written before the waiting message was closed");
        QElapsedTimer sinceClosed;
        sinceClosed.start();
        SESSION_OK(x->key(QStringLiteral("Return")));

        // The notice shows once the file is written, and goes 2.5 s after it came.
        const QImage noticed = x->waitForScreen([&](const QImage &s) { return noticeShows(s, window.topLeft()); });
        QVERIFY2(!noticed.isNull(), "the notice did not show");
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
        const QImage gone = x->waitForScreen([&](const QImage &s) { return !noticeShows(s, window.topLeft()); }, 15000);
        QVERIFY2(!gone.isNull(), "the notice stayed");
        // The timer starts only after the box is closed, and Qt's coarse timer ticks
        // at most 5% early, so the notice cannot be gone sooner, however busy the
        // machine; how much later is the machine's.
        const qint64 stood = sinceClosed.elapsed();
        QVERIFY2(stood >= 2375, qPrintable(QStringLiteral("the notice went %1 ms after the box closed").arg(stood)));
        SESSION_OK(x->programRunning());

        // The file: a 24-bit BMP of 846 x 500, the board in its frame.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 1270054);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(bytes[28])), 24);
        const QImage saved = QImage::fromData(bytes, "BMP");
        QCOMPARE(saved.size(), QSize(846, 500));
        const QImage background(Pictures + QStringLiteral("/background.bmp"), "BMP");
        const QImage plain(Pictures + QStringLiteral("/board_plain.bmp"), "BMP");
        for (QPoint p : {QPoint(3, 3), QPoint(845, 499), QPoint(840, 10), QPoint(400, 480)})
            QCOMPARE(saved.pixel(p), background.pixel(p));
        QCOMPARE(saved.pixel(24 + 20, 24 + 20), plain.pixel(20, 20));
        for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(300, 100), QPoint(300, 150), QPoint(300, 200)})
            QCOMPARE(saved.pixel(BoardPlace + p) & 0xFFFFFFu, 0xFFFFFFu);
        // What the screen shows of the board is what was saved.
        for (QPoint p : {QPoint(0, 0), QPoint(150, 100), QPoint(801, 420), QPoint(500, 300)})
            QCOMPARE(saved.pixel(BoardPlace + p) & 0xFFFFFFu, drawn.pixel(board + p) & 0xFFFFFFu);
    }

    // On a GNOME desktop Qt's platform theme would hand the dialog to GTK. The
    // program keeps its own: Enter on the preset filters, a name typed over it is
    // saved, and the program answers afterwards.
    void onAGnomeDesktopTheSaveKeepsItsDialogAndTheProgramAnswers()
    {
        SESSION_OK(x->startWindowManager());
        QProcessEnvironment gnome;
        gnome.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        SESSION_OK(launchDravolin(gnome));
        const std::optional<QRect> client = x->clientGeometry();
        QVERIFY2(client, qPrintable(x->errorString()));

        // The preset typed again, for a desktop's dialog may set its own only once shown.
        SESSION_OK(openTheDialog(client->topLeft()));
        SESSION_OK(x->key(QStringLiteral("ctrl+a")));
        SESSION_OK(x->type(QStringLiteral("*.bmp"), 60));
        SESSION_OK(x->key(QStringLiteral("Return")));
        QVERIFY(!x->settledScreenshot().isNull());
        SESSION_OK(waitForOneOtherWindow(isDialog));
        SESSION_OK(x->type(QStringLiteral("board"), 60));
        SESSION_OK(x->key(QStringLiteral("Return")));
        SESSION_OK(waitForOneOtherWindow(isMessageBox));
        SESSION_OK(x->key(QStringLiteral("Return")));
        SESSION_OK(waitForMainWindowAlone());
        QVERIFY(QTest::qWaitFor(
            [&] { return QFileInfo(dir->filePath(QStringLiteral("board.bmp"))).size() == PictureBytes; }, 10000));

        // The save button opens the dialog again, and Escape closes it.
        SESSION_OK(openTheDialog(client->topLeft()));
        SESSION_OK(x->key(QStringLiteral("Escape")));
        SESSION_OK(waitForMainWindowAlone());
        SESSION_OK(x->programRunning());
        QCOMPARE(treeOf(dir->path()), QStringList{QStringLiteral("board.bmp")});
    }

    // A typed name is read in the folder the dialog shows, not in the program's
    // working folder, and whole, double quotes included; each opening shows the
    // folder of the last save; once hidden, the dialog watches no folder.
    void typedNamesAreReadInTheFolderShown()
    {
        QTemporaryDir elsewhere;
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("x/inner")));
        const QString inner = elsewhere.filePath(QStringLiteral("x/inner"));
        SESSION_OK(launchDravolin());
        const QPoint window = x->windowGeometry().topLeft();
        const qint64 program = x->programId();
        QCOMPARE(inotifyWatches(program), 0);

        SESSION_OK(openTheDialog(window));
        QVERIFY(inotifyWatches(program) > 0); // the listing follows the folder shown
        SESSION_OK(enter(elsewhere.filePath(QStringLiteral("x"))));
        SESSION_OK(enter(QStringLiteral("inner")));
        QCOMPARE(treeOf(elsewhere.path()), (QStringList{"x", "x/inner"}));
        SESSION_OK(saveAs(QStringLiteral("board"), inner + QStringLiteral("/board.bmp")));
        QCOMPARE(inotifyWatches(program), 0);

        SESSION_OK(openTheDialog(window));
        SESSION_OK(saveAs(QStringLiteral(R"(say "hi" now)"), inner + QStringLiteral(R"(/say "hi" now.bmp)")));
        QCOMPARE(inotifyWatches(program), 0);
        QCOMPARE(treeOf(elsewhere.path()),
                 (QStringList{"x", "x/inner", "x/inner/board.bmp", R"(x/inner/say "hi" now.bmp)"}));
        QCOMPARE(treeOf(dir->path()), QStringList());
        SESSION_OK(x->programRunning());
    }
};

QTEST_MAIN(TestEndToEndSave)
#include "tst_e2e_save.moc"
