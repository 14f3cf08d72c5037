// The manual scheduler: due ticks fire in order of their virtual due time.
#include "tests/support/ManualScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tobble::testing {

// Timer and scheduler point at each other without owning: the scheduler lists the timer, and
// whichever is destroyed first cuts the link, so neither is left with a dangling pointer.
class ManualTimer final : public GameTimer {
public:
    explicit ManualTimer(ManualScheduler* scheduler) : m_scheduler(scheduler) {}
    ~ManualTimer() override
    {
        if (m_scheduler) {
            auto& list = m_scheduler->m_timers;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
    }

    void setInterval(int ms) override
    {
        m_interval = ms;
        rearm();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool on) override
    {
        m_enabled = on;
        rearm();
    }
    bool isEnabled() const override { return m_enabled; }

    bool armed() const { return m_enabled && m_interval > 0 && m_scheduler; }
    // Counts a full interval from the present virtual time and takes a fresh sequence number,
    // which puts this timer behind those armed earlier for the same moment. It also runs while the
    // timer is disabled; armed() decides whether the due time counts.
    void rearm()
    {
        if (!m_scheduler)
            return;
        m_due = m_scheduler->m_now + m_interval;
        m_sequence = ++m_scheduler->m_armSequence;
    }

    ManualScheduler* m_scheduler;
    int m_interval = 0;
    bool m_enabled = false;
    int64_t m_due = 0;
    uint64_t m_sequence = 0;
};

ManualScheduler::~ManualScheduler()
{
    for (ManualTimer* timer : m_timers)
        timer->m_scheduler = nullptr;
}

std::unique_ptr<GameTimer> ManualScheduler::createTimer()
{
    auto timer = std::make_unique<ManualTimer>(this);
    m_timers.push_back(timer.get());
    return timer;
}

void ManualScheduler::advance(int64_t ms)
{
    const int64_t target = m_now + ms;
    // The list is searched again after each tick, because a handler may create, destroy or re-arm
    // timers. With 100 ms and 50 ms timers both started at 0, advance(100) fires the 50 ms one at
    // 50, then at 100 the 100 ms one before the 50 ms one, which was re-armed later.
    for (;;) {
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : m_timers) {
            if (!timer->armed() || timer->m_due > target)
                continue;
            if (!next || timer->m_due < next->m_due
                || (timer->m_due == next->m_due && timer->m_sequence < next->m_sequence))
                next = timer;
        }
        if (!next)
            break;
        m_now = next->m_due;
        // A periodic timer's next tick is one interval on, unless the handler re-arms it.
        next->rearm();
        if (next->onTick)
            next->onTick();
    }
    // A handler may have moved time further on (a message box left open for a while).
    m_now = std::max(m_now, target);
}

void ManualScheduler::runUntilIdle(int64_t limitMs)
{
    const int64_t end = m_now + limitMs;
    while (m_now < end) {
        int64_t due = std::numeric_limits<int64_t>::max();
        for (ManualTimer* timer : m_timers)
            if (timer->armed())
                due = std::min(due, timer->m_due);
        if (due == std::numeric_limits<int64_t>::max() || due > end)
            break;
        // Jumps straight to the next due tick, so the clock rests there and not at the limit: a 25
        // s timer under a 60 s limit ticks at 25 and 50 s, and the run ends at 50.
        advance(due - m_now);
    }
}

float SchedulerClock::secondsSinceMidnight()
{
    // Wraps at midnight: a start of 86399 s plus 2500 ms of virtual time reads 1.5.
    const double seconds = std::fmod(m_start + static_cast<double>(m_scheduler.now()) / 1000.0, 86400.0);
    return static_cast<float>(seconds);
}

}  // namespace tobble::testing
