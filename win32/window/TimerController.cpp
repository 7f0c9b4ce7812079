#include "win32/window/TimerController.h"

#include <algorithm>

#include "core/layout/ClockLook.h"
#include "core/layout/Placement.h"
#include "core/layout/TrayTip.h"
#include "core/timer/TimerSettings.h"
#include "core/timer/TimerText.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {

namespace ids = MainWindowIds;

namespace {
constexpr UINT kRingMsStep = 500;  // the labels swap their colours twice a second
}  // namespace

TimerController::TimerController(AppSettings& settings, const TickSource& ticks, const WallClock& wall, TimerHost& host,
                                 AlarmSignals* alarm)
    : settings_(settings), ticks_(ticks), host_(host), wall_(wall), alarm_(alarm ? alarm : &systemAlarm_) {
    trayLine_.reserve(32);
    trayTip_.reserve(3 * kTrayTipUnits + 1);
}

TimerController::~TimerController() = default;

HWND TimerController::WindowHandle() const noexcept { return window_ ? window_->Window() : nullptr; }

TimerNow TimerController::TimerClock() const { return {ticks_.NowMs(), wall_.UtcMs(), wall_.LocalMs()}; }

void TimerController::Load() {
    timer_.setup = TimerSetupFrom(settings_);
    timer_.Restore(KeptTimerFrom(settings_), TimerClock());
    ArmDue();
    if (timer_.MissedAtLocalMs() || TimerWindowWasOpen(settings_)) {
        PostMessageW(host_.ClockWindow(), ids::kOpenTimer, 0, 0);
    }
}

void TimerController::Store() {
    StoreTimerSetup(timer_.setup, settings_);
    StoreKeptTimer(timer_.ForKeeping(TimerClock()), settings_);
    if (window_) StoreTimerWindowCorner(settings_, WindowPixels(window_->Window()), host_.PlacesDpi());
}

void TimerController::Show() {
    if (window_ || OpenWindow()) window_->BringForward(true);
}

void TimerController::SetLook(const ClockLook& look) {
    if (window_) window_->SetLook(look);
}

const std::string& TimerController::TrayTip(const std::string& caption) {
    TimerTrayLine(timer_, TimerClock(), trayLine_);
    TrayTipText(caption, trayLine_, trayTip_);
    return trayTip_;
}

bool TimerController::OpenWindow() {
    const HWND clockWindow = host_.ClockWindow();
    TimerWindowActions& actions = *this;
    auto window = std::make_unique<TimerWindow>(timer_, actions);
    if (!window->Create(clockWindow, TimerWindowCorner(settings_, host_.PlacesDpi()), host_.ClockDpi(),
                        ClockLookFrom(settings_))) {
        return false;
    }
    window_ = std::move(window);
    settings_.TimerShow = "1";
    return true;
}

// Shown as it opens by itself, the user's typing stays where it is.
void TimerController::ShowWithoutFocus() {
    if (!window_) {
        OpenWindow();
    } else if (!IsWindowVisible(window_->Window())) {
        window_->BringForward(false);  // closed a moment ago and not yet gone
        settings_.TimerShow = "1";
    }
}

void TimerController::TimerWindowClosed() {
    if (window_) StoreTimerWindowCorner(settings_, WindowPixels(window_->Window()), host_.PlacesDpi());
    settings_.TimerShow = "0";
    PostMessageW(host_.ClockWindow(), ids::kDropTimer, 0, 0);
}

bool TimerController::OnMessage(UINT msg) {
    switch (msg) {
        case ids::kOpenTimer:
            if (!window_) OpenWindow();
            return true;
        case ids::kDropTimer: DropIfClosed(window_); return true;
        default: return false;
    }
}

bool TimerController::OnTimer(UINT_PTR id) {
    switch (id) {
        case ids::kTimerDueTimer: CheckDue(DueWakeUp::Rearm); return true;
        case ids::kRingTimer: OnRingTick(); return true;
        default: return false;
    }
}

