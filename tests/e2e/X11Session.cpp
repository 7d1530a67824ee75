/*
 * Runs a private Xvfb server for end-to-end tests and drives it through X command-line tools.
 * start must come first: it picks a free display, and clientEnvironment passes that display to
 * every later tool. reserveScreenEdges must come before startWindowManager. watchTopLevelWindows
 * must come before outerPlacesSinceMapped, which parses the events gathered in watched_. Failing
 * calls store their reason through fail and return false, a null image or nullopt, so calls chain
 * with && and the reason is read from errorString.
 */
#include "X11Session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Displays are sought from :100 to :499, and start gives up after trying at most 40 free ones.
constexpr int FirstDisplay = 100;
constexpr int DisplayRange = 400;
constexpr int DisplayAttempts = 40;

// Xvfb writes its pid into this file, and ownsDisplayLock compares that pid with the server it
// started.
QString lockFile(int display) { return QStringLiteral("/tmp/.X%1-lock").arg(display); }

// A display counts as taken when either its lock file or its socket in /tmp/.X11-unix exists.
bool displayTaken(int display)
{
    return QFile::exists(lockFile(display)) || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
}

// Whatever the test starts goes when the test process goes, even when it is
// killed (a ctest timeout) and no destructor runs.
void endWithTestProcess(QProcess &process)
{
    // The modifier runs in the child after fork and before exec, so the child asks the kernel for
    // SIGTERM when its parent thread dies.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Used in error messages, e.g. "xdotool key Return".
QString describe(const QString &tool, const QStringList &args) { return (QStringList{tool} + args).join(u' '); }

} // namespace

// The clients are stopped first and the server they connect to last.
X11Session::~X11Session()
{
    stop(program_);
    stop(watch_);
    stop(panel_);
    stop(windowManager_);
    stop(server_);
}

// Keeps only the latest reason; returning false lets callers write return fail(...).
bool X11Session::fail(const QString &why)
{
    error_ = why;
    return false;
}

// Takes the member by reference and resets it, so the member then reads as absent and a second
// stop of it does nothing.
void X11Session::stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        // Politely first: Xvfb removes its lock files on SIGTERM.
        process->terminate();
        if (!process->waitForFinished(3000)) {
            // SIGKILL only after 3 s without an end; both waits are bounded, so one process delays
            // the caller by at most about 6 s.
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

bool X11Session::start(QSize screenSize)
{
    screenSize_ = screenSize;
    // Parallel sessions start their search at different places.
    const int offset = int(::getpid() % DisplayRange);
    // i walks the whole range once, while tried counts only free displays, so taken ones use up no
    // attempt. With pid 1234 the offset is 34: the search starts at :134, goes up to :499, then
    // wraps to :100.
    for (int i = 0, tried = 0; i < DisplayRange && tried < DisplayAttempts; ++i) {
        const int display = FirstDisplay + (offset + i) % DisplayRange;
        if (displayTaken(display))
            continue;
        ++tried;
        if (startServerOn(display))
            return true;
    }
    // error_ still holds the last attempt's reason, so it is added to the summary.
    return fail(QStringLiteral("no X server could be started (is Xvfb installed?): ") + error_);
}

// Returns the started process, or null with the reason set when it has not started within 5 s; the
// death signal is arranged before start so that it reaches the child.
std::unique_ptr<QProcess> X11Session::startProcess(const QString &tool, const QStringList &args,
                                                   const QProcessEnvironment &environment,
                                                   QProcess::ProcessChannelMode channels)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(channels);
    endWithTestProcess(*process);
    process->start(tool, args);
    if (!process->waitForStarted(5000)) {
        fail(tool + QStringLiteral(": ") + process->errorString());
        return nullptr;
    }
    return process;
}

