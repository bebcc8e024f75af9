/*
 * Checks the engine's time spans, calendar dates, date text and clocks, mostly with tables of
 * inputs and expected results. Spans and dates both count ticks of 100 ns, and the tests compare
 * those counts with the split fields, sums and printed forms. The text tests cover formatting and
 * exact parsing separately, then run them against each other. The clock tests swap the current
 * clock for a settable one within a scope, which must put the earlier clock back when it ends.
 */
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

constexpr const char* kSaveForm = "yyyy-MM-dd HH:mm:ss";
// The spaces are literal parts of the pattern, so text in one form does not parse with the other.
constexpr const char* kOldSaveForm = "yyyy - MM - dd HH: mm:ss";

TEST(TimeSpan, ConvertsUnitsAndSplitsComponents) {
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    // The parts add up to 93,784.005 s, and at 10,000,000 ticks a second that is this number.
    EXPECT_EQ(span.Ticks(), 937'840'050'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_EQ((-span).Hours(), -2);  // components carry the sign
    // Duration is the absolute value, so it undoes the negation.
    EXPECT_EQ((-span).Duration(), span);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    // The day part and the fraction are left out when they are zero, and the sign stands once in
    // front of the whole text.
    EXPECT_EQ(TimeSpan::FromSeconds(-61).ToString(), "-00:01:01");
}

TEST(TimeSpan, FractionalSecondsKeepWholeTicksTruncatedTowardZero) {
    struct Case { double seconds; int64_t ticks; };
    // 0.00000015 s is 1.5 ticks and gives 1, its negative gives -1. Neither 0.3 nor 1.2345 is
    // exact in binary, yet they must not come out one tick short.
    constexpr Case kCases[] = {
        {0.5, 5'000'000}, {2, 20'000'000}, {1.2345, 12'345'000}, {0.00000015, 1}, {-0.00000015, -1}, {0.3, 3'000'000},
    };
    for (const auto& c : kCases) EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).Ticks(), c.ticks) << c.seconds;
}

