// The main window's periodic ticks and their pace. While a running stopwatch
// shows, one 50 ms timer wakes the window and the caption and the shortcut poll
// ride on it at their own moments; otherwise the clock and caption ticks each
// come once, just after each second, and the shortcut poll has its own timer.
// The poll runs only while a shortcut can fire.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/clock/ClockCadence.h"
#include "core/clock/ClockReadings.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

class ClockTimers {
public:
    ClockTimers(HWND owner, UINT_PTR clockTimer, UINT_PTR captionTimer, UINT_PTR shortcutTimer,
                UINT shortcutMs) noexcept
        : owner_(owner),
          clockTimer_(clockTimer),
          captionTimer_(captionTimer),
          shortcutTimer_(shortcutTimer),
          shortcutMs_(shortcutMs) {}

    // Both ticks, at the pace the settings call for now.
    void Start(const ClockReadings& r);
    // The clock tick only; the caption goes on.
    void Stop();
    // After a change of what shows: the pace follows when it must.
    void Retime(const ClockReadings& r);
    // The system's time was set: the next ticks follow the new seconds.
    void FollowNewTime(const ClockReadings& r);
    // Whether the shortcuts are polled: a key is set and no dialog is open.
    void SetShortcuts(bool on);
    bool ShortcutsOn() const noexcept { return shortcutsOn_; }

    // What rides on this clock tick.
    struct Riders {
        bool caption = false;
        bool shortcuts = false;
    };
    // After a tick of either: between seconds the next one is asked for just after the next second.
    Riders ClockTicked(const ClockReadings& r);
    void CaptionTicked(const ClockReadings& r);
    // The caption and the shortcut poll ride on the clock tick, and need no timer of their own.
    bool Riding() const noexcept { return cadence_.running && clockOn_; }

    // Of the 50 ms ticks: the caption every fifth (250 ms), the shortcuts every second (100 ms).
    static constexpr unsigned kCaptionEvery = kRunningTitleMs / kRunningClockMs;
    static constexpr unsigned kShortcutsEvery = 2;

private:
    void Arm(const ClockCadence& cadence);
    // The poll has a timer of its own only when it cannot ride on the clock's.
    void ArmShortcuts();

    HWND owner_;
    UINT_PTR clockTimer_, captionTimer_, shortcutTimer_;
    UINT shortcutMs_;
    bool clockOn_ = false;
    bool shortcutsOn_ = false;
    bool shortcutTimerOn_ = false;  // the poll's own timer runs
    ClockCadence cadence_;
    unsigned ticks_ = 0;  // riding clock ticks since the pace was set
};

}  // namespace quillet
