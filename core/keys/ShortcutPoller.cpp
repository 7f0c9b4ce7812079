#include "core/keys/ShortcutPoller.h"

#include "core/clock/Stopwatch.h"
#include "core/keys/KeyNames.h"

namespace quillet {
namespace {

// The real key states, noting what this tick asked.
class NotedKeys final : public KeyStates {
public:
    explicit NotedKeys(KeyStates& real) : real_(real) {}
    std::int16_t Query(std::int32_t code) override {
        asked.Add(code);
        return real_.Query(code);
    }
    AskedKeys asked;

private:
    KeyStates& real_;
};

}  // namespace

void PollShortcuts(const AppSettings& s, ShortcutArrays& keys, KeyStates& realKeyStates, ShortcutActions& actions) {
    NotedKeys keyStates(realKeyStates);
    if (ShortcutPressed(0, keys, keyStates)) actions.OnMode();
    // After the mode action: a switch to the stopwatch in this tick already counts.
    // Out of view, entries 1 and 2 are not asked at all and keep their latches.
    if (StopwatchInView(s)) {
        if (ShortcutPressed(1, keys, keyStates)) actions.OnStartStop();
        if (ShortcutPressed(2, keys, keyStates)) actions.OnReset();
    }
    if (ShortcutPressed(3, keys, keyStates)) actions.OnOptions();
    // Asked in any view: a lap needs only a running stopwatch.
    if (ShortcutPressed(4, keys, keyStates)) actions.OnLap();
    if (ShortcutPressed(5, keys, keyStates)) actions.OnTimerKey();
    // The next tick then sees only presses made after this one. A key asked in
    // this tick has had its press forgotten already.
    ShortcutKeysFlush(keys, realKeyStates, keyStates.asked);
}

}  // namespace quillet