bool X11Session::startServerOn(int display)
{
    // Screen 0 gets the session's size at depth 24, and -nolisten tcp restricts the server to
    // local connections.
    server_ = startProcess(QStringLiteral("Xvfb"),
                           {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            // Reset when the last client leaves, the server would turn the
                            // next one away for a moment: between the check and the program.
                            QStringLiteral("-noreset")},
                           QProcessEnvironment::systemEnvironment(), QProcess::MergedChannels);
    if (!server_)
        return false;
    // Set before the checks below, because serverAnswers runs xdpyinfo on this display.
    display_ = QStringLiteral(":%1").arg(display);

    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for up to 10 s.
    while (clock.elapsed() < 10000) {
        if (server_->state() == QProcess::NotRunning) {
            // Most likely another server took the display first.
            fail(QString::fromLocal8Bit(server_->readAll()));
            // The server has already ended, so it is dropped without stop.
            server_.reset();
            return false;
        }
        // Both checks are needed: an answer only shows that some server serves the display, while
        // the pid in the lock shows that it is this one.
        if (serverAnswers() && ownsDisplayLock(display))
            return true;
        QThread::msleep(50);
    }
    stop(server_);
    return fail(QStringLiteral("Xvfb on %1 did not answer").arg(display_));
}

// xdpyinfo succeeds only when it can connect to the display; its output is discarded.
bool X11Session::serverAnswers()
{
    QByteArray ignored;
    return run(QStringLiteral("xdpyinfo"), {}, &ignored, 3000);
}

bool X11Session::ownsDisplayLock(int display) const
{
    QFile lock(lockFile(display));
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    // The pid is stored as text with surrounding blanks, hence trimmed. A missing or unreadable
    // lock counts as not owned.
    return lock.readAll().trimmed().toLongLong() == server_->processId();
}

// Every tool and the program get the system environment, with DISPLAY pointed at this session's
// server.
QProcessEnvironment X11Session::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    return environment;
}

// Fails when the tool has not started within 5 s, overruns timeoutMs (it is then killed), crashes
// or exits nonzero; the reason then includes its stderr.
bool X11Session::run(const QString &tool, const QStringList &args, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    endWithTestProcess(process);
    process.start(tool, args);
    if (!process.waitForStarted(5000))
        return fail(describe(tool, args) + QStringLiteral(": ") + process.errorString());
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
        return fail(describe(tool, args) + QStringLiteral(": did not finish in %1 ms").arg(timeoutMs));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(describe(tool, args) + QStringLiteral(": ")
                    + QString::fromLocal8Bit(process.readAllStandardError()));
    // Stdout is read only on success and only when output is given.
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool X11Session::launch(const QString &program, const QString &windowName, const QProcessEnvironment &extra)
{
    // The server must be running, so start comes first.
    if (!server_)
        return fail(QStringLiteral("no X server to launch in"));
    QProcessEnvironment environment = clientEnvironment();
    // The program's own scaling comes only from `extra`.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    // Inserted last, so extra overrides what was set or removed above: a QT_SCALE_FACTOR of 2 in
    // extra is kept.
    environment.insert(extra);

    program_ = startProcess(program, {}, environment, QProcess::MergedChannels);
    // The window is searched for only once the process is running, and its geometry is read only
    // once the window has been found.
    if (!program_ || !findWindow(windowName) || !readWindowGeometry())
        return false;

    // Only the part of the window on the screen is sampled. A 964x500 window at (-50, 0) on a
    // wider screen gives x from 0 to 913.
    const QRect shown = window_ & QRect(QPoint(0, 0), screenSize_);
    if (shown.isEmpty())
        return fail(QStringLiteral("the window lies off the screen"));
    // Painted means the centre pixel of that part is not black. The mask drops the alpha byte and
    // keeps red, green and blue.
    const auto painted = [&](const QImage &screen) { return (screen.pixel(shown.center()) & 0xFFFFFFu) != 0; };
    // After the first paint it also waits for two equal screenshots 100 ms apart, so tests start
    // from a still screen.
    return !waitForScreen(painted).isNull() && !settledScreenshot().isNull();
}

bool X11Session::findWindow(const QString &name)
{
    QProcess search;
    search.setProcessEnvironment(clientEnvironment());
    endWithTestProcess(search);
    // --sync makes xdotool block until the window shows, so it runs in the background while the
    // loop below checks on it every 100 ms.
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), name});
    if (!search.waitForStarted(5000))
        return fail(QStringLiteral("xdotool: ") + search.errorString());
    QElapsedTimer clock;
    clock.start();
    while (!search.waitForFinished(100)) {
        QString why;
        // A program that has ended will never show the window; its exit code and output become the
        // reason.
        if (!programRunning())
            why = errorString();
        else if (clock.elapsed() > 20000)
            why = QStringLiteral("no window named \"%1\" was shown").arg(name);
        if (!why.isEmpty()) {
            search.kill();
            search.waitForFinished(3000);
            return fail(why);
        }
    }
    // One id per line; only the first is kept.
    windowId_ = QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    if (windowId_.isEmpty())
        return fail(QStringLiteral("xdotool search found no window"));
    return true;
}

