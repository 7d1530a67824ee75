// The save button, pressed with a real click: the dialog's answer decides whether
// anything is saved, a saved picture shows the notice until Timer1's tick, and
// every failure ends in the one error message with nothing lost.
#include "save/Form2.h"
#include "support/BmpFile.h"
#include "support/SaveTest.h"
#include "support/Texts.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace toolkit;

namespace {

const QString NoFile = QStringLiteral("*.bmp");
const QByteArray EarlierPicture = QByteArrayLiteral("BM an earlier picture, to be kept");

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a nested event loop, as an open modal box does, until Timer1 ticks.
bool waitForTick(Timer *timer)
{
    QEventLoop loop;
    QObject::connect(timer, &Timer::Tick, &loop, [&loop] { loop.exit(0); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

// A name of `bytes` bytes in UTF-8, ending in ".bmp": long names leave no room
// for the few letters a temporary name beside the file adds.
QString nameOfBytes(int bytes, char16_t letter = u'a')
{
    const int letterBytes = int(QString(QChar(letter)).toUtf8().size());
    return QString((bytes - 4) / letterBytes, QChar(letter)) + QStringLiteral(".bmp");
}

// Who owns a file and what it allows, which a save in place keeps.
struct FileOwnership {
    uid_t user = 0;
    gid_t group = 0;
    mode_t mode = 0;
    bool operator==(const FileOwnership &) const = default;

    static FileOwnership of(const QString &path)
    {
        struct stat s { };
        if (::stat(QFile::encodeName(path).constData(), &s) != 0)
            return {};
        return {s.st_uid, s.st_gid, s.st_mode};
    }
};

char *toString(const FileOwnership &o)
{
    const QByteArray text
        = QByteArray::number(o.user) + ':' + QByteArray::number(o.group) + ' ' + QByteArray::number(o.mode, 8);
    return qstrdup(text.constData());
}

// The owner a file gets to tell it from one made by this process: "nobody".
constexpr uid_t SomeoneElse = 65534;

// Places where the save cannot write.
enum class Trouble {
    MissingFolder,
    FolderUnderProc,
    ReadOnlyMount,
    NamesAFolder,
    NameTooLong,
    DiskFull,
    DiskFullInPlace
};

} // namespace

class TestSave : public SaveTest {
    Q_OBJECT

    QStringList mounted;

    bool noticeShown() const { return form->Label3->isVisible(); }

    // A small tmpfs at `folder`; false where this process may not mount.
    bool mountTmpfs(const QString &folder, const char *options)
    {
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray where = QFile::encodeName(folder);
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, options) != 0)
            return false;
        mounted.append(folder);
        return true;
    }

    bool remountReadOnly(const QString &folder)
    {
        const QByteArray where = QFile::encodeName(folder);
        return ::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    void expectSavedPicture(const QString &path)
    {
        QCOMPARE(fakes->messages, QStringList{text(Texts::WaitForSave)});
        QCOMPARE(BmpFile::read(path).pixels().size(), QSize(846, 500));
        QVERIFY(noticeShown());
        QVERIFY(form->Timer1->Enabled());
        QCOMPARE(form->Label3->Caption(), text(Texts::Saved));
        QCOMPARE(form->CommonDialog1->FileName(), NoFile);
    }

private slots:
    void init()
    {
        SaveTest::init();
        mouse->stroke({{100, 100}, {300, 200}});
    }
    void cleanup()
    {
        // The mounts lie in the folder, which can only go once they have.
        for (const QString &folder : std::as_const(mounted))
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        mounted.clear();
        SaveTest::cleanup();
    }

    void aSuccessfulSaveShowsTheNoticeUntilTheTick()
    {
        QSignalSpy ticks(form->Timer1, &Timer::Tick);
        const QImage board = form->Picture1->Image();
        const QString path = pathOf(QStringLiteral("board.bmp"));
        bool writtenBeforeTheWaitClosed = true;
        fakes->whileMessageOpen = [&](const QString &) { writtenBeforeTheWaitClosed = QFile::exists(path); };
        pressSave(path);

        QCOMPARE(fakes->dialogsShown.size(), 1);
        const CommonDialog::Settings &shown = fakes->dialogsShown.first();
        QCOMPARE(shown.DialogTitle, text(Texts::SaveDialogTitle));
        QCOMPARE(shown.FileName, NoFile);
        QCOMPARE(shown.Filter, NoFile);
        QCOMPARE(shown.DefaultExt, QStringLiteral("bmp"));
        QVERIFY(!writtenBeforeTheWaitClosed);
        expectSavedPicture(path);
        QCOMPARE(form->Timer1->Interval(), 2500);
        QCOMPARE(form->Picture1->Image(), board);

        QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->Enabled(), 10000);
        QVERIFY(!noticeShown());
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(form->Label3->Caption(), text(Texts::Saved));

        pressSave(std::nullopt);
        QCOMPARE(fakes->dialogsShown.size(), 2);
        QCOMPARE(fakes->dialogsShown.last().FileName, NoFile);
    }

    // The real dialog returns an absolute path, or nothing on a cancel; it stays
    // open on an empty name. A name with wildcards is a filter, never a file.
    void noFileChosenSavesNothingAndSaysNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addRow("cancelled") << std::optional<QString>();
        QTest::addRow("the preset *.bmp accepted") << std::optional<QString>(NoFile);
        QTest::addRow("capitals") << std::optional<QString>(QStringLiteral("*.BMP"));
        QTest::addRow("spaces around") << std::optional<QString>(QStringLiteral(" *.bmp "));
        QTest::addRow("another filter") << std::optional<QString>(QStringLiteral("*.png"));
        QTest::addRow("one-letter wildcard") << std::optional<QString>(QStringLiteral("board?.bmp"));
    }
    void noFileChosenSavesNothingAndSaysNothing()
    {
        QFETCH(std::optional<QString>, name);
        const std::optional<QString> answer = name ? std::optional(pathOf(*name)) : std::nullopt;
        for (int press = 0; press < 2; ++press) {
            pressSave(answer);
            QCOMPARE(fakes->dialogsShown.size(), press + 1);
            QCOMPARE(fakes->dialogsShown.last().FileName, NoFile);
            QCOMPARE(fakes->messages, QStringList());
            QCOMPARE(form->CommonDialog1->FileName(), NoFile);
        }
        QCOMPARE(entriesOf(dir->path()), QStringList());
        QCOMPARE(form->findChildren<Form2 *>().size(), 0); // nothing was composed
        QVERIFY(!noticeShown());
        QVERIFY(!form->Timer1->Enabled());
    }

    void everyOtherNameIsSavedExactlyAsGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("plain name") << QStringLiteral("board.bmp");
        QTest::addRow("another extension") << QStringLiteral("board.png");
        QTest::addRow("brackets and spaces") << QStringLiteral(" [board] .bmp");
    }
    void everyOtherNameIsSavedExactlyAsGiven()
    {
        QFETCH(QString, name);
        pressSave(pathOf(name));
        expectSavedPicture(pathOf(name));
        QCOMPARE(entriesOf(dir->path()), QStringList{name});
    }

    void pathsWithLettersBeyondAsciiAreSaved_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addRow("Persian") << text(Texts::Lined) << text(Texts::Chalk) + QStringLiteral(".bmp");
        QTest::addRow("accented Latin") << QStringLiteral(u"caf\u00E9") << QStringLiteral(u"tableau \u00E0 craie.bmp");
        QTest::addRow("beyond the BMP plane") << QStringLiteral(u"\U0001F58D") << QStringLiteral(u"\U0001F58D.bmp");
    }
    void pathsWithLettersBeyondAsciiAreSaved()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QVERIFY(QDir(dir->path()).mkdir(folder));
        const QString path = dir->filePath(folder + u'/' + name);
        pressSave(path);
        expectSavedPicture(path);
        QCOMPARE(entriesOf(dir->filePath(folder)), QStringList{name});
    }

    void aSaveReplacesAnEarlierFileWhole()
    {
        const QString path = pathOf(QStringLiteral("board.bmp"));
        QVERIFY(writeFile(path, QByteArray(2'000'000, 'x'))); // larger than a saved picture
        pressSave(path);
        expectSavedPicture(path);
        QCOMPARE(QFileInfo(path).size(), 1270054);
    }

    // A replacement file made beside an earlier one takes, just before it swaps
    // in, a name a few bytes longer than these, which the file system refuses; so
    // the save writes the earlier file itself, whole, keeping its owner and
    // permissions. A new file takes its own name at once.
    void aFileWithANameTooLongForATemporaryOneIsSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("earlierSize"); // -1: no earlier file
        QTest::addRow("249 bytes, smaller earlier file") << nameOfBytes(249) << qint64(EarlierPicture.size());
        QTest::addRow("255 bytes, larger earlier file") << nameOfBytes(NAME_MAX) << qint64(2'000'000);
        QTest::addRow("254 bytes of Persian letters") << nameOfBytes(NAME_MAX, u'\u062A') << qint64(1270054);
        QTest::addRow("255 bytes, new file") << nameOfBytes(NAME_MAX) << qint64(-1);
    }
    void aFileWithANameTooLongForATemporaryOneIsSaved()
    {
        QFETCH(QString, name);
        QFETCH(qint64, earlierSize);
        const QString path = pathOf(name);
        FileOwnership before;
        if (earlierSize >= 0) {
            QVERIFY(writeFile(path, QByteArray(earlierSize, 'x')));
            const QByteArray file = QFile::encodeName(path);
            if (::geteuid() == 0) // another owner, which a replacing file could not keep
                QCOMPARE(::chown(file.constData(), SomeoneElse, SomeoneElse), 0);
            QCOMPARE(::chmod(file.constData(), 0606), 0);
            before = FileOwnership::of(path);
        }

        pressSave(path);

        expectSavedPicture(path);
        QCOMPARE(entriesOf(dir->path()), QStringList{name});
        if (earlierSize >= 0)
            QCOMPARE(FileOwnership::of(path), before);
        QTemporaryDir elsewhere;
        const QString reference = elsewhere.filePath(QStringLiteral("board.bmp"));
        pressSave(reference);
        QCOMPARE(contentsOf(path), contentsOf(reference));
    }

    // A file the user may write, in a folder the user may not, is written in
    // place. Root may write any folder, so as root the save runs as "nobody".
    void aWritableFileInAFolderTheUserMayNotWriteIsSaved()
    {
        const QString folder = pathOf(QStringLiteral("not writable"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/board.bmp");
        QVERIFY(writeFile(path, EarlierPicture));
        const QByteArray file = QFile::encodeName(path);
        const QByteArray folderName = QFile::encodeName(folder);
        QStringList messages;
        FileOwnership before;
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            if (!nobody)
                QSKIP("there is no user \"nobody\" to save as");
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                QSKIP("setpriv (util-linux) is needed to save as another user");
            QCOMPARE(::chown(file.constData(), nobody->pw_uid, nobody->pw_gid), 0);
            QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0); // nobody may pass through
            before = FileOwnership::of(path);
            QProcess save;
            save.start(QStringLiteral("setpriv"),
                       {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral(SAVE_BOARD), path});
            QVERIFY2(save.waitForFinished(30000), qPrintable(save.errorString()));
            QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == 0,
                     save.readAllStandardError().constData());
            messages = QString::fromUtf8(save.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        } else {
            QCOMPARE(::chmod(folderName.constData(), 0555), 0);
            const auto writableAgain = qScopeGuard([&] { ::chmod(folderName.constData(), 0755); });
            before = FileOwnership::of(path);
            pressSave(path);
            messages = fakes->messages;
            QVERIFY(noticeShown());
        }

        QCOMPARE(messages, QStringList{text(Texts::WaitForSave)});
        QCOMPARE(BmpFile::read(path).pixels().size(), QSize(846, 500));
        QCOMPARE(QFileInfo(path).size(), 1270054);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("board.bmp")});
        QCOMPARE(FileOwnership::of(path), before);
    }

    // Where the file system has no fallocate, the C library reserves the space by
    // reading and writing each block, which needs a file open for reading too. A
    // file its user may only write cannot be read, and is left as it was.
    void theInPlaceWriteWorksWithoutFallocate_data()
    {
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<bool>("saved");
        QTest::addRow("a file its user may read and write") << mode_t(0644) << true;
        QTest::addRow("a file its user may only write") << mode_t(0200) << false;
    }
    void theInPlaceWriteWorksWithoutFallocate()
    {
        QFETCH(mode_t, mode);
        QFETCH(bool, saved);
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is needed to make fallocate fail");
        // No name fits beside this one, so the save writes in place; the C library
        // reads only the blocks that lie inside the earlier file.
        const QString path = pathOf(nameOfBytes(NAME_MAX));
        const QByteArray earlier(2'000'000, 'x');
        QVERIFY(writeFile(path, earlier));
        const QByteArray file = QFile::encodeName(path);
        QStringList asUser;
        if (::geteuid() == 0) { // root may read any file
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                QSKIP("setpriv (util-linux) is needed to save as another user");
            QCOMPARE(::chown(file.constData(), SomeoneElse, SomeoneElse), 0);
            QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0);
            asUser = {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                      QStringLiteral("--clear-groups")};
        }
        QCOMPARE(::chmod(file.constData(), mode), 0);
        const auto readableAgain = qScopeGuard([&] { ::chmod(file.constData(), 0644); });

        QProcess save;
        // LeakSanitizer cannot run under a tracer; the other saves run it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        save.setProcessEnvironment(environment);
        save.start(QStringLiteral("strace"),
                   QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                               QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=fallocate"),
                               QStringLiteral("-e"), QStringLiteral("inject=fallocate:error=EOPNOTSUPP")}
                       + asUser + QStringList{QStringLiteral(SAVE_BOARD), path});
        QVERIFY2(save.waitForFinished(60000), qPrintable(save.errorString()));
        QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == 0,
                 save.readAllStandardError().constData());
        const QStringList messages = QString::fromUtf8(save.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

        QCOMPARE(entriesOf(dir->path()), QStringList{nameOfBytes(NAME_MAX)});
        QCOMPARE(::chmod(file.constData(), 0644), 0);
        if (saved) {
            QCOMPARE(messages, QStringList{text(Texts::WaitForSave)});
            QCOMPARE(BmpFile::read(path).pixels().size(), QSize(846, 500));
            QCOMPARE(QFileInfo(path).size(), 1270054);
        } else {
            QCOMPARE(messages, (QStringList{text(Texts::WaitForSave), text(Texts::SaveFailed)}));
            QVERIFY(contentsOf(path) == earlier);
        }
    }

    void aFailedSaveLosesNothing_data()
    {
        QTest::addColumn<Trouble>("trouble");
        QTest::addRow("folder that does not exist") << Trouble::MissingFolder;
        QTest::addRow("folder under /proc") << Trouble::FolderUnderProc;
        QTest::addRow("read-only mount") << Trouble::ReadOnlyMount;
        QTest::addRow("path names a folder") << Trouble::NamesAFolder;
        QTest::addRow("name too long") << Trouble::NameTooLong;
        QTest::addRow("disk full") << Trouble::DiskFull;
        QTest::addRow("disk full, no file can be made beside it") << Trouble::DiskFullInPlace;
    }
    void aFailedSaveLosesNothing()
    {
        QFETCH(Trouble, trouble);
        QString path;
        QString folder = dir->path(); // where nothing may be left behind
        const char *tmpfs = nullptr; // the folder's own file system, with an earlier picture in it
        switch (trouble) {
        case Trouble::MissingFolder: path = pathOf(QStringLiteral("missing/board.bmp")); break;
        case Trouble::FolderUnderProc:
            folder = QStringLiteral("/proc/self");
            path = folder + QStringLiteral("/board.bmp");
            break;
        case Trouble::ReadOnlyMount:
            folder = pathOf(QStringLiteral("read-only"));
            tmpfs = "size=4m";
            break;
        case Trouble::NamesAFolder:
            path = pathOf(QStringLiteral("board.bmp"));
            QVERIFY(QDir().mkdir(path));
            break;
        case Trouble::NameTooLong: path = pathOf(QString(300, u'a') + QStringLiteral(".bmp")); break;
        case Trouble::DiskFull:
        case Trouble::DiskFullInPlace:
            folder = pathOf(QStringLiteral("small"));
            // Without a free inode no file can be made beside the earlier one, so
            // the save writes in place, and finds no room for the picture there.
            tmpfs = trouble == Trouble::DiskFull ? "size=256k" : "size=256k,nr_inodes=2";
            break;
        }
        const bool earlierFile = tmpfs != nullptr;
        if (earlierFile) {
            if (!mountTmpfs(folder, tmpfs))
                QSKIP("this process may not mount a file system (needs CAP_SYS_ADMIN)");
            path = folder + QStringLiteral("/board.bmp");
            QVERIFY(writeFile(path, EarlierPicture));
        }
        if (trouble == Trouble::ReadOnlyMount)
            QVERIFY(remountReadOnly(folder));
        const QStringList entriesBefore = entriesOf(folder);
        const qint64 freeBefore = QStorageInfo(folder).bytesAvailable();
        const QImage board = form->Picture1->Image();

        pressSave(path);

        QCOMPARE(fakes->messages, (QStringList{text(Texts::WaitForSave), text(Texts::SaveFailed)}));
        QVERIFY(!noticeShown());
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(form->Label3->Caption(), text(Texts::PleaseWait));
        QCOMPARE(form->CommonDialog1->FileName(), NoFile);
        QCOMPARE(form->Picture1->Image(), board);
        QCOMPARE(entriesOf(folder), entriesBefore);
        if (trouble == Trouble::DiskFull || trouble == Trouble::DiskFullInPlace) // a file system of its own
            QCOMPARE(QStorageInfo(folder).bytesAvailable(), freeBefore);
        if (earlierFile)
            QCOMPARE(contentsOf(path), EarlierPicture);
        if (trouble == Trouble::NamesAFolder)
            QCOMPARE(entriesOf(path), QStringList());

        const QString good = pathOf(QStringLiteral("good.bmp"));
        pressSave(good);
        expectSavedPicture(good);
        QCOMPARE(fakes->dialogsShown.last().FileName, NoFile);
    }

    void aFailureLeavesAnEarlierNoticeToItsOwnTick()
    {
        form->Timer1->setInterval(1500);
        pressSave(pathOf(QStringLiteral("board.bmp")));
        QVERIFY(noticeShown());
        pressSave(pathOf(QStringLiteral("missing/board.bmp")));
        QCOMPARE(fakes->messages.last(), text(Texts::SaveFailed));
        QVERIFY(noticeShown());
        QVERIFY(form->Timer1->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->Enabled(), 10000);
        QVERIFY(!noticeShown());
    }

    void theTickHidesTheNoticeWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("openBox");
        QTest::addColumn<bool>("succeeds");
        QTest::addRow("save dialog") << QString() << true;
        QTest::addRow("waiting message") << text(Texts::WaitForSave) << true;
        QTest::addRow("error message") << text(Texts::SaveFailed) << false;
    }
    void theTickHidesTheNoticeWhileABoxIsOpen()
    {
        QFETCH(QString, openBox);
        QFETCH(bool, succeeds);
        form->Timer1->setInterval(800);
        pressSave(pathOf(QStringLiteral("first.bmp")));
        QVERIFY(noticeShown());

        bool ticked = false;
        bool hiddenWhileOpen = false;
        const auto waitInTheBox = [&] {
            ticked = waitForTick(form->Timer1);
            hiddenWhileOpen = !noticeShown() && !form->Timer1->Enabled();
        };
        if (openBox.isEmpty())
            fakes->whileDialogOpen = waitInTheBox;
        else
            fakes->whileMessageOpen = [&](const QString &prompt) {
                if (prompt == openBox)
                    waitInTheBox();
            };
        const QString second = pathOf(succeeds ? QStringLiteral("second.bmp") : QStringLiteral("missing/second.bmp"));
        pressSave(second);

        QVERIFY(ticked);
        QVERIFY(hiddenWhileOpen);
        QCOMPARE(noticeShown(), succeeds);
        QCOMPARE(form->Timer1->Enabled(), succeeds);
        QCOMPARE(QFile::exists(second), succeeds);
        QCOMPARE(form->CommonDialog1->FileName(), NoFile);
    }

    // The later save starts the interval again: its tick comes well after the first
    // notice's interval is over (a coarse timer may be 5% early, so a tenth more).
    // Told by the order of the events, on any machine: Qt runs due timers in the
    // order they fell due, and a precise one is never early.
    void overlappingNoticesEndInOneTickAfterTheLaterSave()
    {
        form->Timer1->setInterval(1000);
        QStringList order;
        connect(form->Timer1, &Timer::Tick, this, [&] { order << QStringLiteral("tick"); });
        QTimer firstIntervalOver;
        firstIntervalOver.setTimerType(Qt::PreciseTimer);
        firstIntervalOver.setSingleShot(true);
        connect(&firstIntervalOver, &QTimer::timeout, this,
                [&] { order << QStringLiteral("first interval and a tenth over"); });
        QTimer halfway;
        halfway.setTimerType(Qt::PreciseTimer);
        halfway.setSingleShot(true);
        connect(&halfway, &QTimer::timeout, this, [&] {
            pressSave(pathOf(QStringLiteral("second.bmp")));
            order << QStringLiteral("second save");
        });

        pressSave(pathOf(QStringLiteral("first.bmp")));
        firstIntervalOver.start(1100);
        halfway.start(500);
        QVERIFY(noticeShown());

        QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("tick")), 10000);
        QCOMPARE(order, (QStringList{"second save", "first interval and a tenth over", "tick"}));
        QVERIFY(!noticeShown());
        QVERIFY(!form->Timer1->Enabled()); // stopped: no second tick can come
        QCOMPARE(fakes->messages, QStringList{text(Texts::WaitForSave)});
        QVERIFY(QFile::exists(pathOf(QStringLiteral("second.bmp"))));
    }
};

QTEST_MAIN(TestSave)
#include "tst_save.moc"
