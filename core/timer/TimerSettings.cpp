/*
 * Translates the timer's setup and its kept state to and from the text fields of the settings
 * record. Reading goes through WholeIn, which tolerates bad text, while storing writes plain
 * decimal numbers and "1" or "0" flags. A kept timer is a state code plus one number: the due
 * instant while counting, or the milliseconds left while paused.
 */
#include "core/timer/TimerSettings.h"

#include <algorithm>
#include <cmath>

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

// A whole number within [low, high]; `fallback` for text that is none.
std::int64_t WholeIn(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t fallback) {
    const std::optional<double> n = ToNumber(text);
    if (!n || !std::isfinite(*n)) return fallback;
    // Clamped while still a double, so a number like 1e300 becomes `high` before the conversion,
    // which could not hold it. Halves then round away from zero: "2.5" gives 3.
    const double clamped = std::clamp(*n, static_cast<double>(low), static_cast<double>(high));
    return static_cast<std::int64_t>(std::llround(clamped));
}

// Wall-clock instants a profile may name: years 1970 to about 2500.
constexpr std::int64_t kLatestInstant = std::int64_t{16'725'225'600'000};

}  // namespace

TimerSetup TimerSetupFrom(const AppSettings& s) {
    const TimerSetup defaults;
    TimerSetup t;
    t.seconds = static_cast<int>(WholeIn(s.TimerSeconds, 0, kTimerMaxSeconds, defaults.seconds));
    t.atTime = FlagOn(s.TimerAtTime);
    t.hour = static_cast<int>(WholeIn(s.TimerHour, 0, 23, defaults.hour));
    t.minute = static_cast<int>(WholeIn(s.TimerMinute, 0, 59, defaults.minute));
    // Off only when turned off: a value that is no flag leaves the sound on.
    t.sound = s.TimerSound != "0";
    t.soundFile = s.TimerSoundFile;
    return t;
}

void StoreTimerSetup(const TimerSetup& setup, AppSettings& s) {
    s.TimerSeconds = std::to_string(setup.seconds);
    s.TimerAtTime = setup.atTime ? "1" : "0";
    s.TimerHour = std::to_string(setup.hour);
    s.TimerMinute = std::to_string(setup.minute);
    s.TimerSound = setup.sound ? "1" : "0";
    s.TimerSoundFile = setup.soundFile;
}

CountdownTimer::Kept KeptTimerFrom(const AppSettings& s) {
    CountdownTimer::Kept kept;
    if (s.TimerState == "1") {
        // The lower bound and the fallback are both -1, so a negative number and text that is no
        // number end alike, as an Idle timer, instead of being pulled up to a valid 0.
        const std::int64_t due = WholeIn(s.TimerDue, -1, kLatestInstant, -1);
        if (due < 0) return kept;
        kept.phase = TimerPhase::Counting;
        kept.dueUtcMs = due;
    } else if (s.TimerState == "2") {
        // The extra 999 ms lets a pause within the longest count's first second be read back
        // whole.
        const std::int64_t left = WholeIn(s.TimerLeft, -1, std::int64_t{kTimerMaxSeconds} * 1000 + 999, -1);
        if (left < 0) return kept;
        kept.phase = TimerPhase::Paused;
        kept.leftMs = left;
    }
    return kept;
}

// The field that does not belong to the phase is cleared, so no stale instant or rest stays beside
// the new state.
void StoreKeptTimer(const CountdownTimer::Kept& kept, AppSettings& s) {
    switch (kept.phase) {
        case TimerPhase::Counting:
            s.TimerState = "1";
            s.TimerDue = std::to_string(kept.dueUtcMs);
            s.TimerLeft.clear();
            break;
        case TimerPhase::Paused:
            s.TimerState = "2";
            s.TimerDue.clear();
            s.TimerLeft = std::to_string(kept.leftMs);
            break;
        default:
            s.TimerState = "0";
            s.TimerDue.clear();
            s.TimerLeft.clear();
            break;
    }
}

}  // namespace quillet
