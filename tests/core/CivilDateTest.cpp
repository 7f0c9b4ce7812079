// Day numbers, weekdays and the n-th weekday of a month.
#include "core/calendar/CivilDate.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CivilDate, KnownDaysHaveTheirNumberAndWeekday) {
    struct Case {
        CivilDate date;
        std::int64_t number;
        const char* weekday;
    };
    // Day 0 is 1970-01-01 and earlier days are negative. The pairs around the end of February show
    // the century rule: 2000 has a 29th, day 11016, just before 1 March, while in 2100 the 28th,
    // day 47540, is followed at once by 1 March.
    const Case cases[] = {
        {{1970, 1, 1}, 0, "木"},       {{1969, 12, 31}, -1, "水"},  {{2000, 2, 29}, 11016, "火"},
        {{2000, 3, 1}, 11017, "水"},   {{2027, 1, 3}, 20821, "日"}, {{1868, 1, 1}, -37255, "水"},
        {{1600, 3, 1}, -135080, "水"}, {{2100, 3, 1}, 47541, "月"}, {{2100, 2, 28}, 47540, "日"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumber(c.date), c.number) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(DateOfDayNumber(c.number), c.date) << c.number;
        EXPECT_EQ(WeekdayName(WeekdayOf(c.date)), c.weekday) << c.number;
    }
}

// Day by day across four centuries: each next number is the next day of the month's length.
TEST(CivilDate, EveryDayFollowsTheOneBefore) {
    CivilDate d{1800, 1, 1};
    std::int64_t number = DayNumber(d);
    int weekday = WeekdayOf(d);
    while (d.year < 2201) {
        // The expected next day comes from DaysInMonth alone, so the walk holds day numbers,
        // weekdays and month lengths against each other. It passes 1800, 1900, 2100 and 2200,
        // which are no leap years, and 2000, which is one. ASSERT ends the walk at the first
        // mismatch instead of reporting it again for the days after it.
        const CivilDate next = d.day < DaysInMonth(d.year, d.month) ? CivilDate{d.year, d.month, d.day + 1}
                               : d.month < 12                       ? CivilDate{d.year, d.month + 1, 1}
                                                                    : CivilDate{d.year + 1, 1, 1};
        ASSERT_EQ(AddDays(d, 1), next) << number;
        ASSERT_EQ(DayNumber(next), number + 1);
        ASSERT_EQ(WeekdayOf(next), (weekday + 1) % 7);
        d = next;
        ++number;
        weekday = (weekday + 1) % 7;
    }
}

TEST(CivilDate, MonthLengthsAndRealDates) {
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    // Values out of range get an empty answer, not a failure: month 13 has 0 days, and weekday 7,
    // one past Saturday, has no name.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    EXPECT_TRUE(IsRealDate({2024, 2, 29}));
    EXPECT_FALSE(IsRealDate({2023, 2, 29}));
    EXPECT_FALSE(IsRealDate({2023, 0, 1}));
    EXPECT_FALSE(IsRealDate({2023, 1, 0}));
    EXPECT_EQ(WeekdayName(7), "");
}

TEST(CivilDate, NthWeekdayOfAMonth) {
    struct Case {
        int year, month, weekday, n, day;
    };
    // Weekday 0 is Sunday and n counts from 1. A month's first day counts if it is the weekday
    // asked for: January 2024 begins on a Monday, so the second is the 8th; January 2023 begins on
    // a Sunday, so its Mondays are the 2nd and the 9th.
    const Case cases[] = {
        {2024, 1, 1, 2, 8},    // the month begins on a Monday
        {2023, 1, 1, 2, 9},    // on a Sunday
        {2022, 10, 1, 2, 10},  // on a Saturday
        {2026, 9, 1, 3, 21},   // on a Tuesday
        {2027, 1, 0, 1, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NthWeekday(c.year, c.month, c.weekday, c.n), (CivilDate{c.year, c.month, c.day}))
            << c.year << "-" << c.month;
    }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

TEST(CivilDate, AddMonthsKeepsTheDayOrTakesTheMonthsLast) {
    const struct {
        CivilDate from;
        int months;
        CivilDate to;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  // a leap year's February
        {{2023, 1, 31}, 1, {2023, 2, 28}},   {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2024, 12, 15}, 1, {2025, 1, 15}},   // into the next year
        {{2024, 1, 15}, -1, {2023, 12, 15}},  // into the year before
        {{2024, 2, 29}, 12, {2025, 2, 28}},  {{2024, 2, 29}, -48, {2020, 2, 29}},
        {{2024, 5, 10}, 0, {2024, 5, 10}},
    };
    for (const auto& c : cases) {
        // Only the target month's length cuts the day: 29 February 2024 less 48 months stays the
        // 29th, as 2020 is a leap year too, but 12 months on it becomes the 28th.
        const CivilDate got = AddMonths(c.from, c.months);
        EXPECT_EQ(got, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.months;
    }
}

}  // namespace
}  // namespace quillet