void TimerController::ClockClosing() {
    window_.reset();  // an owned window goes before its owner
    const HWND clockWindow = host_.ClockWindow();
    if (swapped_ || Ringing()) {
        alarm_->Silence();
        alarm_->Flash(clockWindow, false);
    }
    KillTimer(clockWindow, ids::kTimerDueTimer);
    KillTimer(clockWindow, ids::kRingTimer);
}

// The window's button and the shortcut: start, pause, resume; a ringing alarm ends.
void TimerController::OnTimerKey() {
    if (Ringing()) {
        StopRinging(true);
    } else if (timer_.StartOrPause(TimerClock())) {
        Changed();
    } else {
        return;
    }
    ShowWithoutFocus();
}

void TimerController::ResetTimer() {
    if (Ringing()) StopRinging(true);
    timer_.Reset();
    Changed();
}

void TimerController::TimerLooked() {
    if (timer_.Phase() != TimerPhase::TimeUp) return;
    timer_.Looked();
    if (window_) window_->Refresh();
}

void TimerController::Changed() {
    ArmDue();
    if (window_) window_->Refresh();
}

// One wake-up at the due instant, never a poll for it.
void TimerController::ArmDue() {
    const std::optional<std::uint64_t> until = timer_.UntilDue(TimerClock());
    if (!until) {
        KillTimer(host_.ClockWindow(), ids::kTimerDueTimer);
        return;
    }
    const auto ms = static_cast<UINT>(std::clamp<std::uint64_t>(*until, USER_TIMER_MINIMUM, 0x7FFF'FFFFu));
    SetTimer(host_.ClockWindow(), ids::kTimerDueTimer, ms, nullptr);
}

// Only the due wake-up itself, a set clock and a return from sleep arm it anew:
// the clock tick, 20 times a second, leaves the armed wake-up alone.
void TimerController::CheckDue(DueWakeUp wakeUp) {
    if (timer_.Phase() != TimerPhase::Counting) return;
    if (timer_.Fire(TimerClock())) {
        KillTimer(host_.ClockWindow(), ids::kTimerDueTimer);
        StartRinging();
    } else if (wakeUp == DueWakeUp::Rearm) {
        ArmDue();
    }
}

void TimerController::WallClockChanged() {
    timer_.WallClockChanged(TimerClock());
    CheckDue(DueWakeUp::Rearm);
    if (window_) window_->Refresh();
}

void TimerController::StartRinging() {
    const HWND clockWindow = host_.ClockWindow();
    SetTimer(clockWindow, ids::kRingTimer, kRingMsStep, nullptr);
    SwapLabelColours(true);
    if (timer_.setup.sound) alarm_->StartSound(Utf8ToWide(timer_.setup.soundFile));
    alarm_->Flash(clockWindow, true);
    // The timer window comes to the front, but the user's typing stays where it is.
    if (window_ || OpenWindow()) {
        window_->Refresh();
        window_->BringForward(false);
    }
}

void TimerController::OnRingTick() {
    // A tick another program posted, or one left over from a ringing that ended.
    if (!Ringing()) {
        KillTimer(host_.ClockWindow(), ids::kRingTimer);
        return;
    }
    if (timer_.RingOver(TimerClock())) {
        StopRinging(false);
        return;
    }
    SwapLabelColours(!swapped_);
    if (timer_.setup.sound) alarm_->Ring();
}

// Ended by the user, the timer has been seen; ended by itself, it stays up until looked at.
void TimerController::StopRinging(bool byUser) {
    const HWND clockWindow = host_.ClockWindow();
    KillTimer(clockWindow, ids::kRingTimer);
    timer_.EndRinging();
    if (byUser) timer_.Looked();
    SwapLabelColours(false);
    alarm_->Silence();
    alarm_->Flash(clockWindow, false);
    if (window_) window_->Refresh();
}

void TimerController::SwapLabelColours(bool swapped) {
    if (swapped_ == swapped) return;
    swapped_ = swapped;
    host_.LabelColoursSwapped();
}

}  // namespace quillet