bool X11Session::readWindowGeometry() { return geometryOf(windowId_, window_); }

// Parses the NAME=value lines of getwindowgeometry --shell and skips other names. A missing
// position stays 0, but a missing or non-positive size fails.
bool X11Session::geometryOf(const QString &windowId, QRect &geometry)
{
    QByteArray output;
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId},
             &output))
        return false;
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString &line : QString::fromLatin1(output).split(u'\n')) {
        const QString name = line.section(u'=', 0, 0);
        const int value = line.section(u'=', 1).toInt();
        if (name == u"X")
            x = value;
        else if (name == u"Y")
            y = value;
        else if (name == u"WIDTH")
            width = value;
        else if (name == u"HEIGHT")
            height = value;
    }
    if (width <= 0 || height <= 0)
        return fail(QStringLiteral("unreadable window geometry: ") + QString::fromLatin1(output));
    geometry = QRect(x, y, width, height);
    return true;
}

bool X11Session::otherWindows(QList<QRect> &windows)
{
    if (!programRunning())
        return false;
    // The main window is always among them, so the search never comes back empty.
    QByteArray output;
    if (!run(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
              QString::number(program_->processId())},
             &output))
        return false;
    windows.clear();
    // Collects the geometry of each visible window of the program's pid except the main window.
    for (const QString &line : QString::fromLatin1(output).split(u'\n', Qt::SkipEmptyParts)) {
        const QString id = line.trimmed();
        if (id == windowId_)
            continue;
        QRect geometry;
        // One unreadable geometry fails the whole call and leaves windows partly filled.
        if (!geometryOf(id, geometry))
            return false;
        windows << geometry;
    }
    return true;
}

// Polls every 50 ms until exactly count other windows show, so count 0 waits for all of them to
// close. Returns nullopt if the program ends, a tool fails, or timeoutMs passes; the reason then
// gives the last count.
std::optional<QList<QRect>> X11Session::waitForOtherWindows(qsizetype count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QList<QRect> windows;
        if (!otherWindows(windows))
            return std::nullopt;
        if (windows.size() == count)
            return windows;
        if (clock.elapsed() > timeoutMs) {
            fail(QStringLiteral("%1 other windows shown after %2 ms, not %3")
                     .arg(windows.size())
                     .arg(timeoutMs)
                     .arg(count));
            return std::nullopt;
        }
        QThread::msleep(50);
    }
}

bool X11Session::waitForFocusOnOtherWindow(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QByteArray focused;
        QByteArray shown;
        if (!programRunning() || !run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &focused)
            || !run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(program_->processId())},
                    &shown))
            return false;
        const QString focus = QString::fromLatin1(focused).trimmed();
        // Succeeds only when the focus is on one of the program's visible windows other than the
        // main one. Focus on the main window or on another process's window keeps the loop
        // waiting.
        if (focus != windowId_ && QString::fromLatin1(shown).split(u'\n').contains(focus))
            return true;
        if (clock.elapsed() > timeoutMs)
            return fail(QStringLiteral("no other window of the program took the focus in %1 ms").arg(timeoutMs));
        QThread::msleep(50);
    }
}

