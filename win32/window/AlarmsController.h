// The alarms' side of the program: the alarms and their one wake-up, the alarm
// window and its editor, the ring window and the ringing that calls for attention.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/alarms/AlarmClock.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "win32/window/AlarmListWindow.h"
#include "win32/window/AlarmRingWindow.h"
#include "win32/window/AlarmSignals.h"
#include "win32/window/ClockWindowHost.h"

namespace quillet {

// What the alarms ask of the clock beyond its window.
class AlarmsHost {
public:
    // The clock's labels swap their colours, or swap them back.
    virtual void LabelColoursSwapped() = 0;
    // Where the notification-area icon shows, a balloon beside it.
    virtual void AlarmBalloon(const std::string& text) = 0;

protected:
    ~AlarmsHost() = default;
};

class AlarmsController final : private AlarmListActions, private AlarmRingActions {
public:
    // All of them outlive it; `signals` too when given (null: the system's sound and flash).
    AlarmsController(AppSettings& settings, const TickSource& ticks, const WallClock& wall, const ProfileCodec& codec,
                     ClockWindowHost& window, AlarmsHost& host, AlarmSignals* signals);
    ~AlarmsController();
    AlarmsController(const AlarmsController&) = delete;
    AlarmsController& operator=(const AlarmsController&) = delete;

    const AlarmClock& Alarms() const noexcept { return clock_; }
    bool Ringing() const { return clock_.Ringing(); }
    // Ringing: the clock's labels show their colours swapped, in turn.
    bool LabelsSwapped() const noexcept { return swapped_; }
    // The alarm window and the ring window while they are open.
    HWND ListHandle() const noexcept;
    HWND RingHandle() const noexcept;

    // The kept alarms; what fell due while the program was closed shows once the clock does.
    void Load();
    // Into the settings, for the closing save.
    void Store();
    // The menu's 「アラーム...」: the window opens or comes to the front with the focus.
    void Show();
    // A click on the clock while an alarm rings ends it as 停止 does.
    void StopRingingByUser() { StopAlarms(); }
    // The clock was set, the zone changed or the computer woke from sleep.
    void ClockChanged();
    // The clock's window timers and messages that are the alarms'; true when it took it.
    bool OnTimer(UINT_PTR id);
    bool OnMessage(UINT msg);
    // The clock's window goes: the windows first, then any ringing ends unheard.
    void ClockClosing();

private:
    void AddAlarm() override;
    void EditAlarm(std::size_t row) override;
    void RemoveAlarm(std::size_t row) override;
    void SetAlarmOn(std::size_t row, bool on) override;
    void AlarmListClosed() override;
    void StopAlarms() override;
    void SnoozeAlarms() override;
    void ModalLoop(bool open) override { window_.ModalLoop(open); }

    TimerNow Now() const;
    bool OpenList();
    void StorePlace();
    std::optional<Alarm> Edit(const Alarm& alarm);
    // After every change of the alarms: the wake-up, the windows, the ringing.
    void Follow(bool began);
    void ArmWake();
    void ShowRing();
    void StartSignals();
    void StopSignals();
    void OnRingTick();
    void SwapLabelColours(bool swapped);

    AppSettings& settings_;
    const TickSource& ticks_;
    const WallClock& wall_;
    const ProfileCodec& codec_;
    ClockWindowHost& window_;
    AlarmsHost& host_;
    SystemAlarmSignals systemSignals_;
    AlarmSignals* signals_;
    AlarmClock clock_;
    std::unique_ptr<AlarmListWindow> list_;  // while it is open
    std::unique_ptr<AlarmRingWindow> ring_;  // while lines show
    // Ring windows of another size, hidden, destroyed outside their own messages.
    std::vector<std::unique_ptr<AlarmRingWindow>> retired_;
    bool signalling_ = false;  // the sound, the flash and the swapping run
    bool swapped_ = false;
};

}  // namespace quillet
