// The hourly chime's side of the program: the chime itself, its one wake-up at
// the next :00 or :30 it sounds at, never a poll, and its sound.
#pragma once

#include <windows.h>

#include "core/alarms/Chime.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "win32/window/AlarmSignals.h"
#include "win32/window/ClockWindowHost.h"

namespace quillet {

class ChimeController {
public:
    // All of them outlive it; `sound` too when given (null: the system's sound).
    ChimeController(const AppSettings& settings, const WallClock& wall, const ClockWindowHost& host,
                    AlarmSignals* sound);
    ChimeController(const ChimeController&) = delete;
    ChimeController& operator=(const ChimeController&) = delete;

    // At start and after the options dialog: the chime as the settings say.
    void Load();
    // The clock was set, the zone changed or the computer woke from sleep.
    void ClockChanged();
    // Its wake-up, kChimeTimer: it sounds unless something else rings.
    void Wake(bool somethingRings);
    // The clock's window goes.
    void ClockClosing();

private:
    TimerNow Now() const;
    void Arm();

    const AppSettings& settings_;
    const WallClock& wall_;
    const ClockWindowHost& host_;
    SystemAlarmSignals systemSound_;
    AlarmSignals* sound_;
    Chime chime_;
};

}  // namespace quillet
