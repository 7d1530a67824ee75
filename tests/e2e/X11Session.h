#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// A private X server (Xvfb) with one program running in it, driven like a person
// with xdotool and watched through screenshots of the root window. Everything it
// starts is stopped when it is destroyed, and also if the test process dies.
//
// The calls that can fail return false and leave the reason in errorString().
class X11Session {
public:
    X11Session() = default;
    ~X11Session();
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    static constexpr QSize ScreenSize{1280, 800};

    // Starts Xvfb on a free display with a screen of `screenSize` and waits until
    // it answers.
    [[nodiscard]] bool start(QSize screenSize = ScreenSize);
    QSize screenSize() const { return screenSize_; }

    // Starts `program` on the display with Qt's X11 backend, `extra` added to its
    // environment, and waits until its window, found by `windowName`, is shown
    // and painted.
    [[nodiscard]] bool launch(const QString &program, const QString &windowName, const QProcessEnvironment &extra = {});

    // The launched program's process id, or 0 before it was launched.
    qint64 programId() const { return program_ ? program_->processId() : 0; }
    // False, with the program's output in errorString(), once it has ended.
    [[nodiscard]] bool programRunning();
    QString errorString() const { return error_; }
    // Leaves `why` in errorString() and returns false: for checks made on top of
    // the session.
    bool fail(const QString &why);

    // The program's window in screen pixels. There is no window manager, so this
    // is also its client area.
    QRect windowGeometry() const { return window_; }

    // Pointer and keyboard, in screen pixels. Each call returns once xdotool has
    // handed its events to the server, not once the program has handled them.
    [[nodiscard]] bool moveTo(QPoint at);
    [[nodiscard]] bool press(int button = 1);
    [[nodiscard]] bool release(int button = 1);
    [[nodiscard]] bool click(QPoint at, int button = 1);
    // xdotool types a letter missing from the keyboard map by remapping a spare key
    // for it; a program that reads the map only after it has changed back loses the
    // letter. A pause between letters, and a machine not busy with other tests (the
    // end-to-end tests run alone), give the program time to read each map.
    [[nodiscard]] bool type(const QString &text, int delayMs = 12);
    [[nodiscard]] bool key(const QString &keys);
    // Presses the left button at the first point, moves through the others and
    // releases at the last, all in one burst of events when `pauseMs` is 0.
    [[nodiscard]] bool drag(const QList<QPoint> &path, int pauseMs = 0);
    // Any other chain of xdotool commands, in one run of it.
    [[nodiscard]] bool xdotool(const QStringList &commands);

    // The program's shown windows other than its main one (a drop-down list, a
    // dialog), in screen pixels, once there are `count` of them; nothing if there
    // were not in `timeoutMs`.
    std::optional<QList<QRect>> waitForOtherWindows(qsizetype count, int timeoutMs = 10000);
    // Waits until the keyboard focus is on a shown window of the program other than
    // its main one, such as a dialog, which a window manager focuses only once it
    // has mapped it: keys typed before then go elsewhere.
    [[nodiscard]] bool waitForFocusOnOtherWindow(int timeoutMs = 10000);
    // Clicks `opener` to drop a list down, clicks the item at `index` of its
    // `count` equally high rows, and waits until the list has closed.
    [[nodiscard]] bool chooseListItem(QPoint opener, int index, int count);

    // The whole screen as it is now; a null image if it could not be taken.
    QImage screenshot();
    // The first screenshot for which `ready` holds, taken again and again until
    // `timeoutMs` has passed; a null image if none did.
    QImage waitForScreen(const std::function<bool(const QImage &)> &ready, int timeoutMs = 10000);
    // A screenshot once two taken one after the other are the same: whatever the
    // program was still painting has landed.
    QImage settledScreenshot(int timeoutMs = 10000);

    // Starts openbox on the display and waits until it manages the screen. Without
    // it the session has no window manager. Under one, windowGeometry() is off by
    // the frame's offset (xdotool adds it once more); clientGeometry() is not.
    [[nodiscard]] bool startWindowManager();
    // Starts a window for which the window manager keeps `edges` of the screen free,
    // as it does for a desktop's panels; before startWindowManager(), which then
    // waits until the manager does.
    [[nodiscard]] bool reserveScreenEdges(const QMargins &edges);
    // From now on records the creation, placing and mapping of the screen's
    // top-level windows; start it before the program.
    [[nodiscard]] bool watchTopLevelWindows();
    // The program's client area, and its outer rectangle: the window manager's
    // frame, or the client area itself where there is none; in screen pixels.
    std::optional<QRect> clientGeometry();
    std::optional<QRect> outerGeometry();
    // Where the outer window lay when it was mapped, then every later place it
    // took, as the watch recorded them.
    std::optional<QList<QRect>> outerPlacesSinceMapped();

private:
    bool startServerOn(int display);
    bool serverAnswers();
    bool ownsDisplayLock(int display) const;
    bool findWindow(const QString &name);
    bool readWindowGeometry();
    bool geometryOf(const QString &windowId, QRect &geometry);
    bool otherWindows(QList<QRect> &windows);
    bool run(const QString &tool, const QStringList &args, QByteArray *output = nullptr, int timeoutMs = 10000);
    // Waits until the window manager leaves windows the area that the reserved edges leave.
    bool waitForWorkArea();
    QProcessEnvironment clientEnvironment() const;
    // Starts `tool`, to end with the test process; null, with the reason left in
    // errorString(), if it did not start.
    std::unique_ptr<QProcess> startProcess(const QString &tool, const QStringList &args,
                                           const QProcessEnvironment &environment,
                                           QProcess::ProcessChannelMode channels);
    void stop(std::unique_ptr<QProcess> &process);
    bool windowInfo(const QString &windowId, const QStringList &options, QString &info);
    std::optional<QString> outerWindowId();
    bool waitUntilWatched();

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> program_;
    QString display_;
    QSize screenSize_ = ScreenSize;
    QString windowId_;
    QRect window_;
    QString error_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QTemporaryDir> windowManagerHome_;
    std::unique_ptr<QProcess> watch_;
    std::unique_ptr<QProcess> panel_;
    QMargins reservedEdges_;
    QByteArray watched_;
};
