// One tick of the main window's shortcut timer.
#pragma once

#include "keys/ShortCutText.h"
#include "platform/Platform.h"
#include "settings/modTokei.h"

namespace quillet {

// The main window's button actions that the shortcuts run.
class ShortCutActions {
public:
    virtual ~ShortCutActions() = default;
    virtual void cmdMode_Click() = 0;   // entry 0
    virtual void cmdSt_Click() = 0;     // entry 1
    virtual void cmdReset_Click() = 0;  // entry 2
    virtual void cmdOpt_Click() = 0;    // entry 3
    virtual void cmdLap_Click() = 0;    // entry 4: a lap of the running stopwatch
};

// Runs the action of every shortcut that fires now, in entry order, then
// flushes the key states. `s` is read after the mode action, so it must be the
// record that action changes.
void timeShortCutKey_Timer(const AppSettings& s, ShortCutArrays& keys, KeyStates& keyStates,
                           ShortCutActions& actions);

}  // namespace quillet
