#include "core/keys/ShortcutEvents.h"

#include "core/clock/Stopwatch.h"

namespace quillet {

unsigned ShortcutKeyEvents::OnKey(std::int32_t code, bool down, const ShortcutArrays& keys, bool live) noexcept {
    // Codes past the table name no key: nothing to note, nothing fires.
    if (code <= 0 || code >= kKeyCodeCount) return 0;
    const auto key = static_cast<std::size_t>(code);
    const bool pressed = down && !down_[key];
    down_[key] = down;
    if (!pressed || !live) return 0;
    unsigned fired = 0;
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        if (keys.ShortcutKeyCode[entry] != code) continue;
        int m = keys.ShortcutShift[entry];
        bool held = true;
        if (m >= 100) {
            held = held && down_[kVkShift];
            m -= 100;
        }
        if (m >= 10) {
            held = held && down_[kVkMenu];
            m -= 10;
        }
        if (m >= 1) held = held && down_[kVkControl];
        if (held) fired |= 1u << i;
    }
    return fired;
}

void RunShortcuts(unsigned fired, const AppSettings& s, ShortcutActions& actions) {
    const auto on = [fired](int entry) { return (fired & (1u << entry)) != 0; };
    if (on(0)) actions.OnMode();
    // After the mode action: a switch to the stopwatch by the same press already counts.
    if (StopwatchInView(s)) {
        if (on(1)) actions.OnStartStop();
        if (on(2)) actions.OnReset();
    }
    if (on(3)) actions.OnOptions();
    if (on(4)) actions.OnLap();
    if (on(5)) actions.OnTimerKey();
}

}  // namespace quillet
