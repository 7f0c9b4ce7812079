// The main window's two periodic timers, the clock tick and the caption tick, and
// their pace: short while a running stopwatch shows, else once just after each second.
#pragma once

#include <windows.h>

#include "core/clock/ClockCadence.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

class ClockTimers {
public:
    ClockTimers(HWND owner, UINT_PTR clockTimer, UINT_PTR captionTimer) noexcept
        : owner_(owner), clockTimer_(clockTimer), captionTimer_(captionTimer) {}

    // Both ticks, at the pace the settings call for now.
    void Start(const AppSettings& s);
    // The clock tick only; the caption goes on.
    void Stop();
    // After a change of what shows: the pace follows when it must.
    void Retime(const AppSettings& s);
    // The system's time was set: the next ticks follow the new seconds.
    void FollowNewTime(const AppSettings& s);
    // After a tick of either: between seconds the next one is asked for just after the next second.
    void ClockTicked(const AppSettings& s);
    void CaptionTicked(const AppSettings& s);

private:
    void Arm(const ClockCadence& cadence);

    HWND owner_;
    UINT_PTR clockTimer_, captionTimer_;
    bool clockOn_ = false;
    ClockCadence cadence_;
};

}  // namespace quillet
