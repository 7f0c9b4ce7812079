#include "core/alarms/AlarmSchedule.h"

namespace quillet {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int WeekdayAt(std::int64_t localMs) {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = FloorDiv(localMs, kDayMs);
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::int64_t NextDueUtc(const Alarm& alarm, const TimerNow& now) {
    std::int64_t local = NextOccurrence(alarm.hour, alarm.minute, now.localMs);
    // At most six days on: every week has each of its days.
    if (!RingsOnce(alarm)) {
        while (!alarm.days.test(static_cast<std::size_t>(WeekdayAt(local)))) local += kDayMs;
    }
    return now.utcMs + (local - now.localMs);
}

}  // namespace quillet
