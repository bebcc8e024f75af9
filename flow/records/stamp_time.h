#pragma once
// The arithmetic of the saved timers. Each timer keeps the UTC moment its
// phase began as a text stamp and works out what is left against the wall
// clock whenever it is asked, so nothing has to run while the game is
// closed. An empty or unreadable stamp reads as the earliest date: its time
// has long passed.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/tavolin_utils.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace game::stamps {

inline engine::DateTime Now() { return engine::Clock::Current().UtcNow(); }

inline engine::DateTime Read(std::string_view text) {
    engine::DateTime date;
    TavolinUtils::SetDate(text, date);
    return date;
}

inline std::string Text(engine::DateTime date) { return TavolinUtils::TextDate(date); }

// Now − the stamp, in ticks: both dates lie in the calendar, so the
// difference always fits. Negative for a stamp in the future (a clock set
// back), which makes the time left grow.
inline engine::TimeSpan Elapsed(std::string_view stamp) { return Now() - Read(stamp); }

inline engine::TimeSpan Seconds(int64_t seconds) {
    return engine::TimeSpan::FromTicks(seconds * engine::TimeSpan::kTicksPerSecond);
}

// What is left of `duration` after `elapsed`; never below zero.
inline engine::TimeSpan Left(engine::TimeSpan duration, engine::TimeSpan elapsed) {
    return duration > elapsed ? engine::TimeSpan::FromTicks(duration.Ticks() - elapsed.Ticks())
                              : engine::TimeSpan::Zero();
}

// `stamp` moved by `seconds` (either way), stopped at the calendar's ends.
inline engine::DateTime Moved(engine::DateTime stamp, int64_t seconds) { return stamp.AddSaturating(Seconds(seconds)); }

}  // namespace game::stamps
