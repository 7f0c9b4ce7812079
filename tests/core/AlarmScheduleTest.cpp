/*
 * Checks the arithmetic that finds an alarm's next due instant and the weekday it relies on.
 * Moments are written as local dates, and the UTC side is made by subtracting a zone offset chosen
 * by the test, so zones are tried without touching the system's setting. The main table compares
 * exact instants. The last test moves one UTC instant through several zones and checks only what
 * must hold in each of them.
 */
#include "core/alarms/AlarmSchedule.h"

#include <gtest/gtest.h>

#include "tests/support/FixedWallClock.h"

namespace quillet {
namespace {

using test::FixedWallClock;

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kMinute = 60'000;

// Bit 0 is Sunday, the same numbering WeekdayAt returns, so "0111110" sets 1 to 5, Monday to
// Friday. The text must have at least seven characters, because the loop reads that many without
// looking for its end.
Alarm At(int hour, int minute, const char* sundayFirst) {
    Alarm a;
    a.hour = hour;
    a.minute = minute;
    for (std::size_t d = 0; d < 7; ++d) a.days.set(d, sundayFirst[d] == '1');
    return a;
}

TEST(WeekdayAt, CountsFromThursdayTheFirstOf1970) {
    // The second case is one second before zero. A division that rounds towards zero would put it
    // on day 0, a Thursday, instead of the Wednesday before. The Saturday and Sunday cases are one
    // millisecond apart and show the step from 6 back to 0.
    const std::pair<std::int64_t, int> cases[] = {
        {FixedWallClock::At(1970, 1, 1, 0, 0, 0), 4},
        {FixedWallClock::At(1969, 12, 31, 23, 59, 59), 3},  // before 1970 too
        {FixedWallClock::At(2026, 12, 25, 12, 0, 0), 5},
        {FixedWallClock::At(2026, 12, 26, 23, 59, 59) + 999, 6},
        {FixedWallClock::At(2026, 12, 27, 0, 0, 0), 0},
        {FixedWallClock::At(2028, 2, 29, 7, 0, 0), 2},
    };
    for (const auto& [local, weekday] : cases) EXPECT_EQ(WeekdayAt(local), weekday) << local;
}

// 2026-12-25 is a Friday, 26 a Saturday, 27 a Sunday, 28 a Monday.
TEST(NextDueUtc, IsTheNextLocalMinuteOnOneOfItsDays) {
    // Both moments are local, which keeps the table readable. The loop below turns them into UTC
    // with the case's offset.
    struct Case {
        const char* what;
        Alarm alarm;
        std::int64_t nowLocal;
        std::int64_t offset;  // the zone: local time minus UTC
        std::int64_t dueLocal;
    };
    const auto at = [](int y, int mo, int d, int h, int mi, int s = 0) {
        return FixedWallClock::At(y, mo, d, h, mi, s);
    };
    // The due minute has to lie strictly after the present moment: at exactly 07:00 a single alarm
    // waits for tomorrow, a millisecond earlier it is due at once. An alarm for Saturdays only,
    // asked at its own minute, is due seven days on, so looking at today and the six days after it
    // would not be enough.
    const Case cases[] = {
        {"once, later today", At(7, 0, "0000000"), at(2026, 12, 25, 6, 0), 9 * kHour, at(2026, 12, 25, 7, 0)},
        {"once, its very minute: tomorrow", At(7, 0, "0000000"), at(2026, 12, 25, 7, 0), 9 * kHour,
         at(2026, 12, 26, 7, 0)},
        {"once, a millisecond before", At(7, 0, "0000000"), at(2026, 12, 25, 7, 0) - 1, 9 * kHour,
         at(2026, 12, 25, 7, 0)},
        {"daily midnight, a millisecond before it", At(0, 0, "1111111"), at(2026, 12, 25, 0, 0) - 1, 9 * kHour,
         at(2026, 12, 25, 0, 0)},
        {"daily midnight, at it", At(0, 0, "1111111"), at(2026, 12, 25, 0, 0), 9 * kHour, at(2026, 12, 26, 0, 0)},
        {"daily 23:59 just after it", At(23, 59, "1111111"), at(2026, 12, 25, 23, 59, 1), 9 * kHour,
         at(2026, 12, 26, 23, 59)},
        {"weekdays, Friday after it: Monday", At(7, 0, "0111110"), at(2026, 12, 25, 8, 0), 9 * kHour,
         at(2026, 12, 28, 7, 0)},
        {"weekdays, Saturday before it: Monday", At(7, 0, "0111110"), at(2026, 12, 26, 6, 0), 9 * kHour,
         at(2026, 12, 28, 7, 0)},
        {"weekdays, Sunday night: Monday", At(0, 30, "0111110"), at(2026, 12, 27, 23, 59), 9 * kHour,
         at(2026, 12, 28, 0, 30)},
        {"week end, Sunday after it: next Saturday", At(9, 0, "1000001"), at(2026, 12, 27, 9, 1), 9 * kHour,
         at(2027, 1, 2, 9, 0)},
        {"Sundays, Saturday's last minute", At(7, 0, "1000000"), at(2026, 12, 26, 23, 59, 59), 9 * kHour,
         at(2026, 12, 27, 7, 0)},
        {"Saturdays, at it: a week on", At(7, 0, "0000001"), at(2026, 12, 26, 7, 0), 9 * kHour, at(2027, 1, 2, 7, 0)},
        {"Fridays across the year's end", At(0, 0, "0000010"), at(2026, 12, 31, 23, 59, 30), 9 * kHour,
         at(2027, 1, 1, 0, 0)},
        {"a leap day", At(6, 15, "1111111"), at(2028, 2, 28, 7, 0), 9 * kHour, at(2028, 2, 29, 6, 15)},
        {"a zone west of Greenwich", At(7, 0, "0111110"), at(2026, 12, 25, 20, 0), -5 * kHour, at(2026, 12, 28, 7, 0)},
        {"a zone half an hour off", At(7, 0, "1111111"), at(2026, 12, 25, 6, 59), 5 * kHour + 30 * kMinute,
         at(2026, 12, 25, 7, 0)},
        {"Greenwich", At(12, 0, "0000000"), at(2026, 12, 25, 12, 0) - 1, 0, at(2026, 12, 25, 12, 0)},
    };
    for (const Case& c : cases) {
        // The function is given no zone as such, only both readings of one moment: 06:00 on the
        // 25th at nine hours ahead is 21:00 UTC on the 24th.
        const TimerNow now{77, c.nowLocal - c.offset, c.nowLocal};
        EXPECT_EQ(NextDueUtc(c.alarm, now), c.dueLocal - c.offset) << c.what;
    }
}

// The same wall-clock moment in another zone: due at the same local time of day there.
TEST(NextDueUtc, FollowsTheZoneTheClockIsIn) {
    const Alarm daily = At(7, 0, "1111111");
    const std::int64_t utc = FixedWallClock::At(2026, 12, 24, 21, 30, 0);  // 06:30 in Tokyo
    // The same instant is 06:30, 07:30, 05:30, 13:30 and 21:30 local, so the wait for 07:00 runs
    // from half an hour to 23 and a half hours.
    for (const std::int64_t offset : {9 * kHour, 10 * kHour, 8 * kHour, -8 * kHour, std::int64_t{0}}) {
        const std::int64_t due = NextDueUtc(daily, {0, utc, utc + offset});
        const std::int64_t dueLocal = due + offset;
        EXPECT_GT(due, utc) << offset;
        EXPECT_LE(due - utc, 24 * kHour) << offset;
        // Adding a day before the second remainder keeps the result from being negative, whatever
        // the sign of the local time.
        EXPECT_EQ((dueLocal % (24 * kHour) + 24 * kHour) % (24 * kHour), 7 * kHour) << offset;
    }
}

}  // namespace
}  // namespace quillet
