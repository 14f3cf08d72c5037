// Virtual time for tests: timers tick only when the test advances the clock.
#pragma once

#include "platform/Services.h"
#include "platform/Timers.h"

#include <cstdint>
#include <vector>

namespace tobble::testing {

class ManualScheduler final : public TimerFactory {
public:
    ~ManualScheduler() override;

    std::unique_ptr<GameTimer> createTimer() override;

    // Moves virtual time forward, firing every due tick in time order (ties in the order the
    // timers were armed). Handlers may re-arm timers; those ticks fire too if they fall due.
    void advance(int64_t ms);
    // Advances until no timer is enabled any more, or `limitMs` has passed.
    void runUntilIdle(int64_t limitMs = 60'000);

    int64_t now() const { return m_now; }

private:
    friend class ManualTimer;
    struct Entry;
    std::vector<class ManualTimer*> m_timers;
    int64_t m_now = 0;
    uint64_t m_armSequence = 0;
};

// A clock that reads virtual time: `start` seconds after midnight at virtual time 0.
class SchedulerClock final : public ClockService {
public:
    SchedulerClock(const ManualScheduler& scheduler, double start) : m_scheduler(scheduler), m_start(start) {}
    float secondsSinceMidnight() override;
    void setStart(double start) { m_start = start; }

private:
    const ManualScheduler& m_scheduler;
    double m_start;
};

}  // namespace tobble::testing
