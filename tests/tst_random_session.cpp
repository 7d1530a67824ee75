// A long, seeded, reproducible session of random user events on the real
// window, checking after every event the invariants the program promises.
// DRAVOLIN_SEED and DRAVOLIN_EVENTS replay a failing run.
#include "support/FormDriver.h"
#include "support/Texts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace toolkit;

namespace {

// One chalk colour: the text that names it, the form members whose cursor and picture must appear
// while it is chosen, and the stroke colour it must give.
struct Chalk {
    const char16_t *name;
    PictureBox *Form1::*cursorHolder;
    PictureBox *Form1::*iconHolder;
    ColourValue colour;
};

// Searched by brokenTool for the entry whose name matches the colour label.
const Chalk chalks[] = {
    {Texts::White, &Form1::Picture13, &Form1::sef, Rgb(0xFF, 0xFF, 0xFF)},
    {Texts::Yellow, &Form1::Picture12, &Form1::za, Rgb(0xFF, 0xF2, 0x00)},
    {Texts::Pink, &Form1::Picture11, &Form1::pin, Rgb(0xFF, 0x80, 0xC0)},
    {Texts::Blue, &Form1::Picture10, &Form1::ab, Rgb(0x00, 0x00, 0xFF)},
};

// Text a user might type into the size box, odd Unicode included.
QString oddText(QRandomGenerator &rng)
{
    // Built once. It holds an empty string, a trailing space, 300 copies of one character, and a
    // code point above U+FFFF that QString stores as a surrogate pair.
    static const QStringList samples{
        text(Texts::Small),
        text(Texts::VeryBig),
        text(Texts::Big) + u' ',
        QStringLiteral("20"),
        QString(),
        QString::fromUtf16(u"\u062E\u06CC\u0644\u06CC \u0628\u0632\u0631\u06AF"), // Farsi yeh
        QString::fromUtf16(u"\u200F\u202E\uFEFF\U0001F58D"),
        QString(300, QChar(0x0627)),
    };
    // Each sample is equally likely.
    return samples.at(rng.bounded(samples.size()));
}

// Drives the form with random events drawn from one seeded generator, so a given seed repeats the
// same event sequence. It holds references to the form and driver, which must outlive it.
class Session {
public:
    Session(Form1 &form, FormDriver &mouse, quint64 seed, const QString &dir)
        : form_(form),
          mouse_(mouse),
          rng_(seed),
          dir_(dir)
    {
        // Messages are swallowed so no box waits for an answer in the middle of the run.
        form_.messageBox.setPresenter([](const QString &) {});
        // Stands in for the file dialog: it notes that a save was reached and the name the dialog
        // held at that moment, then answers from the same generator with one of five outcomes:
        // cancel, the preset pattern, a path in a folder that does not exist, the temporary folder
        // itself, or one of three file names, so repeated saves reuse names.
        form_.CommonDialog1->setChooser([this](const auto &settings) -> std::optional<QString> {
            saving_ = true;
            dialogName_ = settings.FileName;
            switch (rng_.bounded(5)) {
            case 0: return std::nullopt;
            case 1: return dir_ + QStringLiteral("/*.bmp"); // the preset accepted
            case 2: return dir_ + QStringLiteral("/missing/folder/board.bmp");
            case 3: return dir_;
            default: return dir_ + QStringLiteral("/\u062A\u062E\u062A\u0647-%1.bmp").arg(rng_.bounded(3));
            }
        });
    }

    // Runs one random event and describes it.
    QString step()
    {
        // kind runs 0..999, so each branch's share is its width: moves 450, presses 110, releases
        // 120, swatches 80, tools 60, size picks 50, typed sizes 20, check box 50, clear 30, save
        // 5, and the last 25 fire the timer.
        const int kind = rng_.bounded(1000);
        if (kind < 450)
            return move();
        if (kind < 560)
            return press();
        if (kind < 680)
            return release();
        if (kind < 760)
            return clickSwatch();
        if (kind < 820)
            return clickTool();
        if (kind < 870)
            return chooseSize();
        if (kind < 890)
            return typeSize();
        if (kind < 940)
            return click(form_.Check1, "check box");
        if (kind < 970)
            return click(form_.Button1, "clear");
        if (kind < 975)
            return click(form_.Button2, "save");
        // The tick signal is emitted directly, without waiting for the timer to run.
        emit form_.Timer1->Tick();
        return QStringLiteral("timer tick");
    }

