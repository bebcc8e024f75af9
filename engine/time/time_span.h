#pragma once
// A signed duration in 100 ns ticks: the elapsed time between two wall-clock
// stamps, the length of a timer, the wait of a task. Whole-tick integer
// arithmetic keeps saved timers exact however long the player is away.

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // The From* of a fractional count keep every whole tick of value × ticks
    // per unit, truncated toward zero (no rounding to milliseconds): callers
    // that want whole milliseconds make them first. NaN throws
    // std::invalid_argument, a value beyond the range std::overflow_error.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr int64_t Ticks() const { return ticks; }

    // Components of the duration; all carry the duration's sign.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / kTicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks / kTicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks / kTicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks / kTicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(ticks / kTicksPerMillisecond % 1000); }

    double TotalMilliseconds() const { return double(ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalDays() const { return double(ticks) / kTicksPerDay; }

    // The absolute length; MinValue has none and throws std::overflow_error.
    TimeSpan Duration() const;

    // "[-][d.]hh:mm:ss[.fffffff]", for logs and test messages.
    std::string ToString() const;

    // Arithmetic that leaves the int64 range throws std::overflow_error.
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    // Scaling truncates toward zero at tick resolution, like the From* above.
    friend TimeSpan operator*(TimeSpan span, double factor);
    friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
    friend TimeSpan operator/(TimeSpan span, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) { return double(a.ticks) / double(b.ticks); }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    explicit constexpr TimeSpan(int64_t value) : ticks(value) {}

    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, TimeSpan span);

}  // namespace engine
