// How often the clock and caption ticks must run to show every change.
#pragma once

#include <cstdint>

#include "core/clock/ClockReadings.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

inline constexpr std::uint32_t kRunningClockMs = 50;   // a running stopwatch's milliseconds
inline constexpr std::uint32_t kRunningTitleMs = 250;  // the caption following it

struct ClockCadence {
    bool running = false;  // a running stopwatch in view: ticks every few milliseconds
    std::uint32_t clockMs = kRunningClockMs;
    std::uint32_t titleMs = kRunningTitleMs;
};

// While a running stopwatch is in view, the fixed short ticks. Otherwise every
// text shown (the time of day, a date, a stopped reading) changes only when the
// second changes: both ticks wait until just after the next second begins.
// `msIntoSecond` is the local time's millisecond, 0 to 999.
ClockCadence ClockCadenceFor(const ClockReadings& r, int msIntoSecond);
ClockCadence ClockCadenceFor(const AppSettings& s, int msIntoSecond);

}  // namespace quillet
