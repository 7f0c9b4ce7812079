// The shortcut timer's tick and the capture dialog's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Fakes.h"
#include "core/clock/Stopwatch.h"
#include "core/keys/KeyCapture.h"
#include "core/keys/KeyNames.h"
#include "core/keys/ShortcutPoller.h"

namespace quillet {
namespace {

using test::FakeKeys;

constexpr std::int32_t kF2 = 113, kF5 = 116, kF6 = 117, kF8 = 119, kF9 = 120, kF11 = 122;
// What the tick's own flush asks of the rig out of view with no key down: the
// stopwatch entries' keys, which the tick did not ask, and the options entry's Ctrl.
constexpr std::ptrdiff_t kPollFlush = 3;

// The main window's actions as far as the tick can tell: the mode action
// flushes and switches the layout, as the window's own does.
class RecordingActions final : public ShortcutActions {
public:
    RecordingActions(AppSettings& s, KeyStates& keyStates) : s_(s), keyStates_(keyStates) {}
    std::vector<std::string> log;

    void OnMode() override {
        log.push_back("mode");
        keyStates_.Flush();
        quillet::OnMode(s_);
    }
    void OnStartStop() override { log.push_back("st"); }
    void OnReset() override { log.push_back("reset"); }
    void OnOptions() override { log.push_back("opt"); }
    void OnLap() override { log.push_back("lap"); }
    void OnTimerKey() override { log.push_back("timer"); }

private:
    AppSettings& s_;
    KeyStates& keyStates_;
};

struct Rig {
    Rig() {
        s.LayoutMode = "0";
        s.CaptionItem = "時刻";
        // F2 mode, F5 start/stop, F8 reset, Ctrl+F9 options.
        SetShortcut(0, 0, kF2, s, keys);
        SetShortcut(1, 0, kF5, s, keys);
        SetShortcut(2, 0, kF8, s, keys);
        SetShortcut(3, 1, kF9, s, keys);
    }
    std::vector<std::string> Tick() {
        actions.log.clear();
        PollShortcuts(s, keys, state, actions);
        return actions.log;
    }