bool X11Session::chooseListItem(QPoint opener, int index, int count)
{
    if (!click(opener))
        return false;
    // Exactly one other window must appear, and it is taken as the list.
    const std::optional<QList<QRect>> shown = waitForOtherWindows(1);
    if (!shown)
        return false;
    const QRect list = shown->first();
    // Treats the list as count rows of equal height and clicks the centre of row index. For a list
    // 100 high at top 200 with 4 items, index 1 gives y = 200 + int(100 × 1.5 / 4) = 237.
    const QPoint item(list.center().x(), list.top() + int(list.height() * (index + 0.5) / count));
    // The choice also requires the list to close afterwards.
    return click(item) && waitForOtherWindows(0).has_value();
}

// The error names the exit code and includes the merged output the program left.
bool X11Session::programRunning()
{
    if (!program_)
        return fail(QStringLiteral("no program was launched"));
    if (program_->state() == QProcess::Running)
        return true;
    return fail(QStringLiteral("the program ended (exit code %1): ").arg(program_->exitCode())
                + QString::fromLocal8Bit(program_->readAll()));
}

bool X11Session::xdotool(const QStringList &commands) { return run(QStringLiteral("xdotool"), commands); }

bool X11Session::moveTo(QPoint at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool X11Session::press(int button) { return xdotool({QStringLiteral("mousedown"), QString::number(button)}); }

bool X11Session::release(int button) { return xdotool({QStringLiteral("mouseup"), QString::number(button)}); }

// The move and the click are one xdotool call, so nothing can move the pointer between them.
bool X11Session::click(QPoint at, int button)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QString::number(button)});
}

// "--" ends xdotool's options, so text that starts with a dash is typed rather than read as an
// option.
bool X11Session::type(const QString &text, int delayMs)
{
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("--"), text});
}

// Keys are separated by blanks, one xdotool argument each: "ctrl+s Return" presses ctrl+s, then
// Return.
bool X11Session::key(const QString &keys)
{
    return xdotool(QStringList{QStringLiteral("key")} + keys.split(u' ', Qt::SkipEmptyParts));
}

bool X11Session::drag(const QList<QPoint> &path, int pauseMs)
{
    if (path.isEmpty())
        return fail(QStringLiteral("an empty drag"));
    const auto moveTo = [](QPoint at) {
        return QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
    };
    QStringList commands = moveTo(path.first());
    // Button 1 goes down at the first point and comes up after the last, and all steps run in one
    // xdotool call.
    commands << QStringLiteral("mousedown") << QStringLiteral("1");
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (pauseMs > 0)
            commands << QStringLiteral("sleep") << QString::number(pauseMs / 1000.0);
        commands << moveTo(path[i]);
    }
    commands << QStringLiteral("mouseup") << QStringLiteral("1");
    // The timeout grows with the path: 10 s plus twice the pauses. For example, 5 points with 100
    // ms pauses give 11000 ms.
    return run(QStringLiteral("xdotool"), commands, nullptr, 10000 + int(path.size()) * pauseMs * 2);
}

QImage X11Session::screenshot()
{
    QByteArray ppm;
    // import writes the root window to stdout as a PPM with 8 bits per channel.
    if (!run(QStringLiteral("import"),
             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"), QStringLiteral("8"),
              QStringLiteral("ppm:-")},
             &ppm))
        return {};
    QImage screen;
    if (!screen.loadFromData(ppm, "PPM")) {
        fail(QStringLiteral("unreadable screenshot"));
        return {};
    }
    // Converted so that screenshots compare and read as plain 32-bit RGB pixels.
    return screen.convertToFormat(QImage::Format_RGB32);
}

