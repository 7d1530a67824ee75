#pragma once

#include <QTimer>

namespace toolkit {

// A timer that ticks every Interval milliseconds while Enabled; Qt's timers also
// tick inside the nested loops of modal dialogs and message boxes.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
    }

    int Interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    bool Enabled() const { return timer_.isActive(); }
    // Enabling a running timer starts its interval again, so the latest start counts.
    void setEnabled(bool on) { on ? timer_.start() : timer_.stop(); }

signals:
    void Tick();

private:
    QTimer timer_;
};

} // namespace toolkit
