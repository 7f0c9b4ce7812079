/*
 * Feeds settings records and window shapes to the menu's rule functions and compares what comes
 * back, without opening a window. Where the same decision is also made elsewhere, the expected
 * value is taken from there: check marks are held against AppearanceFrom, and the stopwatch
 * commands against the button functions run on copies of the record. That way a menu state that
 * drifts from the behaviour behind it fails here. In the integer states, 0 means enabled for a
 * command but unchecked for a check mark.
 */
#include "core/menu/MenuRules.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include "core/clock/Stopwatch.h"
#include "core/layout/Appearance.h"
#include "core/layout/Placement.h"

namespace quillet {
namespace {

// What each item the user sees in the right-click menu runs, top to bottom;
// separators and the system's own commands run nothing of ours.
TEST(MenuRules, EachItemTheUserSeesRunsItsCommand) {
    struct Case {
        const char* caption;
        MenuCommand command;
    };
    const Case shown[] = {
        {"終了", MenuCommand::Close},
        {"オプション", MenuCommand::Options},
        {"", MenuCommand::None},
        {"常に手前", MenuCommand::ToggleTopmost},
        {"ボタン非表示", MenuCommand::ToggleButtonsHidden},
        {"画面枠非表示", MenuCommand::ToggleFrameless},
        {"背景を透明にする(Win2000,XP専用)", MenuCommand::ToggleSeeThrough},
        {"レコード編集", MenuCommand::RecordEdit},
        {"ラップ", MenuCommand::Lap},
        {"ラップ一覧...", MenuCommand::LapList},
        {"タイマー...", MenuCommand::Timer},
        {"アラーム...", MenuCommand::Alarms},
        {"カレンダー...", MenuCommand::Calendar},
        {"スタート", MenuCommand::StartStop},
        {"リセット", MenuCommand::Reset},
        {"表示切替", MenuCommand::ModeChange},
        {"", MenuCommand::None},
        {"ヘルプ", MenuCommand::Help},
    };
    // Fatal on purpose: the loop below indexes shown by the size of kRightClickItems, so with a
    // longer menu it would read past the end of the table.
    ASSERT_EQ(std::size(shown), kRightClickItems.size());
    for (std::size_t i = 0; i < kRightClickItems.size(); ++i) {
        EXPECT_EQ(kRightClickItems[i].caption, shown[i].caption) << i;
        EXPECT_EQ(CommandOfKey(kRightClickItems[i].key), shown[i].command) << shown[i].caption;
    }
    EXPECT_EQ(kSystemMenuItem.caption, "右クリックメニュー");
    EXPECT_EQ(CommandOfKey(kSystemMenuItem.key), MenuCommand::None);  // it only opens the menu
    // The system's own close and minimize codes must give None, even though the menu has a Close
    // command of its own.
    for (std::int32_t other : {0, kScClose, kScMinimize, 0xF093, -4000, 0x10000 + kKeyClose}) {
        EXPECT_EQ(CommandOfKey(other), MenuCommand::None) << other;  // 0x10000 + a key: the low word alone is not it
    }
}

// The third argument lands in Frameless, so "1" there means no frame, whatever the parameter's
// name suggests. LayoutMode is fixed at "1", which counts as having the stopwatch in view; tests
// that care about the layout overwrite it afterwards.
AppSettings Record(const char* topmost, const char* hideButtons, const char* framedPlace, const char* transparent) {
    return test::SettingsWith({{&AppSettings::Topmost, topmost},
                               {&AppSettings::HideButtons, hideButtons},
                               {&AppSettings::Frameless, framedPlace},
                               {&AppSettings::SeeThrough, transparent},
                               {&AppSettings::LayoutMode, "1"}});
}

// A check mark shows the state the window is in, whatever form the text has.
TEST(MenuRules, CheckMarksShowWhatTheWindowDoes) {
    struct Case {
        const char* text;
        bool on;
    };
    // The text is read as a number and the flag is on when that number is 1. So "1.0", "+1", " 1 "
    // and "1e0" are on, while "2", "-1" and "0.5" are numbers but off, and "True" and "" are off
    // as well.
    const Case cases[] = {{"0", false}, {"1", true},     {"1.0", true}, {"+1", true}, {" 1 ", true}, {"-1", false},
                          {"2", false}, {"True", false}, {"x", false},  {"", false},  {"1e0", true}, {"0.5", false}};
    for (const Case& c : cases) {
        // The same text goes into all four flags, so one row covers four fields.
        const AppSettings s = Record(c.text, c.text, c.text, c.text);
        const RightClickStates states = MenuStates(s);
        const Appearance window = AppearanceFrom(s);
        // The table's own answer is checked for topmost alone; the other three flags are tied to
        // what the window does with the same text.
        EXPECT_EQ(states.topmost != 0, c.on) << '"' << c.text << '"';
        EXPECT_EQ(states.topmost != 0, window.topmost) << '"' << c.text << '"';
        EXPECT_EQ(states.hideButtons != 0, window.buttonsHidden) << '"' << c.text << '"';
        EXPECT_EQ(states.frameless != 0, window.frameless) << '"' << c.text << '"';
        EXPECT_EQ(states.seeThrough != 0, window.transparent) << '"' << c.text << '"';
    }
    // Alternating values catch two flags read from each other's field, which the loop above can't
    // notice because it gives all four the same text.
    const RightClickStates one = MenuStates(Record("0", "1", "0", "1"));
    EXPECT_EQ(one.topmost, 0);
    EXPECT_NE(one.hideButtons, 0);
    EXPECT_EQ(one.frameless, 0);
    EXPECT_NE(one.seeThrough, 0);
}

// The record editor needs a stopped stopwatch in view, a lap a running one anywhere.
TEST(MenuRules, RecordEditAndLapFollowTheStopwatch) {
    struct Case {
        const char* title;
        const char* layoutMode;
        const char* stopwatchOn;
        std::int32_t recordEdit;  // 0 enabled, 1 grayed
        std::int32_t lap;
    };
    // Record editing needs two things at once, a lap just one. With the program name as title,
    // layout "0" and the stopwatch stopped, nothing shows the stopwatch, so both are grayed (1,
    // 1). Start it and the lap alone becomes enabled (1, 0).
    const Case cases[] = {
        {"プログラム名", "0", "0", 1, 1},  // the clock alone in view
        {"プログラム名", "0", "1", 1, 0},
        {"ストップウォッチ", "0", "0", 0, 1},  // the stopwatch in the title bar
        {"ストップウォッチ", "0", "1", 1, 0},
        {"プログラム名", "1", "0", 0, 1},
        {"プログラム名", "1", "1", 1, 0},
        {"時計", "2", "0", 0, 1},
        {"時計", "3", "1", 1, 0},
        {"プログラム名", "x", "0", 0, 1},  // any layout but "0" shows it
        {"プログラム名", "1", "2", 0, 1},  // only "1" runs
    };
    for (const Case& c : cases) {
        // Record's "1" for LayoutMode is only a starting value here; the row's title, layout and
        // running flag replace what decides the two states.
        AppSettings s = Record("0", "0", "0", "0");
        s.CaptionItem = c.title;
        s.LayoutMode = c.layoutMode;
        s.StopwatchOn = c.stopwatchOn;
        EXPECT_EQ(MenuStates(s).recordEdit, c.recordEdit) << c.title << ' ' << c.layoutMode << ' ' << c.stopwatchOn;
        EXPECT_EQ(MenuStates(s).lap, c.lap) << c.title << ' ' << c.layoutMode << ' ' << c.stopwatchOn;
    }
}

// Without the buttons the menu stands in for them: each command is enabled
// exactly when its button's own rule would do something.
TEST(MenuRules, TheButtonsCommandsAreEnabledExactlyWhenTheButtonsWouldWork) {
    // Walks through all 3 x 5 x 3 x 2 = 90 combinations, including a layout and a running flag
    // outside the usual values, since the menu has to agree with the buttons for odd texts too.
    for (const char* title : {"プログラム名", "ストップウォッチ", "時刻"}) {
        for (const char* layoutMode : {"0", "1", "2", "3", "x"}) {
            for (const char* stopwatchOn : {"0", "1", "2"}) {
                for (const char* hideButtons : {"0", "1"}) {
                    AppSettings s = Record("0", hideButtons, "0", "0");
                    s.CaptionItem = title;
                    s.LayoutMode = layoutMode;
                    s.StopwatchOn = stopwatchOn;
                    s.StopwatchReading = "5000";
                    const RightClickStates states = MenuStates(s);
                    const std::string trace =
                        std::string(title) + " " + layoutMode + " " + stopwatchOn + " " + hideButtons;
                    // Each button function works on its own copy. Run on s itself, one could
                    // change the record that the next comparison starts from.
                    AppSettings st = s;
                    EXPECT_EQ(states.startStop == 0, OnStartStop(st, 1000) != StResult::Ignored) << trace;
                    AppSettings reset = s;
                    EXPECT_EQ(states.reset == 0, OnReset(reset)) << trace;
                    AppSettings mode = s;
                    OnMode(mode);
                    // OnMode is judged by its effect: the command counts as working when
                    // LayoutMode differs afterwards.
                    EXPECT_EQ(states.modeChange == 0, mode.LayoutMode != s.LayoutMode) << trace;
                    // The caption offers to stop only for "1"; "2" is not running, so it still
                    // reads スタート.
                    EXPECT_EQ(states.startStopCaption, std::string_view(*stopwatchOn == '1' ? "ストップ" : "スタート"))
                        << trace;
                }
            }
        }
    }
}

TEST(MenuRules, FrameBookkeepingStartsOnlyWhenHiddenAndSaved) {
    struct Case {
        const char* framedPlace;
        bool saved;
        bool start;
    };
    // Both conditions are needed: the frame is hidden and the save succeeded. "1.0" counts as
    // hidden because it equals 1 as a number, and "2" does not.
    const Case cases[] = {
        {"1", true, true},   {"1", false, false}, {"0", true, false},
        {"0", false, false}, {"1.0", true, true}, {"2", true, false},  // read as the window reads it
    };
    for (const Case& c : cases) {
        AppSettings s = Record("0", "0", c.framedPlace, "0");
        EXPECT_EQ(StartSizeReadAfterFrameToggle(s, c.saved), c.start) << c.framedPlace << ' ' << c.saved;
    }
}

TEST(MenuRules, ItemTextIsCaptionTabAccessCaption) {
    struct Case {
        const char* text;
        const char* before;
    };
    // The cut is at the first tab, so "a\tb\tc" gives "a" and a leading tab gives an empty
    // caption. Text without a tab comes back whole.
    const Case cases[] = {
        {"終了", "終了"}, {"開く\tCtrl+O", "開く"}, {"a\tb\tc", "a"}, {"\tx", ""}, {"x\t", "x"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BeforeTab(c.text), c.before) << c.text;
    EXPECT_EQ(JoinItemText("開く", "Ctrl+O"), "開く\tCtrl+O");
    // With no access caption the tab is left out too, so no stray tab ends the item.
    EXPECT_EQ(JoinItemText("開く", ""), "開く");
}

// The system menu the program opens itself: what a window of that shape can do.
TEST(MenuRules, SystemMenuStatesFollowTheWindowsShape) {
    struct Case {
        const char* name;
        WindowShape shape;
        bool restore, move, size, minimize, maximize;
    };
    // The first shape flag is minimised and the second maximised. Either one enables Restore and
    // disables Size; a maximised window also loses Move, while a minimised one keeps it.
    const Case cases[] = {
        // The frameless clock: it can be moved and closed, nothing else.
        {"frameless clock", {}, false, true, false, false, false},
        {"framed clock", {false, false, true, false, false}, false, true, true, false, false},
        {"a full window", {false, false, true, true, true}, false, true, true, true, true},
        {"maximised", {false, true, true, true, true}, true, false, false, true, false},
        {"minimised", {true, false, true, true, true}, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        const auto states = SystemMenuStates(c.shape);
        // A command missing from the states is reported as a failure of its own. Returning false
        // alone would let it pass as a disabled item.
        const auto enabled = [&](std::int32_t command) {
            for (const SystemMenuItemState& s : states)
                if (s.command == command) return s.enabled;
            ADD_FAILURE() << c.name << ": no state for " << command;
            return false;
        };
        EXPECT_EQ(enabled(kScRestore), c.restore) << c.name;
        EXPECT_EQ(enabled(kScMove), c.move) << c.name;
        EXPECT_EQ(enabled(kScSize), c.size) << c.name;
        EXPECT_EQ(enabled(kScMinimize), c.minimize) << c.name;
        EXPECT_EQ(enabled(kScMaximize), c.maximize) << c.name;
        // Close has no column in the table because it is expected to be enabled for each shape.
        EXPECT_TRUE(enabled(kScClose)) << c.name;
    }
}

}  // namespace
}  // namespace quillet