// Takes a fresh screenshot every 50 ms, plus capture time. A failed capture ends the wait at once,
// with the capture's own reason.
QImage X11Session::waitForScreen(const std::function<bool(const QImage &)> &ready, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QImage screen = screenshot();
        if (screen.isNull())
            return {};
        if (ready(screen))
            return screen;
        if (clock.elapsed() > timeoutMs) {
            fail(QStringLiteral("the screen did not show what was awaited in %1 ms").arg(timeoutMs));
            return {};
        }
        QThread::msleep(50);
    }
}

// The screen counts as settled when two screenshots 100 ms apart are equal. The first failed
// capture ends the loop with a null image and screenshot's reason.
QImage X11Session::settledScreenshot(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QImage previous = screenshot();
    while (!previous.isNull()) {
        QThread::msleep(100);
        QImage screen = screenshot();
        if (screen == previous)
            return screen;
        if (clock.elapsed() > timeoutMs) {
            fail(QStringLiteral("the screen did not settle in %1 ms").arg(timeoutMs));
            return {};
        }
        previous = std::move(screen);
    }
    return {};
}

bool X11Session::startWindowManager()
{
    if (!server_)
        return fail(QStringLiteral("no X server for a window manager"));
    // Its own settings and log, so that neither the user's nor the test's last run counts.
    windowManagerHome_ = std::make_unique<QTemporaryDir>();
    if (!windowManagerHome_->isValid())
        return fail(QStringLiteral("no folder for openbox: ") + windowManagerHome_->errorString());
    QProcessEnvironment environment = clientEnvironment();
    // Both folders lie inside the temporary directory, which is removed along with
    // windowManagerHome_.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), windowManagerHome_->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), windowManagerHome_->filePath(QStringLiteral("cache")));
    // --sm-disable keeps openbox from connecting to a session manager.
    windowManager_ = startProcess(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, environment,
                                  QProcess::MergedChannels);
    if (!windowManager_)
        return false;
    // A manager announces itself on the root window once it has taken the screen.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (windowManager_->state() == QProcess::NotRunning)
            return fail(QStringLiteral("openbox ended: ") + QString::fromLocal8Bit(windowManager_->readAll()));
        QByteArray output;
        if (!run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                 &output))
            return false;
        // xprop prints a window id only once the manager has set the property; the work area is
        // awaited after that.
        if (output.contains("window id #"))
            return waitForWorkArea();
        QThread::msleep(50);
    }
    return fail(QStringLiteral("openbox did not take the screen"));
}

