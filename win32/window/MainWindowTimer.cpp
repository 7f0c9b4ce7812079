// MainWindow: the countdown timer and the alarm, their window, and the ringing
// that calls for attention without blocking anything.
#include "win32/window/MainWindow.h"

#include "core/timer/TimerSettings.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {

namespace ids = MainWindowIds;

namespace {
constexpr UINT kRingMsStep = 500;  // the labels swap their colours twice a second
}  // namespace

HWND MainWindow::TimerWindowHandle() const noexcept { return timerWindow_ ? timerWindow_->Window() : nullptr; }

TimerNow MainWindow::TimerClock() const { return {context_.ticks.NowMs(), wall_->UtcMs(), wall_->LocalMs()}; }

// What was set and what counted at the last exit; one that fell due meanwhile shows as missed.
void MainWindow::LoadTimer() {
    timer_.setup = TimerSetupFrom(settings_);
    timer_.Restore(KeptTimerFrom(settings_), TimerClock());
    ArmTimerDue();
    if (timer_.MissedAtLocalMs() || TimerWindowWasOpen(settings_)) PostMessageW(hwnd_, ids::kOpenTimer, 0, 0);
}

void MainWindow::StoreTimer() {
    StoreTimerSetup(timer_.setup, settings_);
    StoreKeptTimer(timer_.ForKeeping(TimerClock()), settings_);
    if (timerWindow_) StoreTimerWindowCorner(settings_, WindowPixels(timerWindow_->Window()), systemDpi_);
}

void MainWindow::ShowTimer() {
    if (timerWindow_ || OpenTimerWindow()) timerWindow_->BringForward(true);
}

bool MainWindow::OpenTimerWindow() {
    const PixelRect clock = WindowPixels(hwnd_);
    const int gap = MulDiv(8, dpi_, 96);
    const PixelRect below{clock.left, clock.bottom + gap, clock.left, clock.bottom + gap};
    TimerWindowActions& actions = *this;
    auto window = std::make_unique<TimerWindow>(timer_, actions);
    if (!window->Create(hwnd_, TimerWindowCorner(settings_, below, systemDpi_), dpi_, ClockLookFrom(settings_))) {
        return false;
    }
    timerWindow_ = std::move(window);
    settings_.TimerShow = "1";
    return true;
}

void MainWindow::TimerWindowClosed() {
    if (timerWindow_) StoreTimerWindowCorner(settings_, WindowPixels(timerWindow_->Window()), systemDpi_);
    settings_.TimerShow = "0";
    PostMessageW(hwnd_, ids::kDropTimer, 0, 0);
}

// The window's button and the shortcut: start, pause, resume; a ringing alarm ends.
void MainWindow::OnTimerKey() {
    if (timer_.Phase() == TimerPhase::Ringing) {
        StopRinging(true);
        return;
    }
    if (timer_.StartOrPause(TimerClock())) TimerChanged();
}

void MainWindow::ResetTimer() {
    if (timer_.Phase() == TimerPhase::Ringing) StopRinging(true);
    timer_.Reset();
    TimerChanged();
}

void MainWindow::TimerLooked() {
    if (timer_.Phase() != TimerPhase::TimeUp) return;
    timer_.Looked();
    if (timerWindow_) timerWindow_->Refresh();
}

void MainWindow::TimerChanged() {
    ArmTimerDue();
    if (timerWindow_) timerWindow_->Refresh();
}

// One wake-up at the due instant, never a poll for it.
void MainWindow::ArmTimerDue() {
    const std::optional<std::uint64_t> until = timer_.UntilDue(TimerClock());
    if (!until) {
        KillTimer(hwnd_, ids::kTimerDueTimer);
        return;
    }
    const auto ms = static_cast<UINT>(std::clamp<std::uint64_t>(*until, USER_TIMER_MINIMUM, 0x7FFF'FFFFu));
    SetTimer(hwnd_, ids::kTimerDueTimer, ms, nullptr);
}

// The due wake-up, the clock's own tick once a second, a change of the system's
// time or a return from sleep: whichever comes first rings.
// Only the due wake-up itself, a set clock and a return from sleep arm it anew:
// the clock tick, 20 times a second, leaves the armed wake-up alone.
void MainWindow::CheckTimerDue(DueWakeUp wakeUp) {
    if (timer_.Phase() != TimerPhase::Counting) return;
    if (timer_.Fire(TimerClock())) {
        KillTimer(hwnd_, ids::kTimerDueTimer);
        StartRinging();
    } else if (wakeUp == DueWakeUp::Rearm) {
        ArmTimerDue();
    }
}

void MainWindow::OnWallClockChanged() {
    timer_.WallClockChanged(TimerClock());
    CheckTimerDue(DueWakeUp::Rearm);
    if (timerWindow_) timerWindow_->Refresh();
}

void MainWindow::StartRinging() {
    SetTimer(hwnd_, ids::kRingTimer, kRingMsStep, nullptr);
    SwapLabelColours(true);
    if (timer_.setup.sound) alarm_->StartSound(Utf8ToWide(timer_.setup.soundFile));
    alarm_->Flash(hwnd_, true);
    // The timer window comes to the front, but the user's typing stays where it is.
    if (timerWindow_ || OpenTimerWindow()) {
        timerWindow_->Refresh();
        timerWindow_->BringForward(false);
    }
}

void MainWindow::OnRingTimer() {
    // A tick another program posted, or one left over from a ringing that ended.
    if (timer_.Phase() != TimerPhase::Ringing) {
        KillTimer(hwnd_, ids::kRingTimer);
        return;
    }
    if (timer_.RingOver(TimerClock())) {
        StopRinging(false);
        return;
    }
    SwapLabelColours(!labelsSwapped_);
    if (timer_.setup.sound) alarm_->Ring();
}

// Ended by the user, the timer has been seen; ended by itself, it stays up until looked at.
void MainWindow::StopRinging(bool byUser) {
    KillTimer(hwnd_, ids::kRingTimer);
    timer_.EndRinging();
    if (byUser) timer_.Looked();
    SwapLabelColours(false);
    alarm_->Silence();
    alarm_->Flash(hwnd_, false);
    if (timerWindow_) timerWindow_->Refresh();
}

void MainWindow::SwapLabelColours(bool swapped) {
    if (labelsSwapped_ == swapped) return;
    labelsSwapped_ = swapped;
    for (TimeLabel& label : timeLabels_) InvalidateRect(label.Window(), nullptr, FALSE);
}

}  // namespace quillet