    // Empty when every invariant holds, else what broke.
    QString broken() const
    {
        // Checks run in order and the first one that breaks is reported. Here both the widget and
        // its image must stay 802 by 421, placed at 24,24.
        if (form_.Picture1->geometry() != QRect(24, 24, 802, 421) || form_.Picture1->Image().size() != QSize(802, 421))
            return QStringLiteral("the board moved or changed size");
        // The board shown came from its own store or its clean picture; the other
        // board waits whole in its store.
        const bool lined = form_.Check1->Value() == 1;
        // Equal cache keys mean the board shows that very image data, not merely a copy with the
        // same pixels.
        const qint64 shown = form_.Picture1->Picture().cacheKey();
        // A check box value of 1 selects Picture99 and Picture9; any other value selects Picture55
        // and Picture5.
        const PictureBox *ownStore = lined ? form_.Picture99 : form_.Picture55;
        const PictureBox *clean = lined ? form_.Picture9 : form_.Picture5;
        if (shown != ownStore->Picture().cacheKey() && shown != clean->Picture().cacheKey())
            return QStringLiteral("the board shown is not the one the check box selects");
        const QImage &otherStore = lined ? form_.Picture55->Picture() : form_.Picture99->Picture();
        if (otherStore.size() != QSize(802, 421))
            return QStringLiteral("the board not shown is not in its store");
        if (form_.Label3->isVisible() != form_.Timer1->Enabled())
            return QStringLiteral("notice shown while the timer is off, or the other way round");
        // After every event, including a save, the dialog's name must read the preset again, and
        // once a save has run, the name seen by the chooser must also have been the preset.
        if (form_.CommonDialog1->FileName() != QStringLiteral("*.bmp") || (saving_ && dialogName_ != "*.bmp"))
            return QStringLiteral("the dialog's file name was not set back");
        // Only the four widths 1, 5, 10 and 20 are allowed.
        if (!QList<int>{1, 5, 10, 20}.contains(form_.Picture1->DrawWidth()))
            return QStringLiteral("pen width %1").arg(form_.Picture1->DrawWidth());
        return brokenTool();
    }

private:
    QString brokenTool() const
    {
        // The chalk named by the colour label; when no entry matches, that alone breaks the
        // invariant.
        const Chalk *named = nullptr;
        for (const Chalk &c : chalks)
            if (form_.Label2->Caption() == text(c.name))
                named = &c;
        if (!named)
            return QStringLiteral("colour label reads %1").arg(form_.Label2->Caption());
        // The chalk button must show the picture held by that chalk's icon member.
        if (form_.Command2->Picture() != (form_.*named->iconHolder)->Picture())
            return QStringLiteral("chalk button shows another colour");
        const ColourValue stroke = form_.Picture2->BackColor();
        const QImage &cursor = form_.Picture1->MouseIcon();
        // The eraser must stroke in the board colour and show Image4's picture as its cursor.
        if (form_.Label1->Caption() == text(Texts::Eraser)) {
            if (stroke != form_.BoardColor || cursor != form_.Image4->Picture())
                return QStringLiteral("eraser without the board colour or its cursor");
            return {};
        }
        if (form_.Label1->Caption() != text(Texts::Chalk))
            return QStringLiteral("tool label reads %1").arg(form_.Label1->Caption());
        if (cursor != (form_.*named->cursorHolder)->MouseIcon())
            return QStringLiteral("chalk cursor of another colour");
        // A white label with the stroke still at SysHighlightText is accepted; every other case
        // must stroke exactly the chalk's own colour.
        const bool untouched = stroke == SysHighlightText && named->colour == Rgb(0xFF, 0xFF, 0xFF);
        if (stroke != named->colour && !untouched)
            return QStringLiteral("stroke colour %1 under %2").arg(stroke, 0, 16).arg(form_.Label2->Caption());
        return {};
    }

    QPoint somewhere()
    {
        // Four equally likely kinds of place.
        switch (rng_.bounded(4)) {
        case 0: // on the board
            return FormDriver::onBoard(rng_.bounded(802), rng_.bounded(421));
        case 1: // on its edges
            // Near the left edge x is -1..1 and near the right 799..802; y spans -2..423, so
            // points fall just inside and just outside each border of the board.
            return FormDriver::onBoard(rng_.bounded(2) ? -1 + rng_.bounded(3) : 799 + rng_.bounded(4),
                                       rng_.bounded(-2, 424));
        case 2: // far outside the window
            return {rng_.bounded(-1000000, 1000000), rng_.bounded(-1000000, 1000000)};
        default: // on the frame around the board
            // Window coordinates: x 0..23 left of the board or 827..849 to its right, y 0..499.
            return {rng_.bounded(2) ? rng_.bounded(0, 24) : rng_.bounded(827, 850), rng_.bounded(0, 500)};
        }
    }

    QPoint pressPlace()
    {
        // Presses land where a user can press: on the board, its edge, or the frame.
        QPoint at = somewhere();
        // Any point outside the 850 by 500 window area, such as (-5000, 20) from the far-off case,
        // is swapped for a random point on the board.
        if (at.x() < 0 || at.y() < 0 || at.x() >= 850 || at.y() >= 500)
            at = FormDriver::onBoard(rng_.bounded(802), rng_.bounded(421));
        return at;
    }

