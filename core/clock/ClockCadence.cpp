#include "core/clock/ClockCadence.h"

#include <algorithm>

#include "core/clock/Stopwatch.h"

namespace quillet {

namespace {
// Past the second's start: a timer that fires a little early still finds the new second.
constexpr int kAfterSecondMs = 2;
}  // namespace

ClockCadence ClockCadenceFor(const ClockReadings& r, int msIntoSecond) {
    if (r.watch.running && r.stopwatchInView) return {true, kRunningClockMs, kRunningTitleMs};
    const int into = std::clamp(msIntoSecond, 0, 999);
    const auto wait = static_cast<std::uint32_t>(1000 - into + kAfterSecondMs);
    return {false, wait, wait};
}

ClockCadence ClockCadenceFor(const AppSettings& s, int msIntoSecond) {
    return ClockCadenceFor(ClockReadingsOf(s), msIntoSecond);
}

}  // namespace quillet
