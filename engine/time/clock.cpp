/*
 * Holds the installed clock and computes the times that the clock types report. Local times here
 * come from one helper that applies the system's zone offset to a UTC instant, and ScopedClock
 * swaps the installed clock and restores it.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

}  // namespace

Clock& Clock::Current() { return *Installed(); }

std::shared_ptr<Clock> Clock::CurrentShared() { return Installed(); }

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    // Null becomes a new SystemClock, so Current can dereference without a check.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromTicks(kUnixEpochTicks + sinceEpoch.count());
}

namespace {

// The local time of the instant `utc` under the system's zone rules.
DateTime LocalOf(DateTime utc) {
    const std::time_t seconds = static_cast<std::time_t>((utc.Ticks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm local{};
    // No zone information: local time is UTC, which is what a bare container has anyway.
    if (localtime_r(&seconds, &local) == nullptr) return utc;
    // Whole seconds served just to look up the offset; adding it to the full `utc` keeps the
    // fraction of a second.
    return utc + TimeSpan::FromTicks(int64_t(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime SystemClock::LocalNow() const { return LocalOf(UtcNow()); }

std::shared_ptr<ShiftedClock> ShiftedClock::StartingAt(DateTime utcStart) {
    // If it is 12:00 and the start is 09:00, the shift is -3 h, and ten minutes later the clock
    // reads 09:10.
    return std::make_shared<ShiftedClock>(utcStart - SystemClock().UtcNow());
}

DateTime SteppedClock::UtcNow() const {
    return start + TimeSpan::FromTicks(static_cast<int64_t>(std::llround(elapsed * TimeSpan::kTicksPerSecond)));
}

DateTime SteppedClock::LocalNow() const { return LocalOf(UtcNow()); }

void SteppedClock::Step(double seconds) {
    // Zero, negative and NaN steps fail this test, so the clock cannot run backwards.
    if (seconds > 0.0) elapsed += seconds;
}

ScopedClock::ScopedClock() : ScopedClock(FakeClock().UtcNow()) {}

// The previous clock is captured before the body installs the fake; otherwise the destructor would
// restore the fake itself.
ScopedClock::ScopedClock(DateTime utc) : fake(std::make_shared<FakeClock>(utc)), previous(Clock::CurrentShared()) {
    Clock::SetCurrent(fake);
}

// Nested scopes must end in reverse order, or an outer scope's fake could be reinstalled.
ScopedClock::~ScopedClock() { Clock::SetCurrent(previous); }

}  // namespace engine
