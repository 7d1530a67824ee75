// The side images that open the maker's web page: real clicks, the command they
// start through the shell, and an opener that cannot be started.
#include "support/FormTest.h"
#include "support/Pixels.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace toolkit;

namespace {

// The command a side image is expected to start, in the same layout the recording launcher stores:
// the program first, then its arguments.
const QStringList MakersPage{QStringLiteral("xdg-open"), QStringLiteral("https://dravolin.example")};

// Everything a side image must leave as it was.
struct FormState {
    QImage board;
    QImage plainStore;
    QImage linedStore;
    int checked;
    int width;
    ColourValue colour;
    QString tool;
    QString colourName;
    QString size;
    float lastX;
    float lastY;
    qint16 drawState;

    // Reads each value straight from the form's widgets and fields, so one snapshot taken before
    // an action and one taken after can be compared field by field.
    explicit FormState(const Form1 &form)
        : board(form.Picture1->Image()),
          plainStore(form.Picture55->Picture()),
          linedStore(form.Picture99->Picture()),
          checked(form.Check1->Value()),
          width(form.Picture1->DrawWidth()),
          colour(form.Picture2->BackColor()),
          tool(form.Label1->Caption()),
          colourName(form.Label2->Caption()),
          size(form.Combo1->Text()),
          lastX(form.LastX),
          lastY(form.LastY),
          drawState(form.DrawState)
    {
    }
};

} // namespace

class TestLinks : public FormTest {
    Q_OBJECT

    QList<QStringList> started; // each: the program, then its arguments
    // What the recording launcher reports back for every start; false makes each start look like a
    // failure to the form.
    bool opens = true;

    void verifyUnchanged(const FormState &before)
    {
        // The board must have a difference count of zero against the earlier picture, while the
        // two stores are compared as whole images.
        const FormState after(*form);
        QCOMPARE(difference(after.board, before.board).count, 0);
        QCOMPARE(after.plainStore, before.plainStore);
        QCOMPARE(after.linedStore, before.linedStore);
        QCOMPARE(after.checked, before.checked);
        QCOMPARE(after.width, before.width);
        QCOMPARE(after.colour, before.colour);
        QCOMPARE(after.tool, before.tool);
        QCOMPARE(after.colourName, before.colourName);
        QCOMPARE(after.size, before.size);
        QCOMPARE(after.lastX, before.lastX);
        QCOMPARE(after.lastY, before.lastY);
        QCOMPARE(after.drawState, before.drawState);
    }

private slots:
    void init()
    {
        // The base init runs first because the launcher below is installed on its form. Clearing
        // started and resetting opens keeps one row's clicks and failure setting out of the next
        // row.
        FormTest::init();
        started.clear();
        opens = true;
        // Each start is recorded instead of run, and the result handed back is whatever opens
        // holds at the moment of the click.
        form->shell.setLauncher([this](const QString &program, const QStringList &arguments) {
            started << (QStringList{program} + arguments);
            return opens;
        });
    }

    void eachClickOnASideImageStartsTheBrowserOnce_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addRow("Image1") << "Image1";
        QTest::addRow("Image2") << "Image2";
    }
    void eachClickOnASideImageStartsTheBrowserOnce()
    {
        QFETCH(QString, image);
        // The row's name is the object name of the image, looked up among the form's children.
        const auto *side = form->findChild<ImageBox *>(image);
        QVERIFY(side && side->isVisible());
        mouse->click(side);
        QCOMPARE(started, QList<QStringList>{MakersPage});
        // A second click appends a second identical entry, so each click starts the command
        // exactly once.
        mouse->click(side);
        QCOMPARE(started, (QList<QStringList>{MakersPage, MakersPage}));
    }

    void pressingAndReleasingOffTheImageStartsNothing()
    {
        // The press lands on the centre of Image1 in form coordinates; the test relies on a point
        // 40 pixels to its right being off the image, so the release there must start nothing.
        const QPoint on = form->Image1->mapTo(form.get(), form->Image1->rect().center());
        mouse->press(on);
        mouse->move(on + QPoint(40, 0));
        mouse->release(on + QPoint(40, 0));
        QCOMPARE(started, QList<QStringList>{});
    }

    void theTitlePictureStartsNothing()
    {
        mouse->click(form->Image3);
        QCOMPARE(started, QList<QStringList>{});
    }

    void anOpenerThatCannotStartChangesNothing_data()
    {
        QTest::addColumn<bool>("realShell");
        QTest::addRow("the opener reports a failure") << false;
        QTest::addRow("no opener on the path") << true;
    }
    void anOpenerThatCannotStartChangesNothing()
    {
        QFETCH(bool, realShell);
        QTemporaryDir emptyDirectory;
        // PATH is captured now and put back when the test returns, including when a check fails
        // part-way.
        const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
        if (realShell) {
            QVERIFY(emptyDirectory.isValid());
            qputenv("PATH", QFile::encodeName(emptyDirectory.path()));
            // A fresh Shell replaces the one whose launcher init installed, so clicks in this row
            // are not recorded and the start count is checked only in the other row.
            form->shell = Shell();
            QVERIFY(!Shell().run(QStringLiteral("explorer https://dravolin.example"))); // it really fails here
        }
        opens = false;
        int told = 0;
        // Counts every message the form would show; a failed start must pass silently, so this has
        // to stay zero.
        form->messageBox.setPresenter([&](const QString &) { ++told; });

        // A drawing on each board, a width, a colour and a tool other than the start's.
        form->Picture1->setDrawWidth(10);
        form->Picture2->setBackColor(Rgb(0xFF, 0x80, 0xC0));
        form->Label1->setCaption(QStringLiteral("tool"));
        form->Label2->setCaption(QStringLiteral("colour"));
        mouse->stroke({{100, 100}, {300, 150}});
        mouse->click(form->Check1);
        mouse->stroke({{400, 200}, {500, 300}});
        // Taken after the setup, so it holds a drawing on both boards and the non-default width,
        // colour and labels.
        const FormState before(*form);

        mouse->click(form->Image1);
        mouse->click(form->Image2);
        mouse->click(form->Image1);
        // Lets any work queued by the three clicks run before the snapshot is compared.
        QApplication::processEvents();

        if (!realShell)
            QCOMPARE(started.size(), 3);
        QCOMPARE(told, 0);
        verifyUnchanged(before);
        // Still answering: the next stroke paints as usual.
        mouse->stroke({{600, 50}, {700, 50}});
        // The stroke runs along y = 50 from x 600 to 700, so the pixel at x 650 must carry the
        // colour set earlier, FF80C0.
        QCOMPARE(boardPixel(*form, 650, 50), 0xFF80C0u);
    }
};

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