    Qt::MouseButton anyButton()
    {
        const int r = rng_.bounded(10);
        // r runs 0..9: 0 to 6 give the left button (70%), 7 and 8 the right (20%), 9 the middle
        // (10%).
        return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    QString move()
    {
        const QPoint at = somewhere();
        mouse_.move(at);
        return QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
    }

    QString press()
    {
        const Qt::MouseButton b = anyButton();
        // A held button cannot be pressed again, so the event becomes its release, which keeps
        // held_ matching the pointer's state.
        if (held_ & b)
            return release(b);
        const QPoint at = pressPlace();
        // Shift is held on half of the presses.
        const auto mods = Qt::KeyboardModifiers(rng_.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
        mouse_.press(at, b, mods);
        held_ |= b;
        return QStringLiteral("press %1 at %2,%3").arg(int(b)).arg(at.x()).arg(at.y());
    }

    QString release(Qt::MouseButton b = Qt::NoButton)
    {
        if (b == Qt::NoButton)
            b = anyButton();
        // Releasing a button that is not down turns into a move, so every release follows a press
        // of the same button.
        if (!(held_ & b))
            return move();
        // Unlike presses, releases may land anywhere, even far outside the window.
        const QPoint at = somewhere();
        mouse_.release(at, b);
        held_ &= ~b;
        return QStringLiteral("release %1 at %2,%3").arg(int(b)).arg(at.x()).arg(at.y());
    }

    QString click(QWidget *w, const char *what)
    {
        // Held buttons are let go first, so the click never arrives in the middle of a drag.
        releaseAll();
        // The click goes through QTest at the widget's centre, not through the driver.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return QString::fromLatin1(what);
    }

    QString clickSwatch()
    {
        PictureBox *swatches[] = {form_.Picture3, form_.Picture4, form_.Picture6, form_.Picture8};
        return click(swatches[rng_.bounded(4)], "swatch");
    }

    QString clickTool() { return rng_.bounded(2) ? click(form_.Command1, "eraser") : click(form_.Command2, "chalk"); }

    QString chooseSize()
    {
        // Each key moves the selection one entry up or down.
        QTest::keyClick(form_.Combo1, rng_.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("size chosen: %1").arg(form_.Combo1->Text());
    }

    QString typeSize()
    {
        const QString text = oddText(rng_);
        QLineEdit *field = form_.Combo1->lineEdit();
        // Selecting all first makes the typed text replace the old size instead of adding to it.
        field->selectAll();
        // One key event per character, surrogate pairs together, as a keyboard
        // with an input method sends them.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // n is 2 only when a high surrogate has a unit after it; a code point above U+FFFF
            // thus travels as one event, and the step below skips its low half.
            const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
            QCoreApplication::sendEvent(field, &key);
            i += n - 1;
        }
        // Return commits the typed text to the size box.
        QTest::keyClick(field, Qt::Key_Return);
        return QStringLiteral("typed into the size box: %1").arg(text);
    }

    void releaseAll()
    {
        // Each held button is released at a random place through release.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held_ & b)
                release(b);
    }

    Form1 &form_;
    FormDriver &mouse_;
    QRandomGenerator rng_;
    QString dir_;
    // Starts with no button held.
    Qt::MouseButtons held_;
    // Set by the first chooser call; only after that is dialogName_ checked.
    bool saving_ = false;
    QString dialogName_;
};

// Far-off pointer positions are the point of many events here; QTest would
// warn about each one.
QtMessageHandler defaultHandler = nullptr;

void quietAboutFarOffPointers(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Drops only these two warnings; every other message goes to the handler that was installed
    // before.
    if (message.contains(QLatin1String("occurs outside target window"))
        || message.contains(QLatin1String("does not support raise()")))
        return;
    defaultHandler(type, context, message);
}

quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    // An unset variable or one that is not a whole number gives the fallback.
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT
private slots:
    void invariantsHoldThroughoutALongSession()
    {
        const quint64 seed = envNumber("DRAVOLIN_SEED", 20261212);
        const quint64 events = envNumber("DRAVOLIN_EVENTS", 100000);
        defaultHandler = qInstallMessageHandler(quietAboutFarOffPointers);
        // The earlier handler comes back when the test ends, a failed check included.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(defaultHandler); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Form1 form;
        FormDriver mouse(form);
        // Declared after the form and driver it refers to, so it is destroyed before them.
        Session session(form, mouse, seed, dir.path());
        QStringList recent;
        for (quint64 i = 0; i < events; ++i) {
            recent << session.step();
            // Only the last eight event descriptions are kept for the failure message.
            if (recent.size() > 8)
                recent.removeFirst();
            const QString broken = session.broken();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4\nreplay with "
                                                "DRAVOLIN_SEED=%1 DRAVOLIN_EVENTS=%5")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(broken, recent.join(QStringLiteral("\n  ")))
                                     .arg(i + 1)));
        }
        qInfo("seed %llu: %llu events without a broken invariant", seed, events);
    }
};

QTEST_MAIN(TestRandomSession)
#include "tst_random_session.moc"
