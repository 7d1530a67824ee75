// The save button with Qt's real file dialog, typed into as a user would: a name
// with wildcards filters the listing and the dialog stays open, a typed name comes
// back as an absolute path, and every opening starts from the stored settings.
#include "support/FormTest.h"
#include "support/Texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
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

QLineEdit *nameField(const QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Replaces the name field's text by typing, as a user does, and presses Enter.
void typeAndEnter(const QFileDialog &dialog, const QString &text)
{
    QLineEdit *field = nameField(dialog);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text, Qt::NoModifier, 20);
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
    }
    void aTypedNameComesBackAsAnAbsolutePath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        pressSaveAnd([&](QFileDialog &d) {
            startIn(d);
            typeAndEnter(d, typed);
        });
        QCOMPARE(messages, QStringList{text(Texts::WaitForSave)});
        QVERIFY(form->Label3->isVisible());
        QCOMPARE(QFileInfo(pathOf(saved)).size(), 1270054);
        QCOMPARE(form->CommonDialog1->FileName(), Preset);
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
