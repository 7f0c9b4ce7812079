// The hourly chime: when it sounds next, on the wall clock as it reads now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/timer/CountdownTimer.h"

namespace quillet {

struct ChimeSetup {
    bool on = false;
    bool halfHours = false;  // at :30 too
    bool quiet = true;       // keeps to the quiet span
    // Minutes of the day: quiet from `quietFrom` up to `quietTo`, across midnight
    // when it ends before it starts; none when both are the same.
    int quietFrom = 22 * 60, quietTo = 7 * 60;
    std::string soundFile;  // UTF-8; empty: the system's sound

    bool operator==(const ChimeSetup&) const = default;
};

bool InQuietSpan(const ChimeSetup& setup, int minuteOfDay);

// The next :00 (or :30) of the local clock strictly after `now` outside the
// quiet span, in UTC; nothing while the chime is off.
std::optional<std::int64_t> NextChimeUtc(const ChimeSetup& setup, const TimerNow& now);

// A chime this late (the computer slept through it) stays silent.
inline constexpr std::int64_t kChimeLateMs = 60'000;

class Chime {
public:
    // A new setup, and at start.
    void Set(const ChimeSetup& setup, const TimerNow& now);
    const ChimeSetup& Setup() const noexcept { return setup_; }
    // The clock was set, the zone changed or the computer woke from sleep.
    void ClockChanged(const TimerNow& now) { Arm(now); }

    // Milliseconds to the next wake-up; nothing while the chime is off.
    std::optional<std::int64_t> UntilWake(const TimerNow& now) const;
    // The wake-up: true when the chime sounds now, at most once for each :00 or
    // :30 the local clock reads, never over an alarm or the timer that rings.
    bool Wake(const TimerNow& now, bool somethingRings);

private:
    void Arm(const TimerNow& now);

    ChimeSetup setup_;
    std::optional<std::int64_t> due_;
    std::optional<std::int64_t> lastSlot_;  // the UTC instant of the last :00 or :30 woken for
};

}  // namespace quillet
