#include "win32/window/ClockTimers.h"

namespace quillet {
namespace {

ClockCadence CadenceNow(const ClockReadings& r) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return ClockCadenceFor(r, st.wMilliseconds);
}

}  // namespace

void ClockTimers::Arm(const ClockCadence& cadence) {
    cadence_ = cadence;
    ticks_ = 0;
    if (clockOn_) SetTimer(owner_, clockTimer_, cadence_.clockMs, nullptr);
    if (Riding()) {
        KillTimer(owner_, captionTimer_);
    } else {
        SetTimer(owner_, captionTimer_, cadence_.titleMs, nullptr);
    }
    ArmShortcuts();
}

void ClockTimers::ArmShortcuts() {
    const bool own = shortcutsOn_ && !Riding();
    if (own == shortcutTimerOn_) return;
    shortcutTimerOn_ = own;
    if (own) {
        SetTimer(owner_, shortcutTimer_, shortcutMs_, nullptr);
    } else {
        KillTimer(owner_, shortcutTimer_);
    }
}

void ClockTimers::SetShortcuts(bool on) {
    shortcutsOn_ = on;
    ArmShortcuts();
}

void ClockTimers::Start(const ClockReadings& r) {
    clockOn_ = true;
    Arm(CadenceNow(r));
}

void ClockTimers::Stop() {
    const bool rode = Riding();
    clockOn_ = false;
    KillTimer(owner_, clockTimer_);
    // The caption rode on the clock tick: it goes on at its own pace.
    if (rode) SetTimer(owner_, captionTimer_, cadence_.titleMs, nullptr);
    ArmShortcuts();
}

// The same texts at the same moments, with far fewer wake-ups than a fixed pace.
void ClockTimers::Retime(const ClockReadings& r) {
    const ClockCadence next = CadenceNow(r);
    if (next.running == cadence_.running) return;  // the timers already run so
    Arm(next);
}

void ClockTimers::FollowNewTime(const ClockReadings& r) { Arm(CadenceNow(r)); }

ClockTimers::Riders ClockTimers::ClockTicked(const ClockReadings& r) {
    if (Riding()) {
        ++ticks_;
        return {ticks_ % kCaptionEvery == 0, shortcutsOn_ && ticks_ % kShortcutsEvery == 0};
    }
    // Between seconds nothing shown changes: sleep until the next one.
    if (clockOn_) SetTimer(owner_, clockTimer_, CadenceNow(r).clockMs, nullptr);
    return {};
}

void ClockTimers::CaptionTicked(const ClockReadings& r) {
    if (!cadence_.running) SetTimer(owner_, captionTimer_, CadenceNow(r).titleMs, nullptr);
}

}  // namespace quillet
