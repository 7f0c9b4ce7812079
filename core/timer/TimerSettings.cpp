#include "core/timer/TimerSettings.h"

#include "core/settings/SettingText.h"

namespace quillet {
TimerSetup TimerSetupFrom(const AppSettings& s) {
    const TimerSetup defaults;
    TimerSetup t;
    t.seconds = static_cast<int>(WholeNumberIn(s.TimerSeconds, 0, kTimerMaxSeconds, defaults.seconds));
    t.atTime = FlagOn(s.TimerAtTime);
    t.hour = static_cast<int>(WholeNumberIn(s.TimerHour, 0, 23, defaults.hour));
    t.minute = static_cast<int>(WholeNumberIn(s.TimerMinute, 0, 59, defaults.minute));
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
        const std::int64_t due = WholeNumberIn(s.TimerDue, -1, kLatestKeptInstantMs, -1);
        if (due < 0) return kept;
        kept.phase = TimerPhase::Counting;
        kept.dueUtcMs = due;
    } else if (s.TimerState == "2") {
        const std::int64_t left = WholeNumberIn(s.TimerLeft, -1, std::int64_t{kTimerMaxSeconds} * 1000 + 999, -1);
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
