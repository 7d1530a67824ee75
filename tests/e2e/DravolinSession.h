#pragma once

#include "X11Session.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QTest>

#include <memory>

// The client area and the board in it, in the program's own pixels.
constexpr QSize ClientSize{964, 500};
constexpr QPoint BoardPlace{24, 24};
constexpr QSize BoardSize{802, 421};

// A session call that failed ends the test function with the session's reason.
#define SESSION_OK(call) QVERIFY2(call, qPrintable(x->errorString()))

// What an end-to-end test starts from: a private X server, started afresh before
// each test function and stopped, with all it runs, after it. The program is
// launched by the test itself, so that whatever must come first can.
class DravolinSession : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<X11Session> x;

    // The pointer waits in the screen's corner, off the board, while screenshots
    // are taken, so that neither its picture nor a stray move can touch the board.
    // The lower left one: where a window larger than the screen covers it all, the
    // screen's left edge shows the frame around the board, not the board.
    QPoint parking() const;

    // Starts Dravolin in the session with `extra` added to its environment, waits
    // until its window is painted, checks that the window is `scale` times its own
    // size, and parks the pointer. False, with the reason in x->errorString(),
    // where any of it failed.
    [[nodiscard]] bool launchDravolin(const QProcessEnvironment &extra = {}, int scale = 1);

protected slots:
    void init();
    void cleanup();
};
