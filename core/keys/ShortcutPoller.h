// One tick of the main window's shortcut timer.
#pragma once

#include "core/keys/ShortcutText.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// The main window's button actions that the shortcuts run.
class ShortcutActions {
public:
    virtual ~ShortcutActions() = default;
    virtual void OnMode() = 0;       // entry 0
    virtual void OnStartStop() = 0;  // entry 1
    virtual void OnReset() = 0;      // entry 2
    virtual void OnOptions() = 0;    // entry 3
    virtual void OnLap() = 0;        // entry 4: a lap of the running stopwatch
    virtual void OnTimerKey() = 0;   // entry 5: the timer starts or pauses; a ringing one ends
};

// Runs the action of every shortcut that fires now, in entry order, then
// flushes the key states. `s` is read after the mode action, so it must be the
// record that action changes.
void PollShortcuts(const AppSettings& s, ShortcutArrays& keys, KeyStates& keyStates, ShortcutActions& actions);

}  // namespace quillet
