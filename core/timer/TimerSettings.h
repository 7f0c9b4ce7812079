// The timer's setup and state in the settings record, read and written in one place.
#pragma once

#include "core/settings/SettingsFile.h"
#include "core/timer/CountdownTimer.h"

namespace quillet {

// A hand-edited value out of range reads as the nearest one that is in range;
// one that is not a number as the default.
TimerSetup TimerSetupFrom(const AppSettings& s);
void StoreTimerSetup(const TimerSetup& setup, AppSettings& s);

// What was counting or paused at the last exit; Idle for anything that does not read.
CountdownTimer::Kept KeptTimerFrom(const AppSettings& s);
void StoreKeptTimer(const CountdownTimer::Kept& kept, AppSettings& s);

// The timer window at the last exit, as the lap list's.
inline bool TimerWindowWasOpen(const AppSettings& s) { return s.TimerShow == "1"; }

}  // namespace quillet
