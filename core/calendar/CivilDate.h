// A day of the proleptic Gregorian calendar, and the arithmetic the calendar's rules need.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace quillet {

struct CivilDate {
    int year = 0, month = 0, day = 0;

    auto operator<=>(const CivilDate&) const = default;
};

int DaysInMonth(int year, int month);
bool IsRealDate(CivilDate d);

// Days since 1970-01-01 (negative before), and back.
std::int64_t DayNumber(CivilDate d);
CivilDate DateOfDayNumber(std::int64_t days);
CivilDate AddDays(CivilDate d, std::int64_t days);
// The same day `months` later (earlier when negative), or the month's last day
// where it has no such day: 1月31日 and one month is 2月29日 in a leap year.
CivilDate AddMonths(CivilDate d, int months);

// 0 Sunday, 1 Monday, ... 6 Saturday.
int WeekdayOf(CivilDate d);
// "日", "月", ... "土".
std::string_view WeekdayName(int weekday);

// The n-th (1-based) weekday of a month: the second Monday is NthWeekday(y, m, 1, 2).
CivilDate NthWeekday(int year, int month, int weekday, int n);

}  // namespace quillet
