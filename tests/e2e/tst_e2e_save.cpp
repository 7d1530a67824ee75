// Saving through the real windows: the save button, Qt's file dialog, where Enter
// on the preset "*.bmp" saves nothing and a Persian file name typed into it is
// saved, the waiting message, the file on disk and the notice that comes and goes.
#include "DravolinSession.h"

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

bool sameAsBefore(const QImage &before, const QImage &now) { return before == now; }

} // namespace

class TestEndToEndSave : public DravolinSession {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString startFolder;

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
        SESSION_OK(x->click(window.topLeft() + SaveButton.center()));
        const QImage dialog = x->waitForScreen([&](const QImage &s) { return !sameAsBefore(drawn, s); });
        QVERIFY2(!dialog.isNull(), "the save dialog did not open");
        const std::optional<QList<QRect>> dialogWindow = x->waitForOtherWindows(1);
        QVERIFY2(dialogWindow, qPrintable(x->errorString()));

        // Enter on the preset "*.bmp" as it stands: a filter, no file; no message
        // takes the dialog's place.
        QTest::qWait(300);
        SESSION_OK(x->key(QStringLiteral("Return")));
        QTest::qWait(1000);
        const std::optional<QList<QRect>> afterEnter = x->waitForOtherWindows(1);
        QVERIFY2(afterEnter, qPrintable(x->errorString()));
        QCOMPARE(*afterEnter, *dialogWindow);
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        const QImage dialogShown = x->settledScreenshot();

        // Replace the stored "*.bmp" with the Persian name and accept.
        SESSION_OK(x->key(QStringLiteral("ctrl+a")));
        SESSION_OK(x->type(path, 60));
        SESSION_OK(x->key(QStringLiteral("Return")));

        // The waiting message: nothing is written until it is closed.
        const QImage waiting = x->waitForScreen([&](const QImage &s) { return !sameAsBefore(dialogShown, s); });
        QVERIFY2(!waiting.isNull(), "the dialog did not close");
        QTest::qWait(300);
        x->settledScreenshot();
        QVERIFY2(!QFileInfo::exists(path), "written before the waiting message was closed");
        SESSION_OK(x->key(QStringLiteral("Return")));

        // The notice shows once the file is written, and goes about 2.5 s later.
        const QImage noticed = x->waitForScreen([&](const QImage &s) { return noticeShows(s, window.topLeft()); });
        QVERIFY2(!noticed.isNull(), "the notice did not show");
        QElapsedTimer shown;
        shown.start();
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
        const QImage gone = x->waitForScreen([&](const QImage &s) { return !noticeShows(s, window.topLeft()); }, 6000);
        QVERIFY2(!gone.isNull(), "the notice stayed");
        const qint64 stood = shown.elapsed();
        QVERIFY2(stood > 2000 && stood < 3500, qPrintable(QStringLiteral("the notice stood %1 ms").arg(stood)));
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
};

QTEST_MAIN(TestEndToEndSave)
#include "tst_e2e_save.moc"
