/*
 * Turns one count of 100 ns ticks into calendar fields, text and ISO weeks, and back. That count
 * is the only state, so fields are worked out on demand: ToCivil splits a day number, and the
 * constructor reverses it with DaysBeforeYear and the month table. The throwing Add* sums end in
 * AddTicks, which holds the 0001-9999 range; month sums first go through the calendar fields.
 * Format and TryParseExact share Tokenize, so a pattern splits the same way for writing and
 * reading.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// Gregorian cycle lengths, each built on the one before: 365, 1461, 36524 (a century drops one
// leap day) and 146097 (every 400 years restores one).
constexpr int64_t kDaysPerYear = 365;
constexpr int64_t kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int64_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int64_t kDaysPer400Years = kDaysPer100Years * 4 + 1;

// Days passed before each month, leap years in the second row. The thirteenth entry is the length
// of the year and gives December an end in DaysInMonth and in ToCivil's month search.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Adds one day for each leap year before `year`. Year 1 gives 0; for 2001 the sum is 730000 + 500
// - 20 + 5 = 730485.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

[[noreturn]] void OutOfRange(const std::string& what) { throw std::out_of_range("DateTime: " + what); }

void CheckRange(const char* field, int value, int min, int max) {
    if (value < min || value > max)
        OutOfRange(std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(min) + "-" +
                   std::to_string(max));
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Splits a day number (0 = 0001-01-01) into the calendar date by peeling off
// 400-, 100-, 4- and 1-year cycles.
Civil ToCivil(int64_t dayNumber) {
    // The day number must not be negative. Day 146096 needs both corrections below: y100 comes out
    // as 4 and is held at 3, leaving 36524; y4 is 24, leaving 1460; y1 comes out as 4 and is held
    // at 3, leaving 365. The result is 0400-12-31.
    int64_t n = dayNumber;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap 4-year cycle
    n -= y1 * kDaysPerYear;
    Civil civil{};
    civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    civil.dayOfYear = static_cast<int>(n);
    const int* before = kDaysBeforeMonth[Leap(civil.year) ? 1 : 0];
    // Stops at the first month whose end lies beyond n. In a common year n = 59 passes January
    // (31) and February (59) and stops at March, day 59 - 59 + 1 = 1.
    int month = 1;
    while (n >= before[month]) ++month;
    civil.month = month;
    civil.day = static_cast<int>(n - before[month - 1] + 1);
    return civil;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    // The limit depends on year and month, so those are checked first: 2023-02-29 fails here
    // because the limit is 28.
    CheckRange("day", day, 1, DaysInMonth(year, month));
    CheckRange("hour", hour, 0, 23);
    CheckRange("minute", minute, 0, 59);
    CheckRange("second", second, 0, 59);
    CheckRange("millisecond", millisecond, 0, 999);
    const int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[Leap(year) ? 1 : 0][month - 1] + day - 1;
    ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
            second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

// The private constructor called below checks nothing, so this test keeps the count within the
// calendar.
DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) OutOfRange("ticks " + std::to_string(ticks) + " are outside 0001-9999");
    return DateTime(ticks);
}

bool DateTime::IsLeapYear(int year) {
    CheckRange("year", year, 1, 9999);
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    const int* before = kDaysBeforeMonth[Leap(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

// Each of these getters repeats the whole ToCivil split. Code that needs several fields calls
// ToCivil once, as Format and AddMonths do.
int DateTime::Year() const { return ToCivil(DayNumber()).year; }
int DateTime::Month() const { return ToCivil(DayNumber()).month; }
int DateTime::Day() const { return ToCivil(DayNumber()).day; }
int DateTime::DayOfYear() const { return ToCivil(DayNumber()).dayOfYear + 1; }

// 0001-01-01 was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const { return static_cast<engine::DayOfWeek>((DayNumber() + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t result = 0;
    // The builtin reports int64 overflow instead of running into undefined behaviour; the calendar
    // limits are then tested on a sum that fits.
    if (__builtin_add_overflow(ticks, value, &result) || result < 0 || result > kMaxTicks)
        OutOfRange("adding " + TimeSpan::FromTicks(value).ToString() + " to " + ToString() + " leaves 0001-9999");
    return DateTime(result);
}

DateTime DateTime::AddSaturating(TimeSpan span) const {
    int64_t result = 0;
    // A sum that overflows int64 stops at the limit on the span's side; one that fits is clamped
    // to the calendar.
    if (__builtin_add_overflow(ticks, span.Ticks(), &result)) return span.Ticks() < 0 ? MinValue() : MaxValue();
    return DateTime(std::clamp<int64_t>(result, 0, kMaxTicks));
}

namespace {

// Turns a fractional count of units into ticks: 1.5 seconds becomes 15,000,000. NaN needs its own
// test because it compares false with the limit below and would reach the cast.
int64_t WholeTicks(double value, int64_t scale) {
    if (std::isnan(value)) throw std::out_of_range("DateTime: cannot add NaN");
    const double ticks = std::trunc(value * double(scale));
    // Anything beyond the calendar's span fails in AddTicks anyway; keep the cast defined.
    if (std::fabs(ticks) > double(DateTime::kMaxTicks) + 1.0) OutOfRange("the added time leaves 0001-9999");
    return static_cast<int64_t>(ticks);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(WholeTicks(value, TimeSpan::kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const { return AddTicks(WholeTicks(value, TimeSpan::kTicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(WholeTicks(value, TimeSpan::kTicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(WholeTicks(value, TimeSpan::kTicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(WholeTicks(value, TimeSpan::kTicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) OutOfRange("cannot add " + std::to_string(months) + " months");
    const Civil civil = ToCivil(DayNumber());
    // Counts months from year 0 with January as 0. For 2023-01-31 plus one month, 2023 * 12 + 0 +
    // 1 = 24277 splits into year 2023 and remainder 1, so February, and the day drops from 31 to
    // 28.
    const int64_t total = int64_t(civil.year) * 12 + (civil.month - 1) + months;
    const int64_t year = total / 12;
    if (year < 1 || year > 9999) OutOfRange("adding " + std::to_string(months) + " months to " + ToString() + " leaves 0001-9999");
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
    // The constructor takes nothing finer than milliseconds, so the time of day is added back as a
    // span to keep its exact ticks.
    return DateTime(static_cast<int>(year), month, day) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The bound comes before the multiplication, so years * 12 cannot overflow and stays within
    // AddMonths' own limit. Feb 29 lands on Feb 28 in a common year.
    if (years < -10000 || years > 10000) OutOfRange("cannot add " + std::to_string(years) + " years");
    return AddMonths(years * 12);
}

DateTime operator-(DateTime date, TimeSpan span) {
    // The smallest int64 has no positive counterpart, so negating it below would overflow.
    if (span == TimeSpan::MinValue()) OutOfRange("subtracting the minimum duration leaves 0001-9999");
    return date.AddTicks(-span.Ticks());
}

// --- Text -------------------------------------------------------------------

namespace {

enum class Field { Literal, Year4, Year2, Month, Day, Hour, Minute, Second, Fraction };

struct Token {
    Field field = Field::Literal;
    int width = 0;  // digits; for a one-letter field the least count
    std::string literal;
};

[[noreturn]] void BadPattern(std::string_view pattern, const std::string& why) {
    throw std::invalid_argument("DateTime: format \"" + std::string(pattern) + "\": " + why);
}

// Splits a custom pattern into fields and literal runs.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&](char c) {
        // Neighbouring plain, escaped and quoted characters join one token, so the parser compares
        // them as a single run.
        if (tokens.empty() || tokens.back().field != Field::Literal) tokens.push_back({});
        tokens.back().literal += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\\') {
            if (i + 1 >= pattern.size()) BadPattern(pattern, "ends with a lone '\\'");
            addLiteral(pattern[i + 1]);
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            // The quote ends at the next character of the same kind; a backslash or the other
            // quote inside it is ordinary text.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) BadPattern(pattern, "has an unclosed quote");
            for (size_t j = i + 1; j < end; ++j) addLiteral(pattern[j]);
            i = end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        Token token;
        const auto pair = [&](Field field) {
            if (run > 2) BadPattern(pattern, std::string(run, c) + " is not supported");
            token.field = field;
            token.width = static_cast<int>(run);
        };
        switch (c) {
            case 'y':
                if (run != 4 && run != 2) BadPattern(pattern, std::string(run, c) + " is not supported");
                token.field = run == 4 ? Field::Year4 : Field::Year2;
                token.width = static_cast<int>(run);
                break;
            case 'M': pair(Field::Month); break;
            case 'd': pair(Field::Day); break;
            case 'H': pair(Field::Hour); break;
            case 'm': pair(Field::Minute); break;
            case 's': pair(Field::Second); break;
            case 'f':
                if (run > 7) BadPattern(pattern, "more than seven f");
                token.field = Field::Fraction;
                token.width = static_cast<int>(run);
                break;
            // Letters without a field, such as h or t, are copied too. The continue moves the
            // outer loop on, so the unused token is not pushed.
            default:
                for (size_t j = 0; j < run; ++j) addLiteral(c);
                i += run;
                continue;
        }
        tokens.push_back(token);
        i += run;
    }
    return tokens;
}

// The width is a minimum: 7 at width 2 gives "07", while 12 at width 1 still gives "12".
void AppendNumber(std::string& text, int64_t value, int width) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    text += buffer;
}

int64_t PowerOf10(int exponent) {
    int64_t p = 1;
    while (exponent-- > 0) p *= 10;
    return p;
}

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
    const Civil civil = ToCivil(DayNumber());
    std::string text;
    for (const Token& token : Tokenize(pattern)) {
        switch (token.field) {
            case Field::Literal: text += token.literal; break;
            case Field::Year4: AppendNumber(text, civil.year, 4); break;
            case Field::Year2: AppendNumber(text, civil.year % 100, 2); break;
            case Field::Month: AppendNumber(text, civil.month, token.width); break;
            case Field::Day: AppendNumber(text, civil.day, token.width); break;
            case Field::Hour: AppendNumber(text, Hour(), token.width); break;
            case Field::Minute: AppendNumber(text, Minute(), token.width); break;
            case Field::Second: AppendNumber(text, Second(), token.width); break;
            case Field::Fraction:
                // Cuts the digits beyond the width. At width 3 a fraction of 1234567 ticks is
                // divided by 10^4 and prints "123", and 50000 ticks print "005".
                AppendNumber(text, ticks % TimeSpan::kTicksPerSecond / PowerOf10(7 - token.width), token.width);
                break;
        }
    }
    return text;
}

std::string DateTime::ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& out) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    size_t at = 0;
    // Reads exactly `width` digits, or 1-2 for a one-letter field unless `exact`.
    auto digits = [&](int width, int64_t& value, bool exact = false) {
        const size_t least = static_cast<size_t>(width);
        // One-letter fields are greedy and reading never backtracks: with pattern "Md" the text
        // "12" goes wholly to the month, the day finds no digit and the parse fails.
        const size_t most = width == 1 && !exact ? 2 : least;
        size_t count = 0;
        value = 0;
        while (count < most && at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9') {
            value = value * 10 + (text[at + count] - '0');
            ++count;
        }
        if (count < least) return false;
        at += count;
        return true;
    };
    const std::vector<Token> tokens = Tokenize(pattern);
    // Runs before any text is read, so this pattern error throws even when the text would not
    // match.
    for (const Token& token : tokens)
        if (token.field == Field::Year2) BadPattern(pattern, "yy cannot be read back without a century");
    for (const Token& token : tokens) {
        int64_t value = 0;
        switch (token.field) {
            case Field::Literal:
                // `at` moves only over matched characters, so it never passes the end, where
                // substr would throw. A short tail yields a shorter piece, which compares unequal.
                if (text.substr(at, token.literal.size()) != token.literal) return false;
                at += token.literal.size();
                continue;
            case Field::Fraction:
                // `exact` keeps a lone f from taking two digits. The digit 5 then becomes 5 * 10^6
                // ticks, half a second.
                if (!digits(token.width, value, true)) return false;
                fractionTicks = value * PowerOf10(7 - token.width);
                continue;
            default:
                if (!digits(token.width, value)) return false;
                break;
        }
        switch (token.field) {
            case Field::Year4: year = static_cast<int>(value); break;
            case Field::Month: month = static_cast<int>(value); break;
            case Field::Day: day = static_cast<int>(value); break;
            case Field::Hour: hour = static_cast<int>(value); break;
            case Field::Minute: minute = static_cast<int>(value); break;
            case Field::Second: second = static_cast<int>(value); break;
            default: break;
        }
    }
    if (at != text.size()) return false;
    // Year and month are tested before DaysInMonth, which throws on bad ones. The digits carry no
    // sign, so the time fields need only an upper test.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    // `out` is written only here, after the last check. The fraction is below one second, so the
    // sum cannot pass the end of 9999.
    out = DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
    return true;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime result;
    if (!TryParseExact(text, pattern, result))
        throw std::invalid_argument("DateTime: \"" + std::string(text) + "\" is not a date in the form \"" +
                                    std::string(pattern) + "\"");
    return result;
}

std::ostream& operator<<(std::ostream& stream, DateTime date) { return stream << date.Format("yyyy-MM-dd HH:mm:ss.fffffff"); }

// --- ISO weeks ----------------------------------------------------------------

namespace {

// Weekday of Dec 31 of `year`, 0 = Sunday; a year has 53 ISO weeks when it
// ends on a Thursday or the year before ended on a Wednesday.
int WeeksInIsoYear(int year) {
    // For 2020 this is 2020 + 505 - 20 + 5 = 2510, and 2510 % 7 = 4, a Thursday, so 2020 has 53
    // weeks.
    const auto dec31 = [](int64_t y) { return (y + y / 4 - y / 100 + y / 400) % 7; };
    return dec31(year) == 4 || dec31(year - 1) == 3 ? 53 : 52;
}

struct IsoWeek {
    int year;
    int week;
};

IsoWeek ToIsoWeek(DateTime date) {
    const int isoDay = (static_cast<int>(date.DayOfWeek()) + 6) % 7 + 1;  // Monday 1 ... Sunday 7
    const int year = date.Year();
    // 2021-01-03 is day 3 and a Sunday: (3 - 7 + 10) / 7 = 0, which sends it to the last week of
    // 2020.
    const int week = (date.DayOfYear() - isoDay + 10) / 7;
    if (week < 1) return {year - 1, WeeksInIsoYear(year - 1)};
    // 2024-12-30 is day 365 and a Monday: (365 - 1 + 10) / 7 = 53, but 2024 has 52 weeks, so it is
    // week 1 of 2025.
    if (week > WeeksInIsoYear(year)) return {year + 1, 1};
    return {year, week};
}

}  // namespace

int IsoWeekOfYear(DateTime date) { return ToIsoWeek(date).week; }
// Pair the week number with this year, not with Year(); the two can differ around New Year.
int IsoWeekYear(DateTime date) { return ToIsoWeek(date).year; }

}  // namespace engine
