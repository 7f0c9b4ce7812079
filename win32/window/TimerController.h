// The countdown timer's side of the program: the timer itself, of which it is
// the one writer, its window, its wake-up at the due instant and the ringing that
// calls for attention without blocking anything.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "core/timer/CountdownTimer.h"
#include "win32/window/AlarmSignals.h"
#include "win32/window/ClockWindowHost.h"
#include "win32/window/TimerWindow.h"

namespace quillet {

// What the timer's side asks of the clock's window.
class TimerHost : public ClockWindowHost {
public:
    // The clock's labels swap their colours, or swap them back.
    virtual void LabelColoursSwapped() = 0;

protected:
    ~TimerHost() = default;
};

class TimerController final : private TimerWindowActions {
public:
    // All of them outlive it; `alarm` too when given (null: the system's sound and flash).
    TimerController(AppSettings& settings, const TickSource& ticks, const WallClock& wall, TimerHost& host,
                    AlarmSignals* alarm);
    ~TimerController();
    TimerController(const TimerController&) = delete;
    TimerController& operator=(const TimerController&) = delete;

    const CountdownTimer& Timer() const noexcept { return timer_; }
    bool Ringing() const noexcept { return timer_.Phase() == TimerPhase::Ringing; }
    // Ringing: the clock's labels show their colours swapped, in turn.
    bool LabelsSwapped() const noexcept { return swapped_; }
    // The timer window while it is open, for the message loop's keyboard handling.
    HWND WindowHandle() const noexcept;

    // What was set and what counted at the last exit; one that fell due meanwhile shows as missed.
    void Load();
    // Into the settings, for the closing save.
    void Store();
    // The menu's 「タイマー...」: the window opens or comes to the front with the focus.
    void Show();
    // The shortcut, like the window's start button; with the window closed, the
    // window opens without taking the focus, to show what it did.
    void OnTimerKey() override;
    // A click on the clock while it rings silences it.
    void StopRingingByUser() { StopRinging(true); }
    // The clock's look changed: the window's display follows.
    void SetLook(const ClockLook& look);
    // The tray's tip: `caption`, and below it what a running countdown has left.
    const std::string& TrayTip(const std::string& caption);

    // The clock's tick, a return from sleep, and a set clock: whichever comes first rings.
    void ClockTicked() { CheckDue(DueWakeUp::Keep); }
    void ResumedFromSleep() { CheckDue(DueWakeUp::Rearm); }
    void WallClockChanged();
    // The clock's window timers and messages that are the timer's; true when it took it.
    bool OnTimer(UINT_PTR id);
    bool OnMessage(UINT msg);
    // The clock's window goes: the window first, then any ringing ends unheard.
    void ClockClosing();

private:
    TimerNow TimerClock() const override;
    void ResetTimer() override;
    void TimerWindowClosed() override;
    void TimerLooked() override;
    void ModalLoop(bool open) override { host_.ModalLoop(open); }

    bool OpenWindow();
    void ShowWithoutFocus();
    void Changed();
    void ArmDue();
    enum class DueWakeUp { Keep, Rearm };
    void CheckDue(DueWakeUp wakeUp);
    void StartRinging();
    void OnRingTick();
    void StopRinging(bool byUser);
    void SwapLabelColours(bool swapped);

    AppSettings& settings_;
    const TickSource& ticks_;
    TimerHost& host_;
    const WallClock& wall_;
    SystemAlarmSignals systemAlarm_;
    AlarmSignals* alarm_;
    CountdownTimer timer_;
    std::unique_ptr<TimerWindow> window_;  // while it is open
    bool swapped_ = false;                 // ringing: text and background change places
    std::string trayLine_, trayTip_;       // kept, so that a caption tick allocates nothing
};

}  // namespace quillet
