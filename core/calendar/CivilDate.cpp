/*
 * Turns dates into day numbers and back; day steps and weekdays are built on that pair, while
 * AddMonths counts in months instead. Inside the pair a year runs from March to February, so one
 * formula gives each month's start. DayNumber does not check its date: IsRealDate is the test for
 * that.
 */
#include "core/calendar/CivilDate.h"

#include <algorithm>
#include <array>

namespace quillet {
namespace {

// Rounds down where `/` rounds toward zero: -1 by 7 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

constexpr std::array<std::string_view, 7> kWeekdays = {"日", "月", "火", "水", "木", "金", "土"};

}  // namespace

// 0 for a month outside 1 to 12, which makes IsRealDate refuse every day of it.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsRealDate(CivilDate d) { return d.day >= 1 && d.day <= DaysInMonth(d.year, d.month); }

// Counted in 400-year cycles from 0000-03-01, so that the leap day ends a year.
std::int64_t DayNumber(CivilDate d) {
    const std::int64_t y = static_cast<std::int64_t>(d.year) - (d.month <= 2 ? 1 : 0);
    const std::int64_t cycle = FloorDiv(y, 400);
    const std::int64_t yearOfCycle = y - cycle * 400;
    // (153 * m + 2) / 5 is the number of days before month m, counted from March: 0, 31, 61 for
    // March, April, May.
    const std::int64_t dayOfYear = (153 * (d.month > 2 ? d.month - 3 : d.month + 9) + 2) / 5 + d.day - 1;
    const std::int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return cycle * 146097 + dayOfCycle - 719468;
}

CivilDate DateOfDayNumber(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t cycle = FloorDiv(z, 146097);
    const std::int64_t dayOfCycle = z - cycle * 146097;
    // Takes out the leap days before dividing by 365. On a cycle's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399; without the last term it would be 400.
    const std::int64_t yearOfCycle = (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const std::int64_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilDate d;
    d.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yearOfCycle + cycle * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

CivilDate AddDays(CivilDate d, std::int64_t days) { return DateOfDayNumber(DayNumber(d) + days); }

int WeekdayOf(CivilDate d) {
    const std::int64_t sinceASunday = DayNumber(d) + 4;  // 1970-01-01 was a Thursday
    return static_cast<int>(sinceASunday - FloorDiv(sinceASunday, 7) * 7);
}

std::string_view WeekdayName(int weekday) {
    return weekday >= 0 && weekday < 7 ? kWeekdays[static_cast<std::size_t>(weekday)] : std::string_view();
}

CivilDate NthWeekday(int year, int month, int weekday, int n) {
    const CivilDate first{year, month, 1};
    // January 2020 began on a Wednesday: (1 - 3 + 7) % 7 = 5 days to Monday, so the second Monday
    // is 1 + 5 + 7 = 13.
    const int ahead = (weekday - WeekdayOf(first) + 7) % 7;
    return {year, month, 1 + ahead + 7 * (n - 1)};
}

CivilDate AddMonths(CivilDate d, int months) {
    const long long index = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
    // Rounds down for negative indexes too: -1 gives year -1 and, below, month 12.
    const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    const int y = static_cast<int>(year);
    return {y, month, std::min(d.day, DaysInMonth(y, month))};
}

}  // namespace quillet
