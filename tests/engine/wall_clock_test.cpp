// The wall clocks of a run: the stepped one of headless runs, which moves
// only with the frames it is stepped by, and the shifted system clock of a
// window started at a chosen moment.

#include <gtest/gtest.h>

#include "engine/time/clock.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(SteppedClock, StandsStillUntilSteppedAndNeverDriftsOverManyFrames) {
    const DateTime start(2027, 1, 1, 10, 0, 0);
    engine::SteppedClock clock(start);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.UtcNow(), start);
    // An hour of 1/60 s frames is exactly an hour: the steps are summed in
    // seconds, not rounded to ticks one by one.
    for (int i = 0; i < 60 * 3600; ++i) clock.Step(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNow(), start + TimeSpan::FromHours(1));
    // A step back or of nothing leaves it alone.
    clock.Step(-5.0);
    clock.Step(0.0);
    EXPECT_EQ(clock.UtcNow(), start + TimeSpan::FromHours(1));
}

TEST(SteppedClock, TwoClocksSteppedAlikeReadAlike) {
    engine::SteppedClock a(DateTime(2027, 6, 1)), b(DateTime(2027, 6, 1));
    for (double step : {0.016, 0.5, 1.0 / 60.0, 2.25}) {
        a.Step(step);
        b.Step(step);
        EXPECT_EQ(a.UtcNow(), b.UtcNow());
        EXPECT_EQ(a.LocalNow(), b.LocalNow());
    }
}

TEST(ShiftedClock, StartsAtTheChosenMomentAndFollowsTheSystemClock) {
    const DateTime start(2031, 3, 4, 5, 6, 7);
    auto clock = engine::ShiftedClock::StartingAt(start);
    const TimeSpan off = clock->UtcNow() - start;
    EXPECT_GE(off.Ticks(), 0);
    EXPECT_LT(off, TimeSpan::FromSeconds(5));
    // Local time keeps the system's distance from UTC.
    engine::SystemClock system;
    const TimeSpan zone = system.LocalNow() - system.UtcNow();
    EXPECT_LT((clock->LocalNow() - clock->UtcNow() - zone).Duration(), TimeSpan::FromSeconds(1));
}

}  // namespace
