// The shortcuts as key events: which presses fire which entries, once per press,
// and what a press fires in each view.
#include "core/keys/ShortcutEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/Stopwatch.h"
#include "core/settings/SettingsFile.h"

namespace quillet {
namespace {

constexpr std::int32_t kF5 = 116, kF6 = 117, kA = 65;

// Entry 0 F6, entry 1 F5, entry 2 Shift+F5, entry 3 Ctrl+Alt+A, entry 5 F5 as well.
ShortcutArrays Keys() {
    ShortcutArrays k;
    k.ShortcutKeyCode = {kF6, kF5, kF5, kA, 0, kF5};
    k.ShortcutShift = {0, 0, 100, 11, 0, 0};
    return k;
}

TEST(ShortcutKeyEvents, APressFiresItsEntriesOnceAndOnlyWithTheirModifiersDown) {
    struct Step {
        std::int32_t code;
        bool down;
        bool live;
        unsigned fired;
    };
    const Step steps[] = {
        {kF5, true, true, 0b100010},   // F5: entries 1 and 5 (and not Shift+F5)
        {kF5, true, true, 0},          // held: its repeats fire nothing
        {kF5, false, true, 0},         // released
        {kVkShift, true, true, 0},     // a modifier alone fires nothing
        {kF5, true, true, 0b100110},   // Shift+F5: entry 2, and 1 and 5 take extra modifiers as the poll does
        {kF5, false, true, 0},         //
        {kVkShift, false, true, 0},    //
        {kA, true, true, 0},           // A without Ctrl+Alt
        {kA, false, true, 0},          //
        {kVkControl, true, true, 0},   //
        {kVkMenu, true, true, 0},      //
        {kA, true, true, 0b001000},    // Ctrl+Alt+A
        {kA, false, true, 0},          //
        {kVkControl, false, true, 0},  //
        {kVkMenu, false, true, 0},     //
        {kF6, true, false, 0},         // pressed while a dialog is open
        {kF6, true, true, 0},          // still the same press once it closed
        {kF6, false, true, 0},         //
        {kF6, true, true, 0b000001},   // a new press
        {0, true, true, 0},            // no key
        {-5, true, true, 0},           // codes that name no key
        {256, true, true, 0},          //
        {0x7FFFFFFF, true, true, 0},   //
    };
    ShortcutKeyEvents events;
    const ShortcutArrays keys = Keys();
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(events.OnKey(s.code, s.down, keys, s.live), s.fired) << "step " << n;
        ++n;
    }
}

class Recording final : public ShortcutActions {
public:
    explicit Recording(AppSettings& s) : s_(s) {}
    void OnMode() override {
        log.push_back("mode");
        quillet::OnMode(s_);
    }
    void OnStartStop() override { log.push_back("st"); }
    void OnReset() override { log.push_back("reset"); }
    void OnOptions() override { log.push_back("opt"); }
    void OnLap() override { log.push_back("lap"); }
    void OnTimerKey() override { log.push_back("timer"); }
    std::vector<std::string> log;

private:
    AppSettings& s_;
};

TEST(RunShortcuts, InEntryOrderAndTheStopwatchsOnlyInViewAfterTheModeAction) {
    struct Case {
        const char* layout;
        unsigned fired;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"1", 0b111111, {"mode", "opt", "lap", "timer"}},  // the mode turns the stopwatch out of view first
        {"0", 0b000011, {"mode", "st"}},                   // and into view
        {"0", 0b001110, {"opt"}},                          // out of view: start/stop and reset do nothing
        {"2", 0b000110, {"st", "reset"}},
        {"2", 0, {}},
    };
    for (const Case& c : cases) {
        AppSettings s;
        s.LayoutMode = c.layout;
        s.CaptionItem = "プログラム名";
        Recording actions(s);
        RunShortcuts(c.fired, s, actions);
        EXPECT_EQ(actions.log, c.log) << c.layout << " " << c.fired;
    }
}

}  // namespace
}  // namespace quillet