TEST(TimeSpan, OverflowAndNaNAreErrors) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan::FromTicks(1), std::overflow_error);
    // The smallest 64-bit value has no positive counterpart, so negating it or taking its Duration
    // overflows. It must still print, as the last check shows.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(DateTime, SplitsTicksIntoTheCalendar) {
    struct Case {
        DateTime date;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // The rows sit where leap rules change the answer. Day 60 is 29 February in 2000 but 1 March
    // in 2100, because a century year is a leap year only when 400 divides it. The first and last
    // dates pin both ends of the range.
    const Case kCases[] = {
        {DateTime::MinValue(), 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, DayOfWeek::Sunday},  // the last day of a 400-year cycle
        {DateTime(2100, 3, 1), 2100, 3, 1, 60, DayOfWeek::Monday},
        {DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
        {DateTime::MaxValue(), 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.Year(), c.year) << c.date;
        EXPECT_EQ(c.date.Month(), c.month) << c.date;
        EXPECT_EQ(c.date.Day(), c.day) << c.date;
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date;
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().Format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    const DateTime noon(2026, 5, 17, 12, 34, 56, 789);
    EXPECT_EQ(noon.Date(), DateTime(2026, 5, 17));
    // 12:34:56.789 is 45,296 s and 789 ms after midnight.
    EXPECT_EQ(noon.TimeOfDay(), TimeSpan::FromMilliseconds(45'296'789));
    EXPECT_EQ(noon.Millisecond(), 789);
}

TEST(DateTime, RejectsFieldsOutsideTheirRanges) {
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    // Ordinary arithmetic throws when it leaves years 1 to 9999; AddSaturating is the variant that
    // stops at the ends.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::FromSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

struct SaturatingCase {
    DateTime from;
    TimeSpan span;
    DateTime expected;
};

TEST(DateTime, ASaturatingSumStopsAtTheCalendarsEnds) {
    const DateTime last = DateTime::MaxValue();
    // Adding 300 s to 23:55 on the last day gives the midnight just past the calendar, so it stops
    // at the last tick, while 23:54 still fits. The last date plus the largest span would overflow
    // 64 bits, so the limit has to be applied without first forming that sum.
    const SaturatingCase cases[] = {
        {DateTime(9999, 12, 31, 23, 55, 0), TimeSpan::FromSeconds(300), last},
        {DateTime(9999, 12, 31, 23, 54, 0), TimeSpan::FromSeconds(300), DateTime(9999, 12, 31, 23, 59, 0)},
        {last, TimeSpan::FromTicks(1), last},
        {last, TimeSpan::MaxValue(), last},
        {DateTime(2026, 1, 1), TimeSpan::MaxValue(), last},
        {DateTime(1, 1, 1, 0, 0, 10), TimeSpan::FromSeconds(-300), DateTime::MinValue()},
        {DateTime::MinValue(), TimeSpan::MinValue(), DateTime::MinValue()},
        {last, TimeSpan::MinValue(), DateTime::MinValue()},
        {DateTime(2026, 6, 1), TimeSpan::FromHours(2), DateTime(2026, 6, 1, 2, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.AddSaturating(c.span), c.expected) << c.from << " + " << c.span;
}

TEST(DateTime, AddsAndSubtracts) {
    const DateTime start(2024, 1, 31, 10, 0, 0);
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));  // the day is lowered to the month's end
    // Counting back over the year's start gives November 2023, where day 31 becomes 30.
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // A day and a half is 36 hours: from 10:00 on 31 January to 22:00 on 1 February.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(start.AddSeconds(-36000), DateTime(2024, 1, 31));
    EXPECT_EQ(start.AddHours(14).AddMinutes(1).AddMilliseconds(250), DateTime(2024, 2, 1, 0, 1, 0, 250));
    // The two days are 28 and 29 February, as 2024 is a leap year.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2024, 2, 28) - DateTime(2024, 3, 1), TimeSpan::FromDays(-2));
    EXPECT_LT(DateTime(2024, 2, 28), DateTime(2024, 3, 1));
    DateTime moving = start;
    moving += TimeSpan::FromMinutes(30);
    EXPECT_EQ(moving - TimeSpan::FromMinutes(30), start);
}

TEST(DateTimeText, FormatsTheCustomPatterns) {
    struct Case { DateTime date; const char* pattern; const char* text; };
    // Doubled letters pad with zeros and single ones do not: "d/M/yy" gives 7/3/26. Quotes and a
    // backslash make a pattern letter literal, so the last row prints y and d as plain characters.
    const Case kCases[] = {
        {DateTime(2026, 3, 7, 9, 5, 2, 40), kSaveForm, "2026-03-07 09:05:02"},
        {DateTime(2026, 3, 7, 9, 5, 2, 40), kOldSaveForm, "2026 - 03 - 07 09: 05:02"},
        {DateTime::MinValue(), kSaveForm, "0001-01-01 00:00:00"},
        {DateTime(2026, 3, 7, 9, 5, 2, 40), "HH:mm:ss.fff", "09:05:02.040"},
        {DateTime(2026, 3, 7, 9, 5, 2, 40), "d/M/yy H:m:s", "7/3/26 9:5:2"},
        {DateTime(2026, 3, 7, 23, 0, 0), "yyyy'y'MM\\d", "2026y03d"},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.date.Format(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(DateTime(1999, 12, 31, 23, 59, 59).ToString(), "1999-12-31 23:59:59");
    // A month pattern of three letters and a quote that is never closed are errors in the pattern,
    // whatever the date.
    EXPECT_THROW(DateTime().Format("yyyy-MMM"), std::invalid_argument);
    EXPECT_THROW(DateTime().Format("'open"), std::invalid_argument);
}

TEST(DateTimeText, ParsesExactlyTheGivenPattern) {
    struct Case { const char* text; const char* pattern; bool ok; DateTime expected; };
    // Fields that the pattern lacks take their lowest value, so a time alone lands on 1 January of
    // year 1. A single d or M reads one digit here, and a sign is not accepted in place of a
    // digit. In failing rows the empty date is a filler that is not compared.
    const Case kCases[] = {
        {"2026-03-07 09:05:02", kSaveForm, true, DateTime(2026, 3, 7, 9, 5, 2)},
        {"0001-01-01 00:00:00", kSaveForm, true, DateTime::MinValue()},
        {"9999-12-31 23:59:59", kSaveForm, true, DateTime(9999, 12, 31, 23, 59, 59)},
        {"2026 - 03 - 07 09: 05:02", kOldSaveForm, true, DateTime(2026, 3, 7, 9, 5, 2)},
        {"2024-02-29 12:00:00", kSaveForm, true, DateTime(2024, 2, 29, 12, 0, 0)},
        {"12:30:45.123", "HH:mm:ss.fff", true, DateTime(1, 1, 1, 12, 30, 45, 123)},
        {"7/3/2026", "d/M/yyyy", true, DateTime(2026, 3, 7)},
        {"2026-02-30 00:00:00", kSaveForm, false, {}},  // no such day
        {"2026-13-01 00:00:00", kSaveForm, false, {}},
        {"2026-01-01 24:00:00", kSaveForm, false, {}},
        {"2026-01-01 00:60:00", kSaveForm, false, {}},
        {"0000-01-01 00:00:00", kSaveForm, false, {}},
        {"2026-1-01 00:00:00", kSaveForm, false, {}},   // MM takes exactly two digits
        {"2026-01-01 00:00:00 ", kSaveForm, false, {}}, // the whole text must be read
        {"2026-01-01 00:00", kSaveForm, false, {}},
        {"2026/01/01 00:00:00", kSaveForm, false, {}},  // literals match exactly
        {"2026-01-01T00:00:00", kSaveForm, false, {}},
        {"2026 - 03 - 07 09:05:02", kOldSaveForm, false, {}},
        {"2026-03-07 09:05:02", kOldSaveForm, false, {}},
        {"+026-01-01 00:00:00", kSaveForm, false, {}},
        {"", kSaveForm, false, {}},
    };
    for (const auto& c : kCases) {
        // Starts from a date that no row expects, so a write made during a failed parse would
        // show.
        DateTime parsed(2020, 6, 6);
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.pattern, parsed), c.ok) << c.text;
        EXPECT_EQ(parsed, c.ok ? c.expected : DateTime(2020, 6, 6)) << c.text;  // a failure leaves `out` alone
    }
    EXPECT_THROW(DateTime::ParseExact("yesterday", kSaveForm), std::invalid_argument);
    // Format accepts "yy", but parsing refuses it even though the text fits the pattern.
    EXPECT_THROW(DateTime::ParseExact("26-01-01", "yy-MM-dd"), std::invalid_argument);
}

TEST(DateTimeText, ReadsBackWhatItWrote) {
    // Both patterns stop at whole seconds, so the dates do as well; MaxValue would lose its
    // fraction and not compare equal.
    const DateTime kDates[] = {DateTime::MinValue(), DateTime(2026, 7, 14, 3, 4, 5), DateTime(9999, 12, 31, 23, 59, 59)};
    for (const auto& date : kDates) {
        EXPECT_EQ(DateTime::ParseExact(date.Format(kSaveForm), kSaveForm), date);
        EXPECT_EQ(DateTime::ParseExact(date.Format(kOldSaveForm), kOldSaveForm), date);
    }
}

TEST(DateTime, IsoWeeksStartOnMondayAndFollowTheFirstThursday) {
    struct Case { DateTime date; int week; int year; };
    // A week belongs to the year that holds its Thursday. Monday 30 December 2024 has its Thursday
    // on 2 January, so it is week 1 of 2025; Friday 1 January 2027 follows a Thursday in 2026, so
    // it is week 53 of 2026. Week number and week year must therefore be used together.
    const Case kCases[] = {
        {DateTime(2021, 1, 3), 53, 2020},  {DateTime(2021, 1, 4), 1, 2021},   {DateTime(2024, 12, 30), 1, 2025},
        {DateTime(2024, 12, 29), 52, 2024}, {DateTime(2020, 12, 31), 53, 2020}, {DateTime(2026, 1, 1), 1, 2026},
        {DateTime(2027, 1, 1), 53, 2026},  {DateTime(2024, 6, 15), 24, 2024}, {DateTime::MinValue(), 1, 1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(engine::IsoWeekOfYear(c.date), c.week) << c.date;
        EXPECT_EQ(engine::IsoWeekYear(c.date), c.year) << c.date;
    }
}

TEST(Clock, FakeClockIsSettableAndScopedClockRestoresThePrevious) {
    // Kept by reference so that the end of the test can compare identity, not just the time shown.
    engine::Clock& before = engine::Clock::Current();
    {
        engine::ScopedClock clock(DateTime(2026, 1, 1, 23, 0, 0));
        EXPECT_EQ(engine::Clock::Current().UtcNow(), DateTime(2026, 1, 1, 23, 0, 0));
        // 23:00 plus 90 minutes is 00:30 the next day in UTC. The offset of -5 hours changes local
        // time alone, giving 19:30 on the day before.
        clock->Advance(TimeSpan::FromMinutes(90));
        clock->SetLocalOffset(TimeSpan::FromHours(-5));
        EXPECT_EQ(engine::Clock::Current().UtcNow(), DateTime(2026, 1, 2, 0, 30, 0));
        EXPECT_EQ(engine::Clock::Current().LocalNow(), DateTime(2026, 1, 1, 19, 30, 0));
        {
            // Scopes nest: the inner clock starts at its own default of 2000-01-01, and its end
            // brings back the outer clock, not the one from before the test.
            engine::ScopedClock inner;
            EXPECT_EQ(engine::Clock::Current().UtcNow(), DateTime(2000, 1, 1));
        }
        EXPECT_EQ(&engine::Clock::Current(), &clock.clock());
    }
    EXPECT_EQ(&engine::Clock::Current(), &before);
}

TEST(Clock, SystemClockReadsAPlausibleNow) {
    const engine::SystemClock clock;
    const DateTime now = clock.UtcNow();
    EXPECT_GE(now.Year(), 2024);
    // Local time is at most 14 hours from UTC. The extra hour leaves room for the moment between
    // the two readings.
    EXPECT_LE((clock.LocalNow() - now).Duration(), TimeSpan::FromHours(15));
}
