#include "keys/timeShortCutKey.h"

#include "app/Stopwatch.h"
#include "keys/modInputKey.h"

namespace quillet {

void timeShortCutKey_Timer(const AppSettings& s, ShortCutArrays& keys, KeyStates& keyStates,
                           ShortCutActions& actions) {
    if (ShortCutPressed(0, keys, keyStates)) actions.cmdMode_Click();
    // After the mode action: a switch to the stopwatch in this tick already counts.
    // Out of view, entries 1 and 2 are not asked at all and keep their latches.
    if (StopwatchInView(s)) {
        if (ShortCutPressed(1, keys, keyStates)) actions.cmdSt_Click();
        if (ShortCutPressed(2, keys, keyStates)) actions.cmdReset_Click();
    }
    if (ShortCutPressed(3, keys, keyStates)) actions.cmdOpt_Click();
    // The next tick then sees only presses made after this one.
    ShortCutKeysFlush(keys, keyStates);
}

}  // namespace quillet
