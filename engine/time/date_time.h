#pragma once
// A calendar date and time of day in 100 ns ticks since 0001-01-01 00:00:00
// (proleptic Gregorian, no zone: the game fills it with UTC). Saved timers
// keep their start as "yyyy-MM-dd HH:mm:ss" text, which Format and
// TryParseExact write and read back exactly.

#include "engine/time/time_span.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'652'059LL * TimeSpan::kTicksPerDay - 1;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Every field is range-checked (a month of 1–12, a day that exists in that
    // month, …); a bad one throws std::out_of_range naming it.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // Throws std::out_of_range outside [0, kMaxTicks].
    static DateTime FromTicks(int64_t ticks);
    static constexpr DateTime MinValue() { return DateTime(); }
    // 9999-12-31 23:59:59.9999999.
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }

    // Both throw std::out_of_range for a year outside 1–9999 or a month outside 1–12.
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    // Qualified: inside the class the bare name is this function.
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1-based
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    // Every Add* throws std::out_of_range when the result leaves
    // [MinValue, MaxValue]. Fractional counts keep whole ticks, truncated
    // toward zero, as TimeSpan::From* do.
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The same sum stopped at MinValue or MaxValue instead of throwing: for
    // stamps worked out from a wall clock that may stand anywhere.
    DateTime AddSaturating(TimeSpan span) const;
    // The day is lowered to the last day of the new month when it would not
    // exist there (Jan 31 + 1 month is Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Custom format text: yyyy (four digits), yy, MM/M, dd/d, HH/H, mm/m, ss/s,
    // f to fffffff (fraction digits, truncated); other characters are copied,
    // '\' escapes the next one and '...' or "..." quote a run. Other counts of
    // a pattern letter (yyy, MMM, ddd…) throw std::invalid_argument.
    std::string Format(std::string_view pattern) const;
    // "yyyy-MM-dd HH:mm:ss", the save form.
    std::string ToString() const;

    // Reads `text` in exactly `pattern` (same letters as Format, yy excepted):
    // two- and four-letter fields take exactly that many digits, one-letter
    // fields one or two, literals must match, the whole text is consumed and
    // the date must exist. Absent fields are 1 for the date and 0 for the time.
    // Leaves `out` alone and returns false on any mismatch; an unsupported
    // pattern throws std::invalid_argument.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out);
    // As TryParseExact, but a mismatch throws std::invalid_argument.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks - b.ticks); }
    friend DateTime operator+(DateTime date, TimeSpan span) { return date.AddTicks(span.Ticks()); }
    friend DateTime operator-(DateTime date, TimeSpan span);
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    explicit constexpr DateTime(int64_t value) : ticks(value) {}
    int64_t DayNumber() const { return ticks / TimeSpan::kTicksPerDay; }

    int64_t ticks = 0;
};

// ISO 8601 weeks: they start on Monday and week 1 is the one holding the
// year's first Thursday, so the first and last days of a year may belong to
// a week of the neighbouring year (2021-01-03 is week 53 of 2020).
int IsoWeekOfYear(DateTime date);
int IsoWeekYear(DateTime date);

std::ostream& operator<<(std::ostream& stream, DateTime date);

}  // namespace engine
