#include "win32/window/ChimeController.h"

#include <algorithm>

#include "core/alarms/AlarmSettings.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {

namespace ids = MainWindowIds;

namespace {
// A wait this long on the system's tick may drift from the wall clock by more
// than the chime allows: it wakes a hundredth early first, then at the instant.
constexpr std::int64_t kExactWaitMs = 100'000;
}  // namespace

ChimeController::ChimeController(const AppSettings& settings, const WallClock& wall, const ClockWindowHost& host,
                                 AlarmSignals* sound)
    : settings_(settings), wall_(wall), host_(host), sound_(sound ? sound : &systemSound_) {}

// The chime reads only the wall clock.
TimerNow ChimeController::Now() const { return {0, wall_.UtcMs(), wall_.LocalMs()}; }

void ChimeController::Load() {
    chime_.Set(ChimeSetupFrom(settings_), Now());
    Arm();
}

void ChimeController::ClockChanged() {
    chime_.ClockChanged(Now());
    Arm();
}

void ChimeController::Wake(bool somethingRings) {
    if (chime_.Wake(Now(), somethingRings)) sound_->SoundOnce(Utf8ToWide(chime_.Setup().soundFile));
    Arm();
}

void ChimeController::ClockClosing() { KillTimer(host_.ClockWindow(), ids::kChimeTimer); }

void ChimeController::Arm() {
    const std::optional<std::int64_t> until = chime_.UntilWake(Now());
    if (!until) {
        KillTimer(host_.ClockWindow(), ids::kChimeTimer);
        return;
    }
    const std::int64_t wait = *until > kExactWaitMs ? *until - *until / 100 : *until;
    const auto ms = static_cast<UINT>(std::clamp<std::int64_t>(wait, USER_TIMER_MINIMUM, 0x7FFF'FFFF));
    SetTimer(host_.ClockWindow(), ids::kChimeTimer, ms, nullptr);
}

}  // namespace quillet
