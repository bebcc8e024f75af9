#pragma once
// The wall clock, injected so that saved timers, offline earnings and
// notification times can be tested: the app runs on the system clock, tests
// install a FakeClock and move it by hand. This is not the frame clock
// (engine::Time), which counts game time in frames.

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;

    // The process-wide clock: a SystemClock unless one was installed. Main
    // thread only, like everything that reads it.
    static Clock& Current();
    static std::shared_ptr<Clock> CurrentShared();
    // Installs `clock`; nullptr goes back to the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

// The real time of the machine, through std::chrono and the C library's zone rules.
class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

// A clock that stands still until told otherwise; local time is UTC plus a
// fixed offset (zero by default).
class FakeClock : public Clock {
public:
    // Starts at 2000-01-01 00:00:00 UTC: any fixed, ordinary date would do.
    FakeClock() = default;
    explicit FakeClock(DateTime utc) : utc(utc) {}

    DateTime UtcNow() const override { return utc; }
    DateTime LocalNow() const override { return utc + localOffset; }

    void Set(DateTime utcNow) { utc = utcNow; }
    // Throws std::out_of_range if the clock would leave the calendar.
    void Advance(TimeSpan span) { utc += span; }
    void SetLocalOffset(TimeSpan offset) { localOffset = offset; }

private:
    DateTime utc = DateTime(2000, 1, 1);
    TimeSpan localOffset;
};

// For tests: installs a FakeClock for its lifetime and puts the previous clock back.
class ScopedClock {
public:
    ScopedClock();
    explicit ScopedClock(DateTime utc);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    FakeClock& clock() { return *fake; }
    FakeClock* operator->() { return fake.get(); }

private:
    std::shared_ptr<FakeClock> fake;
    std::shared_ptr<Clock> previous;
};

}  // namespace engine