    AppSettings s;
    ShortcutArrays keys;
    FakeKeys state;
    RecordingActions actions{s, state};
};

using Log = std::vector<std::string>;

TEST(ShortcutPoller, RunsTheHeldShortcutsInEntryOrderWhereTheStopwatchIsInView) {
    struct Case {
        const char* layout;
        const char* title;
        Log expected;
    };
    // F5, F8 and Ctrl+F9 held; the mode shortcut is not.
    const Case cases[] = {
        {"0", "時刻", {"opt"}},
        {"0", "プログラム名", {"opt"}},
        {"0", "ストップウォッチ", {"st", "reset", "opt"}},
        {"1", "時刻", {"st", "reset", "opt"}},
        {"2", "時刻", {"st", "reset", "opt"}},
        {"3", "プログラム名", {"st", "reset", "opt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.title);
        Rig rig;
        rig.s.LayoutMode = c.layout;
        rig.s.CaptionItem = c.title;
        for (std::int32_t code : {kF5, kF8, kF9, kVkControl}) rig.state.Hold(code);
        EXPECT_EQ(rig.Tick(), c.expected);
    }
}

TEST(ShortcutPoller, AModeChangeInTheSameTickAlreadyBringsTheStopwatchShortcutsIn) {
    Rig rig;
    rig.state.Hold(kF2);
    rig.state.Hold(kF5);
    EXPECT_EQ(rig.Tick(), Log({"mode", "st"}));
    EXPECT_EQ(rig.s.LayoutMode, "1");
    EXPECT_EQ(rig.Tick(), Log{});  // both still held: neither fires again
}

TEST(ShortcutPoller, OutOfViewTheStopwatchEntriesAreNotAskedAndKeepTheirLatches) {
    Rig rig;
    rig.keys.ShortcutLatch[1] = true;  // fired, then the view changed while held
    rig.keys.ShortcutLatch[2] = true;
    rig.state.Tap(kF5);
    EXPECT_EQ(rig.Tick(), Log{});
    EXPECT_TRUE(rig.keys.ShortcutLatch[1]);
    EXPECT_TRUE(rig.keys.ShortcutLatch[2]);
    // Before the flush, only the mode and options keys were asked.
    const std::vector<std::int32_t> asked(rig.state.queries.begin(), rig.state.queries.end() - kPollFlush);
    EXPECT_EQ(asked, std::vector<std::int32_t>({kF2, kF9}));
}

// The lap and timer entries are asked in every view, last, and never while they are not set.
TEST(ShortcutPoller, TheLapAndTimerEntriesFireInEveryViewAfterTheOthers) {
    for (const char* layout : {"0", "1"}) {
        SCOPED_TRACE(layout);
        Rig rig;
        rig.s.LayoutMode = layout;
        for (std::int32_t code : {kF5, kF9, kVkControl, kF6, kVkShift, kF11}) rig.state.Hold(code);
        const Log before = rig.Tick();
        EXPECT_EQ(std::count(before.begin(), before.end(), "lap"), 0);
        EXPECT_EQ(std::count(before.begin(), before.end(), "timer"), 0);
        EXPECT_EQ(std::count(rig.state.queries.begin(), rig.state.queries.end(), kF6), 0);
        EXPECT_EQ(std::count(rig.state.queries.begin(), rig.state.queries.end(), kF11), 0);

        SetShortcut(4, 100, kF6, rig.s, rig.keys);  // Shift+F6
        SetShortcut(5, 0, kF11, rig.s, rig.keys);
        rig.keys.ShortcutLatch = {};
        Log expected = std::string(layout) == "1" ? Log{"st", "opt"} : Log{"opt"};
        expected.push_back("lap");
        expected.push_back("timer");
        EXPECT_EQ(rig.Tick(), expected);
        EXPECT_EQ(rig.Tick(), Log{});  // still held: only once
    }
}

TEST(ShortcutPoller, EndsWithAFlushSoThatAnOldPressNeverFiresLater) {
    Rig rig;
    rig.s.LayoutMode = "1";
    rig.state.Tap(kF2);  // pressed and released before the tick: fires once
    EXPECT_EQ(rig.Tick(), Log({"mode"}));
    EXPECT_TRUE(rig.state.pressed.empty());
    EXPECT_EQ(rig.Tick(), Log{});
}

// The flush asks the keys the poll reads and no others, and none twice: a key
// asked in the tick has had its press forgotten already. Another program's keys
// keep their pressed-since state, and nothing set means nothing asked.
TEST(ShortcutPoller, FlushesOnlyTheKeysItReadsAndOnlyOnce) {
    Rig rig;  // the stopwatch is out of view: F5 and F8 are not read, yet flushed
    rig.state.Tap(kF5);
    rig.state.Tap(kF6);  // no shortcut's key
    rig.state.Tap('A');
    rig.state.Tap(kVkShift);  // no entry uses Shift
    EXPECT_EQ(rig.Tick(), Log{});
    EXPECT_EQ(rig.state.queries, std::vector<std::int32_t>({kF2, kF9, kF5, kF8, kVkControl}));
    EXPECT_EQ(rig.state.pressed, std::set<std::int32_t>({kF6, 'A', kVkShift}));

    // In view, with Ctrl+F9 held: each key is asked once in the whole tick.
    rig.s.LayoutMode = "1";
    rig.state.queries.clear();
    rig.state.Hold(kVkControl);
    rig.state.Hold(kF9);
    EXPECT_EQ(rig.Tick(), Log({"opt"}));
    EXPECT_EQ(rig.state.queries, std::vector<std::int32_t>({kF2, kF5, kF8, kF9, kVkControl}));

    // An entry's key set twice is asked once.
    Rig twice;
    SetShortcut(2, 0, kF5, twice.s, twice.keys);
    twice.Tick();
    EXPECT_EQ(std::count(twice.state.queries.begin(), twice.state.queries.end(), kF5), 1);

    Rig none;
    for (int i = 0; i < kShortcutCount; ++i) SetShortcut(i, 0, 0, none.s, none.keys);
    none.Tick();
    EXPECT_TRUE(none.state.queries.empty());
}

TEST(ShortcutPoller, AHeldOptionsShortcutOpensTheDialogOnceUntilReleasedForATick) {
    Rig rig;
    rig.state.Hold(kVkControl);
    rig.state.Hold(kF9);
    EXPECT_EQ(rig.Tick(), Log({"opt"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Tick(), Log{});
    rig.state.Release(kVkControl);
    EXPECT_EQ(rig.Tick(), Log{});
    rig.state.Hold(kVkControl);
    EXPECT_EQ(rig.Tick(), Log({"opt"}));
}

TEST(ShortcutPoller, CtrlF5FiresBothAnF5AndACtrlF5Entry) {
    Rig rig;
    rig.s.LayoutMode = "2";  // the mode action leaves this layout alone
    SetShortcut(0, 0, kF5, rig.s, rig.keys);
    SetShortcut(1, 1, kF5, rig.s, rig.keys);
    rig.state.Hold(kVkControl);
    rig.state.Hold(kF5);
    EXPECT_EQ(rig.Tick(), Log({"mode", "st"}));
}

TEST(ShortcutPoller, UnsetShortcutsNeverFire) {
    Rig rig;
    rig.s.LayoutMode = "2";
    for (int i = 0; i < kShortcutCount; ++i) SetShortcut(i, 111, 0, rig.s, rig.keys);
    for (std::int32_t code = 1; code < 256; ++code) rig.state.Hold(code);  // 0 is no key
    EXPECT_EQ(rig.Tick(), Log{});
}

TEST(KeyCapture, ShowsTheHeldModifiersThenRecordsThemWithTheKey) {
    FakeKeys state;
    KeyCapture capture;
    capture.RefreshModifiers(state);
    EXPECT_EQ(capture.Caption(), "");
    state.Hold(kVkShift);
    capture.RefreshModifiers(state);
    EXPECT_EQ(capture.Caption(), "SHIFT + ");
    EXPECT_TRUE(capture.KeyDown(kVkShift) == false);  // the key-down of Shift itself
    EXPECT_TRUE(capture.KeyDown(65));
    EXPECT_EQ(capture.Caption(), "SHIFT + A");

    AppSettings s;
    ShortcutArrays keys;
    keys.ShortcutLatch[2] = true;
    capture.Finish(2, s, keys);
    EXPECT_EQ(s.Shortcut[2], "00100,00000000065");
    EXPECT_EQ(keys.ShortcutShift[2], 100);
    EXPECT_EQ(keys.ShortcutKeyCode[2], 65);
    EXPECT_TRUE(keys.ShortcutLatch[2]);  // not the dialog's to touch
}

TEST(KeyCapture, AllThreeModifiersInOrder) {
    FakeKeys state;
    for (std::int32_t code : {kVkControl, kVkMenu, kVkShift}) state.Hold(code);
    KeyCapture capture;
    capture.RefreshModifiers(state);
    EXPECT_EQ(capture.ModifierText, "SHIFT + ALT + CTRL + ");
    EXPECT_EQ(capture.Modifiers, 111);
}

TEST(KeyCapture, ModifiersAndInputModeKeysAreNotRecorded) {
    // Also what no keyboard gives: mouse buttons, no key, codes out of range (a posted key-down).
    for (std::int32_t code : {16, 17, 18, 25, 242, 243, 244, 248, 229, 231, 0, 1, 2, 4, 7, 255, 256, 300, -1, 99999}) {
        KeyCapture capture;
        EXPECT_FALSE(capture.KeyDown(code)) << code;
        EXPECT_FALSE(capture.Captured());
    }
    for (std::int32_t code : {13, 9, 121, 49, 0xF5, 0xF9, 3, 8, 254}) {
        KeyCapture capture;
        EXPECT_TRUE(capture.KeyDown(code)) << code;
    }
}

TEST(KeyCapture, ALaterKeyReplacesTheFirstWithTheModifiersOfTheFirst) {
    FakeKeys state;
    state.Hold(kVkShift);
    KeyCapture capture;
    capture.RefreshModifiers(state);
    EXPECT_TRUE(capture.KeyDown(kF5));
    state.Release(kVkShift);
    state.Hold(kVkControl);
    capture.RefreshModifiers(state);  // a tick already queued when the key came
    EXPECT_TRUE(capture.KeyDown(kF6));
    EXPECT_EQ(capture.Caption(), "SHIFT + F6");
    AppSettings s;
    ShortcutArrays keys;
    capture.Finish(0, s, keys);
    EXPECT_EQ(s.Shortcut[0], "00100,00000000117");
}

TEST(KeyCapture, EscapeCancelsAndIsNeverRecorded) {
    EXPECT_TRUE(CancelsKeyCapture(27));
    for (std::int32_t code : {0, 8, 13, 26, 28, 32, 65, 0x1B + 256}) EXPECT_FALSE(CancelsKeyCapture(code)) << code;

    // Neither alone nor after another key, nor with modifiers held.
    FakeKeys state;
    state.Hold(kVkShift);
    KeyCapture capture;
    capture.RefreshModifiers(state);
    EXPECT_FALSE(capture.KeyDown(27));
    EXPECT_FALSE(capture.Captured());
    EXPECT_TRUE(capture.KeyDown(kF5));
    EXPECT_FALSE(capture.KeyDown(27));
    EXPECT_EQ(capture.Caption(), "SHIFT + F5");
    EXPECT_EQ(capture.CapturedKeyCode, kF5);
}

TEST(TypesInOtherPrograms, ALetterOrDigitWithoutAModifier) {
    struct Case {
        std::int16_t shift;
        std::int32_t code;
        bool types;
    };
    const Case cases[] = {
        {0, 'A', true},        {0, 'Z', true},   {0, 'Q', true},  {0, '0', true},    {0, '9', true},
        {100, 'A', false},     {10, 'A', false}, {1, '5', false}, {111, 'Z', false}, {0, '@', false},
        {0, '[', false},       {0, '/', false},  {0, ':', false},  // the neighbours of the ranges
        {0, 0x70, false},                                          // F1
        {0, 0x60, false},                                          // Numpad0: not the main block
        {0, 0x20, false},                                          // Space
        {0, 0xBA, false},                                          // ":" on the Japanese keyboard
        {0, 'a', false},                                           // 97 is Numpad1's code, not a letter key
        {0, 0, false},                                             // not set
        {0, 'A' + 256, false}, {-1, 'A', false},                   // a hand-edited modifier code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypesInOtherPrograms(c.shift, c.code), c.types) << c.shift << " " << c.code;
    }
}

TEST(KeyCapture, AsksAboutABareLetterOrDigitOnlyOnceRecorded) {
    FakeKeys state;
    KeyCapture capture;
    capture.RefreshModifiers(state);
    EXPECT_FALSE(capture.AsksBeforeStoring());  // nothing recorded yet
    EXPECT_TRUE(capture.KeyDown('A'));
    EXPECT_TRUE(capture.AsksBeforeStoring());
    EXPECT_TRUE(capture.KeyDown(kF5));  // the later key decides
    EXPECT_FALSE(capture.AsksBeforeStoring());
    EXPECT_TRUE(capture.KeyDown('7'));
    EXPECT_TRUE(capture.AsksBeforeStoring());

    KeyCapture withCtrl;
    state.Hold(kVkControl);
    withCtrl.RefreshModifiers(state);
    EXPECT_TRUE(withCtrl.KeyDown('A'));
    EXPECT_FALSE(withCtrl.AsksBeforeStoring());
}

TEST(KeyCapture, RestartWaitsAgainAndTheNextKeyTakesTheModifiersSeenThen) {
    FakeKeys state;
    KeyCapture capture;
    capture.RefreshModifiers(state);
    ASSERT_TRUE(capture.KeyDown('A'));
    capture.Restart();
    EXPECT_FALSE(capture.Captured());
    EXPECT_FALSE(capture.AsksBeforeStoring());
    EXPECT_EQ(capture.Caption(), "");
    EXPECT_EQ(capture.CapturedKeyCode, 0);
    state.Hold(kVkShift);
    capture.RefreshModifiers(state);  // refreshed again after the restart
    EXPECT_EQ(capture.Caption(), "SHIFT + ");
    ASSERT_TRUE(capture.KeyDown('A'));
    EXPECT_FALSE(capture.AsksBeforeStoring());
    AppSettings s;
    ShortcutArrays keys;
    capture.Finish(1, s, keys);
    EXPECT_EQ(s.Shortcut[1], "00100,00000000065");
}

}  // namespace
}  // namespace quillet