bool X11Session::reserveScreenEdges(const QMargins &edges)
{
    // Before the manager: it reads the strut of the windows it finds on the screen.
    // A strut set on a window that it takes meanwhile may fall between its reading
    // of the window's properties and its listening for their changes.
    if (!server_ || windowManager_)
        return fail(QStringLiteral("the screen's edges are reserved before a window manager starts"));
    const QString title = QStringLiteral("Panel of the test");
    // A small xmessage window at the top-left corner serves as the panel, found through its title.
    panel_ = startProcess(QStringLiteral("xmessage"),
                          {QStringLiteral("-title"), title, QStringLiteral("-geometry"), QStringLiteral("+0+0"), title},
                          clientEnvironment(), QProcess::MergedChannels);
    QByteArray found;
    if (!panel_
        || !run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"), title}, &found))
        return false;
    const QString panel = QString::fromLatin1(found).section(u'\n', 0, 0).trimmed();
    // _NET_WM_STRUT lists left, right, top and bottom: edges with 30 at the top reserve a 30-pixel
    // band there.
    const QString strut
        = QStringLiteral("%1, %2, %3, %4").arg(edges.left()).arg(edges.right()).arg(edges.top()).arg(edges.bottom());
    if (!run(QStringLiteral("xprop"),
             {QStringLiteral("-id"), panel, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT"),
              QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT"), strut}))
        return false;
    // Kept for waitForWorkArea, which expects the screen minus these edges.
    reservedEdges_ = edges;
    return true;
}

bool X11Session::waitForWorkArea()
{
    // The manager announces the area left to windows on the root window.
    const QRect area = QRect(QPoint(0, 0), screenSize_).marginsRemoved(reservedEdges_);
    // An 800x600 screen with 30 reserved at the top awaits "= 0, 30, 800, 570". startsWith lets
    // the areas of further desktops follow on the line.
    const QByteArray awaited = QStringLiteral("_NET_WORKAREA(CARDINAL) = %1, %2, %3, %4")
                                   .arg(area.x())
                                   .arg(area.y())
                                   .arg(area.width())
                                   .arg(area.height())
                                   .toLatin1();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QByteArray output;
        if (!run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}, &output))
            return false;
        if (output.startsWith(awaited))
            return true;
        QThread::msleep(50);
    }
    return fail(QStringLiteral("the window manager did not keep the screen's edges free"));
}

// With substructure events on the root, xev reports the creation, configuration and mapping of its
// children, the top-level windows and frames. Property events let waitUntilWatched see its marks.
bool X11Session::watchTopLevelWindows()
{
    if (!server_)
        return fail(QStringLiteral("no X server to watch"));
    // Its errors apart, for when it ends.
    watch_ = startProcess(QStringLiteral("xev"),
                          {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("substructure"),
                           QStringLiteral("-event"), QStringLiteral("property")},
                          clientEnvironment(), QProcess::SeparateChannels);
    return watch_ && waitUntilWatched();
}

// xev says nothing when it is ready, nor when it has written all it was sent. A mark
// set on the root window shows both: once xev has written one set after a moment,
// it listened then, and it has written every event of the server's before it.
bool X11Session::waitUntilWatched()
{
    const QString mark = QStringLiteral("_DRAVOLIN_TEST_WATCH");
    // Marks already written are counted, so only a mark written after this call ends the wait.
    const qsizetype seen = watched_.count(mark.toLatin1());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        // Set again each round: a mark set before xev listened is never written.
        if (!run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), mark, QStringLiteral("8s"), QStringLiteral("-set"),
                  mark, QStringLiteral("1")}))
            return false;
        // watched_ keeps every event since the watch began, for outerPlacesSinceMapped to parse.
        if (watch_->waitForReadyRead(100))
            watched_ += watch_->readAllStandardOutput();
        if (watched_.count(mark.toLatin1()) > seen)
            return true;
        if (watch_->state() == QProcess::NotRunning)
            return fail(QStringLiteral("xev ended: ") + QString::fromLocal8Bit(watch_->readAllStandardError()));
    }
    return fail(QStringLiteral("xev did not write what it watched"));
}

bool X11Session::windowInfo(const QString &windowId, const QStringList &options, QString &info)
{
    QByteArray output;
    if (!run(QStringLiteral("xwininfo"), QStringList{QStringLiteral("-id"), windowId} + options, &output))
        return false;
    info = QString::fromLatin1(output);
    return true;
}

namespace {

// The number after "name:" in xwininfo's output, or -1 when absent; a missing Width or Height
// therefore yields no geometry.
int field(const QString &info, const QString &name)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::optional<QRect> absoluteGeometry(const QString &info)
{
    const QRect r(field(info, QStringLiteral("Absolute upper-left X")),
                  field(info, QStringLiteral("Absolute upper-left Y")), field(info, QStringLiteral("Width")),
                  field(info, QStringLiteral("Height")));
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return r;
}

// The id after e.g. "Parent window id:", or empty when nothing matches.
QString windowIdIn(const QString &info, const QString &which)
{
    const QRegularExpressionMatch m
        = QRegularExpression(which + QStringLiteral(" window id: (0x[0-9a-f]+)")).match(info);
    return m.captured(1);
}

} // namespace

