#pragma once

#include "app/Form1.h"

#include <QMouseEvent>
#include <QTest>
#include <QWindow>

// Drives a shown Form1 through its window, as the window system would: presses,
// moves and releases go through Qt's own delivery, so the board's hold on the
// mouse between a press and its release is the real one.
class FormDriver {
public:
    explicit FormDriver(Form1 &form)
        : form_(form)
    {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_))
            qFatal("Form1 was not exposed");
    }

    // Board pixel coordinates to window coordinates.
    static QPoint onBoard(int x, int y) { return {24 + x, 24 + y}; }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(window(), button, mods, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(window(), button, mods, at);
    }
    void move(QPoint at) { QTest::mouseMove(window(), at); }

    void pressOnBoard(int x, int y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        press(onBoard(x, y), b, m);
    }
    void releaseOnBoard(int x, int y, Qt::MouseButton b = Qt::LeftButton) { release(onBoard(x, y), b); }
    void moveOnBoard(int x, int y) { move(onBoard(x, y)); }

    // A left-button stroke through the given board points.
    void stroke(std::initializer_list<QPoint> points)
    {
        auto it = points.begin();
        pressOnBoard(it->x(), it->y());
        QPoint last = *it;
        for (++it; it != points.end(); ++it) {
            moveOnBoard(it->x(), it->y());
            last = *it;
        }
        releaseOnBoard(last.x(), last.y());
    }

    // A left click on the middle of a control, delivered to whatever the window
    // shows there, as a user's click would be.
    void click(const QWidget *control)
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, control->mapTo(&form_, control->rect().center()));
    }

    // A left press between pixels, as the window system reports one under a scale
    // factor above 1: a fractional position in the window.
    void pressBetweenPixels(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, window()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &press);
    }

    QWindow *window() const { return form_.windowHandle(); }

private:
    Form1 &form_;
};
