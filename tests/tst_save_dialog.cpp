// The save button with Qt's real file dialog, typed into as a user would: a name
// with wildcards filters the listing and the dialog stays open, a typed folder is
// entered, a typed name comes back whole as an absolute path, every opening starts
// from the stored settings beside the file last saved, and no folder is watched
// while the dialog is hidden.
#include "support/FolderTree.h"
#include "support/FormTest.h"
#include "support/SaveWatches.h"
#include "support/Texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString Preset = QStringLiteral("*.bmp");

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// What the dialog's list shows of its folder.
QStringList listed(const QFileDialog &dialog)
{
    const auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    const QAbstractItemModel *model = view->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

int watchesOfThisProcess() { return inotifyWatches(QCoreApplication::applicationPid()); }

QLineEdit *nameField(const QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Replaces the name field's text by typing, as a user does, and presses Enter. A
// user types into the field with the keyboard's focus: without it Qt's dialog
// writes the names it selects in the listing over what is being typed.
void typeAndEnter(const QFileDialog &dialog, const QString &text)
{
    QLineEdit *field = nameField(dialog);
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class TestSaveDialog : public FormTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QStringList messages;
    QString startFolder;

    QString pathOf(const QString &name) const { return dir->filePath(name); }

    // A new dialog opens in the last folder that any dialog of the process
    // visited, the working folder only at first; each test starts in its own.
    void startIn(QFileDialog &dialog) const { dialog.setDirectory(dir->path()); }

    // Presses the save button and, once the dialog is shown, runs `steps` in it;
    // whatever the steps leave open is cancelled. Returns the dialog shown.
    QPointer<QFileDialog> pressSaveAnd(const std::function<void(QFileDialog &)> &steps)
    {
        QPointer<QFileDialog> shown;
        QTimer::singleShot(0, this, [&] {
            shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            steps(*shown);
            if (shown && shown->isVisible())
                shown->reject();
        });
        mouse->click(form->Button2);
        return shown;
    }

private slots:
    void initTestCase() { startFolder = QDir::currentPath(); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
        for (const char *name : {"a.bmp", "b.png", "board1.bmp", "sub/c.bmp", "sub/d.png"})
            QVERIFY(touch(pathOf(QString::fromLatin1(name))));
        // The dialog first opens in the working folder, as the program's does.
        QDir::setCurrent(dir->path());
        FormTest::init();
        messages.clear();
        form->messageBox.setPresenter([this](const QString &prompt) { messages.append(prompt); });
    }
    void cleanup()
    {
        FormTest::cleanup();
        QDir::setCurrent(startFolder);
        dir.reset();
    }

    void aWildcardNameFiltersTheListingAndTheDialogStaysOpen_data()
    {
        QTest::addColumn<QString>("typed"); // null: Enter on the preset as it stands
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        const QStringList bmps{"a.bmp", "board1.bmp", "sub"};
        QTest::addRow("the preset *.bmp") << QString() << QString() << Preset << bmps;
        QTest::addRow("another filter") << "*.png" << QString() << "*.png" << QStringList{"b.png", "sub"};
        QTest::addRow("one-letter wildcard")
            << "board?.bmp" << QString() << "board?.bmp" << QStringList{"board1.bmp", "sub"};
        QTest::addRow("in another folder") << "sub/*.png"
                                           << "sub"
                                           << "*.png" << QStringList{"d.png"};
        QTest::addRow("empty name") << "" << QString() << Preset << bmps;
    }
    void aWildcardNameFiltersTheListingAndTheDialogStaysOpen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        const QStringList entriesBefore = entriesOf(dir->path());
        bool openAfterEnter = false;
        const QPointer<QFileDialog> dialog = pressSaveAnd([&](QFileDialog &d) {
            startIn(d);
            QTRY_COMPARE(listed(d), (QStringList{"a.bmp", "board1.bmp", "sub"}));
            if (typed.isNull())
                QTest::keyClick(nameField(d), Qt::Key_Return);
            else
                typeAndEnter(d, typed);
            QTRY_COMPARE(listed(d), shown);
            openAfterEnter = d.isVisible();
            QCOMPARE(d.directory().absolutePath(), QDir(pathOf(folder)).absolutePath());
            QCOMPARE(d.selectedNameFilter(), filter);
            QVERIFY(d.nameFilters().contains(Preset));
        });
        QVERIFY2(dialog, "the save button showed no file dialog");
        QVERIFY(openAfterEnter);
        QCOMPARE(messages, QStringList());
        QCOMPARE(form->CommonDialog1->FileName(), Preset);
        QCOMPARE(entriesOf(dir->path()), entriesBefore);
        QCOMPARE(entriesOf(pathOf(QStringLiteral("sub"))), (QStringList{"c.bmp", "d.png"}));
        QVERIFY(!form->Label3->isVisible());
    }

    void aTypedNameComesBackAsAnAbsolutePath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addRow("bare name") << "board"
                                   << "board.bmp";
        QTest::addRow("another extension") << "board.png"
                                           << "board.png";
        QTest::addRow("in a folder below") << "sub/board"
                                           << "sub/board.bmp";
        QTest::addRow("double quotes") << R"(say "hi" now.bmp)"
                                       << R"(say "hi" now.bmp)";
        QTest::addRow("quoted names") << R"("a" "b")"
                                      << R"("a" "b".bmp)";
    }
    void aTypedNameComesBackAsAnAbsolutePath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const QStringList before = treeOf(dir->path());
        pressSaveAnd([&](QFileDialog &d) {
            startIn(d);
            typeAndEnter(d, typed);
        });
        QCOMPARE(messages, QStringList{text(Texts::WaitForSave)});
        QVERIFY(form->Label3->isVisible());
        QCOMPARE(QFileInfo(pathOf(saved)).size(), 1270054);
        QCOMPARE(form->CommonDialog1->FileName(), Preset);
        QCOMPARE(treeOf(dir->path()).size(), before.size() + 1);
    }

    void anExistingFileIsReplacedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addRow("no") << false;
        QTest::addRow("yes") << true;
    }
    void anExistingFileIsReplacedOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, agree);
        QString asked;
        bool openAfterEnter = false;
        pressSaveAnd([&](QFileDialog &d) {
            QTimer::singleShot(0, &d, [&] {
                auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!question)
                    return;
                asked = question->text();
                question->button(agree ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            typeAndEnter(d, QStringLiteral("a"));
            openAfterEnter = d.isVisible();
        });
        QVERIFY2(asked.startsWith(QStringLiteral("a.bmp already exists.")), qPrintable(asked));
        QCOMPARE(openAfterEnter, !agree);
        QCOMPARE(QFileInfo(pathOf(QStringLiteral("a.bmp"))).size(), agree ? 1270054 : 0);
        QCOMPARE(messages, agree ? QStringList{text(Texts::WaitForSave)} : QStringList());
    }

    // A folder's name, typed relative to the folder shown, which is not the working
    // folder, is entered; a name typed there is saved there.
    void aTypedFolderIsEnteredAndSavesNothing_data()
    {
        QTest::addColumn<QStringList>("typed"); // "@" stands for a folder outside the working one
        QTest::addColumn<QString>("entered");
        QTest::addRow("a folder in a folder typed in full") << QStringList{"@/x", "inner"} << "@/x/inner";
        QTest::addRow("the folder beside") << QStringList{"@/x", "../y"} << "@/y";
        QTest::addRow("the folder above") << QStringList{"@/x/inner", ".."} << "@/x";
    }
    void aTypedFolderIsEnteredAndSavesNothing()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, entered);
        QTemporaryDir elsewhere;
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("x/inner")));
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("y")));
        const auto placed = [&](QString path) { return path.replace(u'@', elsewhere.path()); };
        const QStringList treeBefore = treeOf(elsewhere.path());
        const QStringList hereBefore = treeOf(dir->path());
        QStringList folders;
        QList<QStringList> treesAfterEnter;
        bool openAfterEnter = true;
        pressSaveAnd([&](QFileDialog &d) {
            for (const QString &name : std::as_const(typed)) {
                typeAndEnter(d, placed(name));
                openAfterEnter = openAfterEnter && d.isVisible();
                folders << d.directory().absolutePath();
                treesAfterEnter << treeOf(elsewhere.path());
            }
            typeAndEnter(d, QStringLiteral("board"));
        });
        QVERIFY(openAfterEnter);
        QCOMPARE(folders.last(), placed(entered));
        QCOMPARE(treesAfterEnter.size(), typed.size());
        for (const QStringList &tree : std::as_const(treesAfterEnter))
            QCOMPARE(tree, treeBefore);
        QCOMPARE(messages, QStringList{text(Texts::WaitForSave)});
        QCOMPARE(QFileInfo(placed(entered) + QStringLiteral("/board.bmp")).size(), 1270054);
        QCOMPARE(treeOf(elsewhere.path()).size(), treeBefore.size() + 1);
        QCOMPARE(treeOf(dir->path()), hereBefore);
    }

    void eachOpeningShowsTheFolderOfTheFileLastSaved()
    {
        QTemporaryDir elsewhere;
        pressSaveAnd([&](QFileDialog &d) {
            startIn(d);
            typeAndEnter(d, elsewhere.filePath(QStringLiteral("first")));
        });
        QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("first.bmp"))));

        // Browsed away and cancelled: the next opening is beside the saved file again.
        QString second;
        pressSaveAnd([&](QFileDialog &d) {
            second = d.directory().absolutePath();
            typeAndEnter(d, pathOf(QStringLiteral("sub")));
            QTRY_COMPARE(listed(d), (QStringList{"c.bmp"}));
        });
        QString third;
        pressSaveAnd([&](QFileDialog &d) {
            third = d.directory().absolutePath();
            typeAndEnter(d, QStringLiteral("second"));
        });
        QCOMPARE(second, QDir(elsewhere.path()).absolutePath());
        QCOMPARE(third, QDir(elsewhere.path()).absolutePath());
        QCOMPARE(treeOf(elsewhere.path()), (QStringList{"first.bmp", "second.bmp"}));
    }

    // The listing follows the folder while the dialog is shown, at every opening;
    // hidden, it wakes the program for nothing.
    void noFolderIsWatchedWhileTheDialogIsHidden()
    {
        QCOMPARE(watchesOfThisProcess(), 0);
        for (const QString &made : {QStringLiteral("new.bmp"), QStringLiteral("newer.bmp")}) {
            int watchesShown = 0;
            pressSaveAnd([&](QFileDialog &d) {
                startIn(d);
                QTRY_VERIFY(listed(d).contains(QStringLiteral("a.bmp")));
                watchesShown = watchesOfThisProcess();
                QVERIFY(touch(pathOf(made)));
                QTRY_VERIFY(listed(d).contains(made));
                typeAndEnter(d, QFileInfo(made).baseName() + QStringLiteral(" board"));
            });
            QVERIFY(watchesShown > 0);
            QCOMPARE(messages.size(), made == QStringLiteral("new.bmp") ? 1 : 2);
            QCOMPARE(watchesOfThisProcess(), 0);
        }
    }

    void everyOpeningStartsFromTheStoredSettings()
    {
        const QPointer<QFileDialog> first = pressSaveAnd([&](QFileDialog &d) {
            startIn(d);
            typeAndEnter(d, QStringLiteral("sub/*.png"));
            QTRY_COMPARE(listed(d), QStringList{"d.png"});
        });
        QVERIFY(first);

        QString title;
        QString name;
        QStringList filters;
        QString filter;
        QString suffix;
        QString folder;
        const QPointer<QFileDialog> second = pressSaveAnd([&](QFileDialog &d) {
            title = d.windowTitle();
            name = nameField(d)->text();
            filters = d.nameFilters();
            filter = d.selectedNameFilter();
            suffix = d.defaultSuffix();
            folder = d.directory().absolutePath();
            QTRY_COMPARE(listed(d), QStringList{"c.bmp"});
        });
        QVERIFY2(first, "the first dialog was thrown away");
        QCOMPARE(second, first); // one dialog, kept between saves
        QCOMPARE(title, text(Texts::SaveDialogTitle));
        QCOMPARE(name, Preset);
        QCOMPARE(filters, QStringList{Preset});
        QCOMPARE(filter, Preset);
        QCOMPARE(suffix, QStringLiteral("bmp"));
        QCOMPARE(folder, QDir(pathOf(QStringLiteral("sub"))).absolutePath()); // where the user last was
        QCOMPARE(messages, QStringList());
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_save_dialog.moc"
