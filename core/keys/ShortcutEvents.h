// The shortcuts taken as key events rather than asked for on a timer: every
// press counts, however short, and nothing wakes the clock between presses.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/keys/KeyNames.h"
#include "core/keys/ShortcutPoller.h"
#include "core/keys/ShortcutText.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

class ShortcutKeyEvents {
public:
    // A key went down or up. The entries its press fires (bit i for entry i),
    // by the poll's rule: the entry's key, with the modifiers it names down.
    // A key held down fires once, whatever it repeats; while not `live` (no key
    // set, a dialog open) a press fires nothing, neither now nor later.
    unsigned OnKey(std::int32_t code, bool down, const ShortcutArrays& keys, bool live) noexcept;

private:
    std::bitset<kKeyCodeCount> down_;
};

// The fired entries' actions, in entry order as the poll runs them: start/stop
// and reset only while the stopwatch is in view, read after the mode action.
void RunShortcuts(unsigned fired, const AppSettings& s, ShortcutActions& actions);

}  // namespace quillet
