// Timers with an interval and an enabled flag; enabling or changing the interval restarts the count.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace tobble {

class GameTimer {
public:
    virtual ~GameTimer() = default;
    // An interval of 0 never ticks. Changing the interval restarts the countdown.
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    // Enabling (even when already enabled) restarts the countdown.
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
    // Called on every tick; a handler that wants one tick disables the timer.
    std::function<void()> onTick;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<GameTimer> createTimer() = 0;
};

// The real thing: a precise QTimer.
class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<GameTimer> createTimer() override;
};

}  // namespace tobble
