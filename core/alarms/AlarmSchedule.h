// When an alarm is due, on the wall clock as it reads now.
#pragma once

#include <cstdint>

#include "core/alarms/Alarm.h"
#include "core/timer/CountdownTimer.h"

namespace quillet {

// The day of the week a local instant falls on: 0 Sunday to 6 Saturday.
int WeekdayAt(std::int64_t localMs);

// The alarm's next due instant strictly after `now`, in UTC milliseconds: the
// next local HH:MM:00 on one of its days (on any day when it rings once), in the
// zone the wall clock reads now.
std::int64_t NextDueUtc(const Alarm& alarm, const TimerNow& now);

}  // namespace quillet
