/*
 * Does the checked arithmetic on a signed 64-bit tick count. Fractional input, from the From*
 * makers and from scaling, passes through TicksOf, which truncates and range-checks before the
 * cast. Sums and negation stay in integers and throw where the result does not fit.
 */
#include "engine/time/time_span.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// Whole ticks of value × scale, truncated toward zero, range-checked.
int64_t TicksOf(double value, double scale, const char* what) {
    if (std::isnan(value)) throw std::invalid_argument(std::string("TimeSpan::") + what + ": value is NaN");
    const double ticks = std::trunc(value * scale);
    // ±2^63 as doubles: INT64_MAX itself rounds up to 2^63, which does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The test is negated so that a NaN product, such as zero ticks times infinity, fails it as
    // well. -2^63 itself fits int64 and is let through; +2^63 is not.
    if (!(ticks >= -kLimit && ticks < kLimit))
        throw std::overflow_error(std::string("TimeSpan::") + what + ": duration is too long");
    return static_cast<int64_t>(ticks);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(TicksOf(milliseconds, kTicksPerMillisecond, "FromMilliseconds"));
}
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(TicksOf(seconds, kTicksPerSecond, "FromSeconds")); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(TicksOf(minutes, kTicksPerMinute, "FromMinutes")); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(TicksOf(hours, kTicksPerHour, "FromHours")); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(TicksOf(days, kTicksPerDay, "FromDays")); }

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan::Duration: the minimum duration has no positive form");
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan: the minimum duration cannot be negated");
    return TimeSpan(-ticks);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    if (__builtin_add_overflow(ticks, other.ticks, &ticks))
        throw std::overflow_error("TimeSpan: sum is too long");
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    if (__builtin_sub_overflow(ticks, other.ticks, &ticks))
        throw std::overflow_error("TimeSpan: difference is too long");
    return *this;
}

TimeSpan operator*(TimeSpan span, double factor) {
    // Works in double, which holds every whole tick only up to 2^53, about 28 years; a longer span
    // may lose its lowest ticks.
    return TimeSpan(TicksOf(double(span.ticks), factor, "operator*"));
}

TimeSpan operator/(TimeSpan span, double divisor) {
    // Caught before dividing, which would give an infinity, or NaN for a zero span. Negative zero
    // compares equal and is refused too.
    if (divisor == 0.0) throw std::invalid_argument("TimeSpan: division by zero");
    return TimeSpan(TicksOf(double(span.ticks) / divisor, 1.0, "operator/"));
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks < 0;
    // Work on the unsigned magnitude so that MinValue prints too.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(ticks) : uint64_t(ticks);
    const uint64_t days = magnitude / kTicksPerDay;
    const uint64_t rest = magnitude % kTicksPerDay;
    char buffer[64];
    // The sign is written once, ahead of the unsigned parts, and each later part is appended at
    // `length`. The longest text, MinValue's, has 26 characters.
    int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days != 0) length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", (unsigned long long)days);
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02llu:%02llu:%02llu",
                            (unsigned long long)(rest / kTicksPerHour), (unsigned long long)(rest / kTicksPerMinute % 60),
                            (unsigned long long)(rest / kTicksPerSecond % 60));
    // One day and 1.5 seconds prints "1.00:00:01.5000000"; a whole number of seconds gets no
    // fraction part.
    if (const uint64_t fraction = rest % kTicksPerSecond; fraction != 0)
        std::snprintf(buffer + length, sizeof buffer - length, ".%07llu", (unsigned long long)fraction);
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) { return stream << span.ToString(); }

}  // namespace engine