// Read from xwininfo at call time, in root coordinates, and not from window_.
std::optional<QRect> X11Session::clientGeometry()
{
    QString info;
    if (windowId_.isEmpty() || !windowInfo(windowId_, {}, info))
        return std::nullopt;
    if (const std::optional<QRect> geometry = absoluteGeometry(info))
        return geometry;
    fail(QStringLiteral("unreadable window geometry: ") + info);
    return std::nullopt;
}

// The program's window, or the frame around it: whichever is the root's child.
std::optional<QString> X11Session::outerWindowId()
{
    if (windowId_.isEmpty()) {
        fail(QStringLiteral("no window was found"));
        return std::nullopt;
    }
    // xdotool gives decimal ids, while xwininfo -tree writes lowercase hex with 0x. The id is
    // rewritten so it compares with its parents: 31457283 becomes 0x1e00003.
    QString id = QStringLiteral("0x") + QString::number(windowId_.toULongLong(), 16);
    // Climbs one parent per round until the parent is the root. A window the manager has put in a
    // frame therefore yields the frame.
    for (;;) {
        QString tree;
        if (!windowInfo(id, {QStringLiteral("-tree")}, tree))
            return std::nullopt;
        const QString parent = windowIdIn(tree, QStringLiteral("Parent"));
        if (parent.isEmpty()) {
            fail(QStringLiteral("unreadable window tree: ") + tree);
            return std::nullopt;
        }
        if (parent == windowIdIn(tree, QStringLiteral("Root")))
            return id;
        id = parent;
    }
}

std::optional<QRect> X11Session::outerGeometry()
{
    const std::optional<QString> id = outerWindowId();
    QString info;
    if (!id || !windowInfo(*id, {}, info))
        return std::nullopt;
    if (const std::optional<QRect> geometry = absoluteGeometry(info))
        return geometry;
    fail(QStringLiteral("unreadable window geometry: ") + info);
    return std::nullopt;
}

std::optional<QList<QRect>> X11Session::outerPlacesSinceMapped()
{
    if (!watch_) {
        fail(QStringLiteral("top-level windows were not watched"));
        return std::nullopt;
    }
    const std::optional<QString> id = outerWindowId();
    if (!id)
        return std::nullopt;
    // Brings every event up to now into watched_ before parsing.
    if (!waitUntilWatched())
        return std::nullopt;

    // Blocks of xev's output, one an event, each naming the window after its second
    // line's first window: CreateNotify and ConfigureNotify with "(x,y), width w,
    // height h" after it, MapNotify with nothing.
    static const QRegularExpression placed(
        QStringLiteral("^(CreateNotify|ConfigureNotify) event,[^\\n]*\\n\\s*\\w+ 0x[0-9a-f]+, window (0x[0-9a-f]+), "
                       "\\((-?\\d+),(-?\\d+)\\), width (\\d+), height (\\d+)"));
    static const QRegularExpression mapped(
        QStringLiteral("^MapNotify event,[^\\n]*\\n\\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+)"));
    QRect place;
    std::optional<QList<QRect>> places;
    // Events are separated by blank lines.
    for (const QString &block : QString::fromLatin1(watched_).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QString event = block.trimmed();
        // place follows the window's latest create or configure event, even before the map, so the
        // first entry is where it stood when mapped.
        if (const QRegularExpressionMatch m = placed.match(event); m.hasMatch() && m.captured(2) == *id) {
            place = QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            // After the map, only changes of place are added: a window configured twice at the
            // same place and size is listed once.
            if (places && places->last() != place)
                *places << place;
        } else if (const QRegularExpressionMatch m = mapped.match(event); m.hasMatch() && m.captured(1) == *id) {
            // Only the first MapNotify starts the list; later maps of the same window add nothing.
            if (!places)
                places = QList<QRect>{place};
        }
    }
    if (!places)
        fail(QStringLiteral("the window %1 was not seen mapped").arg(*id));
    return places;
}
