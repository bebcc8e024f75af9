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

// The system clock moved by a fixed span: a window run that starts its wall
// clock at a chosen moment and then follows the real one.
class ShiftedClock : public Clock {
public:
    explicit ShiftedClock(TimeSpan shift) : shift(shift) {}
    // Shifted so that it reads `utcStart` now.
    static std::shared_ptr<ShiftedClock> StartingAt(DateTime utcStart);

    DateTime UtcNow() const override { return system.UtcNow() + shift; }
    DateTime LocalNow() const override { return system.LocalNow() + shift; }

private:
    SystemClock system;
    TimeSpan shift;
};

// A wall clock that moves only with the frames it is stepped by: a headless
// run that starts it at a fixed moment is the same run every time. Local
// time is the same instant under the system's zone rules.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(DateTime utcStart) : start(utcStart) {}

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

    // Moves the clock on by `seconds`. The total is kept in seconds and
    // turned into ticks from the start each time, so 1/60 s steps never drift.
    void Step(double seconds);
    double elapsedSeconds() const { return elapsed; }

private:
    DateTime start;
    double elapsed = 0.0;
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
