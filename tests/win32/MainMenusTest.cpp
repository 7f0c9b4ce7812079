// The main window's two menus on a plain test window, with fake commands.
#include "win32/menu/MainMenus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "tests/support/MenuTestWindow.h"
#include "tests/support/TempFolder.h"

namespace quillet {
namespace {

using test::MenuTestWindow;

// Each override appends one name to calls and, apart from ToggleFrameless, does nothing more.
// Tests compare the whole vector, so an extra call fails them just as a missing one does.
class FakeCommands final : public MainMenuCommands {
public:
    explicit FakeCommands(AppSettings& s) : s_(s) {}
    void CloseMainWindow() override { calls.push_back("Close"); }
    void OnOptions() override { calls.push_back("OnOptions"); }
    void ToggleTopmost() override { calls.push_back("ToggleTopmost"); }
    void ToggleButtonsHidden() override { calls.push_back("ToggleButtonsHidden"); }
    // Flips the shared setting as well as recording the call: "1" becomes "0", and any other value
    // becomes "1".
    void ToggleFrameless() override {
        calls.push_back("ToggleFrameless");
        s_.Frameless = s_.Frameless == "1" ? "0" : "1";
    }
    void ToggleSeeThrough() override { calls.push_back("ToggleSeeThrough"); }
    void RecordEdit() override { calls.push_back("RecordEdit"); }
    void OnLap() override { calls.push_back("OnLap"); }
    void ShowLapList() override { calls.push_back("ShowLapList"); }
    void ShowTimer() override { calls.push_back("ShowTimer"); }
    void ShowAlarms() override { calls.push_back("ShowAlarms"); }
    void ShowCalendar() override { calls.push_back("ShowCalendar"); }
    void OnStartStop() override { calls.push_back("OnStartStop"); }
    void OnReset() override { calls.push_back("OnReset"); }
    void OnMode() override { calls.push_back("OnMode"); }
    void RecordFramedPlace() override { calls.push_back("RecordFramedPlace"); }
    void ExitSave() override { calls.push_back("ExitSave"); }

    std::vector<std::string> calls;

private:
    // A reference, so the settings object must outlive this one. The fixture ensures that by
    // declaring settings_ before commands_.
    AppSettings& s_;
};

// Looks an item up by zero-based position. The buffer starts zeroed, so an item without text gives
// an empty string.
std::string TextAt(HMENU menu, int position) {
    wchar_t buffer[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), buffer, 256, MF_BYPOSITION);
    return WideToUtf8(buffer);
}

// Looks an item up by command id. For an id the menu lacks, GetMenuState returns all bits set and
// this would answer true, so ask only about items that exist.
bool Checked(HMENU menu, std::int32_t key) {
    return (GetMenuState(menu, static_cast<UINT>(key), MF_BYCOMMAND) & MF_CHECKED) != 0;
}
bool Grayed(HMENU menu, std::int32_t key) {
    return (GetMenuState(menu, static_cast<UINT>(key), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

class MainMenusTest : public ::testing::Test {
protected:
    // Starts from a stopped stopwatch with the toggles off. These three last values match the
    // first row of the graying test, where record edit is enabled and lap is grayed.
    MainMenusTest() {
        settings_.Topmost = "0";
        settings_.HideButtons = "0";
        settings_.Frameless = "0";
        settings_.SeeThrough = "0";
        settings_.CaptionItem = "プログラム名";
        settings_.LayoutMode = "1";
        settings_.StopwatchOn = "0";
    }
    // Kept out of the constructor so that a test can change settings_ or inspect the untouched
    // window before the menus are built.
    void Make() {
        menus_ = std::make_unique<MainMenus>(window_.get(), settings_, WideToUtf8(folder_.Path()), commands_);
    }
    HMENU RightClickMenu() const { return menus_->RightClickMenu().Handle(); }
    // PostMessageW only queues the message, so the queue has to be pumped before a test can check
    // what the message caused.
    void Post(UINT msg, WPARAM wp) {
        PostMessageW(window_.get(), msg, wp, 0);
        MenuTestWindow::Pump();
    }

    // The order of these members matters: commands_ binds to settings_, and menus_ comes last so
    // that it is destroyed first, while the window, settings and commands it was given still
    // exist.
    MenuTestWindow window_;
    test::TempFolder folder_{L"quillet-menus-"};  // no Readme.txt in it
    AppSettings settings_;
    FakeCommands commands_{settings_};
    std::unique_ptr<MainMenus> menus_;
};

TEST_F(MainMenusTest, TheSystemMenuLosesMinimizeAndEndsWithTheRightClickMenu) {
    const HMENU before = GetSystemMenu(window_.get(), FALSE);
    // Minimize must be there at the start, or finding it absent after Make() would prove nothing.
    // GetMenuState returns -1 for an item that does not exist.
    ASSERT_NE(GetMenuState(before, SC_MINIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    Make();
    const HMENU sys = GetSystemMenu(window_.get(), FALSE);
    EXPECT_EQ(GetMenuState(sys, SC_MINIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    // Positions count from zero, so a menu of 7 items has its last at 6.
    const int last = GetMenuItemCount(sys) - 1;
    EXPECT_EQ(TextAt(sys, last), "右クリックメニュー");
    // Compares handles: the submenu is the right-click menu itself, not a copy, so marks and
    // graying set on one show in both places.
    EXPECT_EQ(GetSubMenu(sys, last), RightClickMenu());
    // GetSubMenu returns null for an item that opens no submenu, so without this check two nulls
    // would satisfy the comparison above.
    ASSERT_NE(RightClickMenu(), nullptr);
}

TEST_F(MainMenusTest, TheRightClickMenuHasItsEighteenItems) {
    Make();
    struct Item {
        std::int32_t key;
        const char* text;
        bool separator;
    };
    const Item items[] = {
        {kKeyClose, "終了", false},
        {kKeyOptions, "オプション", false},
        {kKeyLineAfterOptions, "", true},
        {kKeyTopmost, "常に手前", false},
        {kKeyHideButtons, "ボタン非表示", false},
        {kKeyFrameless, "画面枠非表示", false},
        {kKeySeeThrough, "背景を透明にする(Win2000,XP専用)", false},
        {kKeyRecordEdit, "レコード編集", false},
        {kKeyLap, "ラップ", false},
        {kKeyLapList, "ラップ一覧...", false},
        {kKeyTimer, "タイマー...", false},
        {kKeyAlarms, "アラーム...", false},
        {kKeyCalendar, "カレンダー...", false},
        {kKeyStartStop, "スタート", false},
        {kKeyReset, "リセット", false},
        {kKeyModeChange, "表示切替", false},
        {kKeyLineBeforeHelp, "", true},
        {kKeyHelp, "ヘルプ", false},
    };
    // An assertion rather than an expectation, so the loop below doesn't run against a menu of
    // another length.
    ASSERT_EQ(GetMenuItemCount(RightClickMenu()), 18);
    for (int i = 0; i < 18; ++i) {
        // Separators carry keys of their own, so the id is checked in all eighteen rows and the
        // text only in rows that have one.
        EXPECT_EQ(GetMenuItemID(RightClickMenu(), i), static_cast<UINT>(items[i].key)) << i;
        EXPECT_EQ((GetMenuState(RightClickMenu(), i, MF_BYPOSITION) & MF_SEPARATOR) != 0, items[i].separator) << i;
        if (!items[i].separator) {
            EXPECT_EQ(TextAt(RightClickMenu(), i), items[i].text) << i;
        }
    }
}

TEST_F(MainMenusTest, EachKeyRunsItsCommandFromEitherMenu) {
    Make();
    // An empty calls list means that the key must run nothing, as for the separators, the item
    // that holds the submenu and an unused number.
    struct Case {
        WPARAM key;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {kKeyClose, {"Close"}},
        {kKeyOptions, {"OnOptions"}},
        {kKeyLineAfterOptions, {}},
        {kKeyTopmost, {"ToggleTopmost"}},
        {kKeyHideButtons, {"ToggleButtonsHidden"}},
        {kKeySeeThrough, {"ToggleSeeThrough"}},
        {kKeyRecordEdit, {"RecordEdit"}},
        {kKeyLap, {"OnLap"}},
        {kKeyLapList, {"ShowLapList"}},
        {kKeyTimer, {"ShowTimer"}},
        {kKeyAlarms, {"ShowAlarms"}},
        {kKeyCalendar, {"ShowCalendar"}},
        {kKeyStartStop, {"OnStartStop"}},
        {kKeyReset, {"OnReset"}},
        {kKeyModeChange, {"OnMode"}},
        {kKeyLineBeforeHelp, {}},
        {kKeyRightClickMenu, {}},
        {kKeyAlarms + 1, {}},  // no item has it
    };
    // A pick from the window's system menu arrives as WM_SYSCOMMAND and one from a popup menu as
    // WM_COMMAND. The same keys must work through both, which makes 18 cases times 2 messages.
    for (UINT msg : {static_cast<UINT>(WM_COMMAND), static_cast<UINT>(WM_SYSCOMMAND)}) {
        for (const Case& c : cases) {
            // Both records are cleared before each post, so the expectations below concern that
            // one message alone.
            commands_.calls.clear();
            window_.Forget();
            Post(msg, c.key);
            EXPECT_EQ(commands_.calls, c.calls) << msg << " " << c.key;
            EXPECT_EQ(window_.CountOf(msg), 1) << "never claimed: " << msg << " " << c.key;
        }
    }
}

TEST_F(MainMenusTest, CloseFromTheSystemMenuSavesBeforeTheCloseRequest) {
    Make();
    // Sent rather than posted, so the handling has finished by the time the next line looks at the
    // calls.
    SendMessageW(window_.get(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // The exact match also shows that SC_CLOSE doesn't go through CloseMainWindow, which would
    // have added "Close".
    EXPECT_EQ(commands_.calls, (std::vector<std::string>{"ExitSave"}));
    EXPECT_EQ(window_.CountOf(WM_CLOSE), 1);  // the default processing asks to close as usual
    // The same number as a menu command is nothing.
    commands_.calls.clear();
    Post(WM_COMMAND, SC_CLOSE);
    EXPECT_TRUE(commands_.calls.empty());
}

TEST_F(MainMenusTest, CheckMarksFollowTheSettingsWhenTheRightClickMenuOpens) {
    settings_.Topmost = "1";
    Make();
    EXPECT_TRUE(Checked(RightClickMenu(), kKeyTopmost));  // already when built
    EXPECT_FALSE(Checked(RightClickMenu(), kKeyHideButtons));

    // Changing the settings doesn't touch the menu by itself; the marks stay as built until the
    // right-click menu is about to open.
    settings_.Topmost = "0";
    settings_.HideButtons = "1";
    settings_.Frameless = "1";
    settings_.SeeThrough = "2";
    // The system menu opening saves the frame size but leaves the marks alone.
    SendMessageW(window_.get(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(window_.get(), FALSE)), 0);
    EXPECT_EQ(commands_.calls, (std::vector<std::string>{"RecordFramedPlace"}));
    // Topmost is "0" by now, so a mark that is still set shows that no refresh took place.
    EXPECT_TRUE(Checked(RightClickMenu(), kKeyTopmost));

    commands_.calls.clear();
    // The WPARAM of WM_INITMENUPOPUP is the handle of the menu about to open, and it is the only
    // difference from the earlier send. This time the marks are brought up to date.
    SendMessageW(window_.get(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(RightClickMenu()), 0);
    EXPECT_EQ(commands_.calls, (std::vector<std::string>{"RecordFramedPlace"}));
    EXPECT_FALSE(Checked(RightClickMenu(), kKeyTopmost));
    EXPECT_TRUE(Checked(RightClickMenu(), kKeyHideButtons));
    EXPECT_TRUE(Checked(RightClickMenu(), kKeyFrameless));
    EXPECT_FALSE(Checked(RightClickMenu(), kKeySeeThrough));  // "2" keys no background: the mark says so
}

TEST_F(MainMenusTest, RecordEditAndLapAreGrayedAsTheStopwatchAsks) {
    Make();
    struct Case {
        const char* title;
        const char* layoutMode;
        const char* stopwatchOn;
        bool grayed;
        bool lapGrayed;
    };
    // Lap is grayed whenever the stopwatch is off. Record edit is enabled only with the stopwatch
    // off and either layout mode "1" or the title "ストップウォッチ": row 3 has neither and is grayed,
    // while row 5 has the title and is enabled.
    const Case cases[] = {
        {"プログラム名", "1", "0", false, true},     {"プログラム名", "1", "1", true, false},
        {"プログラム名", "0", "0", true, true},      {"プログラム名", "0", "1", true, false},
        {"ストップウォッチ", "0", "0", false, true}, {"ストップウォッチ", "0", "1", true, false},
        {"プログラム名", "1", "0", false, true},  // back to enabled after grayed
    };
    // One menu serves all the rows, so items must be able to leave the grayed state as well as
    // enter it.
    for (const Case& c : cases) {
        settings_.CaptionItem = c.title;
        settings_.LayoutMode = c.layoutMode;
        settings_.StopwatchOn = c.stopwatchOn;
        SendMessageW(window_.get(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(RightClickMenu()), 0);
        EXPECT_EQ(Grayed(RightClickMenu(), kKeyRecordEdit), c.grayed)
            << c.title << " " << c.layoutMode << " " << c.stopwatchOn;
        EXPECT_EQ(Grayed(RightClickMenu(), kKeyLap), c.lapGrayed)
            << c.title << " " << c.layoutMode << " " << c.stopwatchOn;
        // The buttons' commands follow the same states; the start item says what it will do.
        EXPECT_EQ(Grayed(RightClickMenu(), kKeyReset), MenuStates(settings_).reset != 0)
            << c.title << " " << c.layoutMode;
        EXPECT_EQ(Grayed(RightClickMenu(), kKeyStartStop), MenuStates(settings_).startStop != 0)
            << c.title << " " << c.layoutMode;
        // Position 13, counted from zero, is the kKeyStartStop row of the eighteen items. Its text
        // changes between "スタート" and "ストップ" with the stopwatch.
        EXPECT_EQ(TextAt(RightClickMenu(), 13), std::string(c.stopwatchOn[0] == '1' ? "ストップ" : "スタート"));
    }
}

TEST_F(MainMenusTest, TheRightPressOpensTheRightClickMenuWithFreshMarks) {
    window_.ShowInFront();
    Make();
    // Set after Make(), so the mark checked at the end can only come from a refresh on opening.
    settings_.Topmost = "1";
    // Has to exist before the menu opens, because the next call doesn't return until the menu has
    // closed.
    test::OpenMenuWatch watch;
    EXPECT_TRUE(menus_->ShowRightClickMenuAtPointer());
    EXPECT_TRUE(watch.Found());
    EXPECT_EQ(commands_.calls, (std::vector<std::string>{"RecordFramedPlace"}));
    EXPECT_TRUE(Checked(RightClickMenu(), kKeyTopmost));
}

// Finds the help error box from a timer inside its modal loop, reads it and closes it;
// whatever else turns up is closed too, so the test never waits on a box.
struct BoxWatch {
    // Static because a timer callback gets no pointer to user data. The test resets seen and ticks
    // before it starts the timer.
    static inline bool seen = false;
    static inline std::string text;
    static inline int ticks = 0;
    // Returning TRUE keeps the enumeration going, so each window of the thread gets the close
    // request.
    static BOOL CALLBACK CloseAny(HWND hwnd, LPARAM) {
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ++ticks;
        // #32770 is the window class of dialogs, message boxes included. The title must match too,
        // so another box isn't taken for this one.
        if (HWND box = FindWindowW(L"#32770", L"ファイルエラー")) {
            wchar_t buffer[512] = {};
            GetDlgItemTextW(box, 0xFFFF, buffer, 512);  // a message box's text
            text = WideToUtf8(buffer);
            seen = true;
            // Posted, so this callback returns first and the box's own loop then handles OK as if
            // it had been pressed.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        } else if (ticks > 50) {
            // Reached from tick 51 on, about five seconds at 100 ms a tick, when the expected box
            // hasn't been found.
            EnumThreadWindows(GetCurrentThreadId(), &CloseAny, 0);
        }
    }
};

TEST_F(MainMenusTest, HelpWithoutTheFileShowsTheErrorBox) {
    Make();
    BoxWatch::seen = false;
    BoxWatch::ticks = 0;
    // Without a window the id passed in is ignored, so the returned one must be kept for
    // KillTimer. The message box's own loop dispatches the ticks.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &BoxWatch::Tick);
    // Blocks until the box is closed, so the timer has to be running already.
    SendMessageW(window_.get(), WM_COMMAND, kKeyHelp, 0);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(BoxWatch::seen);
    EXPECT_EQ(
        BoxWatch::text,
        "ヘルプファイルを読み込めませんでした。\r\nReadme.txtファイルをプログラムと同じフォルダに入れてください。");
    EXPECT_TRUE(commands_.calls.empty());
    EXPECT_EQ(window_.CountOf(WM_CLOSE), 0);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// For looking at the menus (tools/menu-screenshots): each holds a menu open for
// QUILLET_SHOT_MS milliseconds. Disabled in ordinary runs.
struct HeldMenu {
    // Counts 100 for each tick instead of reading a clock, so it relies on the timers being set to
    // 100 ms.
    static inline int elapsed = 0;
    static inline int holdMs = 0;
    static inline bool wasOpen = false;
    // SetUp doesn't reset this, so each test sets it before starting its timer.
    static inline bool openSubmenu = false;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        elapsed += 100;
        const HWND menuWindow = FindWindowW(L"#32768", nullptr);
        // #32768 is the window class of menus. The flag stays true once set, so it can be checked
        // after the menu has gone.
        if (menuWindow && IsWindowVisible(menuWindow)) wasOpen = true;
        // True on the third tick only, so the keys are sent once and after the menu has had time
        // to appear. The hold must be longer than 300 for the submenu to be seen.
        if (openSubmenu && elapsed == 300) {
            // Up to the last item, then open it: the right-click menu as a submenu.
            for (WORD key : {VK_UP, VK_RIGHT}) {
                // Press and release go out in one SendInput call, so no other input can fall
                // between them.
                INPUT in[2] = {};
                in[0].type = in[1].type = INPUT_KEYBOARD;
                in[0].ki.wVk = in[1].ki.wVk = key;
                in[1].ki.dwFlags = KEYEVENTF_KEYUP;
                SendInput(2, in, sizeof(INPUT));
            }
        }
        // Ends the menu's modal loop, which lets the blocked call in the test return. With a hold
        // of 1000 this happens on the tenth tick.
        if (elapsed >= holdMs) EndMenu();
    }
};

// GoogleTest skips suites whose name starts with DISABLED_ unless it is told to run disabled tests
// too.
class DISABLED_MainMenusShot : public MainMenusTest {
protected:
    void SetUp() override {
        const char* ms = std::getenv("QUILLET_SHOT_MS");
        // Without the variable the hold is one second. Text that isn't a number gives 0, which
        // closes the menu on the first tick.
        HeldMenu::holdMs = ms ? std::atoi(ms) : 1000;
        HeldMenu::elapsed = 0;
        HeldMenu::wasOpen = false;
        settings_.Topmost = "1";
        settings_.SeeThrough = "1";
        settings_.StopwatchOn = "1";  // "レコード編集" grayed
        SetWindowPos(window_.get(), nullptr, 40, 40, 360, 120, SWP_NOZORDER);
        window_.ShowInFront();
        // Comes after the settings above, so the menus are built from them.
        Make();
    }
};

TEST_F(DISABLED_MainMenusShot, RightClickMenu) {
    // Inside the test window, which covers 40,40 to 400,160, and the menu opens at the pointer.
    SetCursorPos(120, 100);
    HeldMenu::openSubmenu = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &HeldMenu::Tick);
    EXPECT_TRUE(menus_->ShowRightClickMenuAtPointer());
    KillTimer(nullptr, timer);
    EXPECT_TRUE(HeldMenu::wasOpen);
}

TEST_F(DISABLED_MainMenusShot, SystemMenu) {
    HeldMenu::openSubmenu = true;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &HeldMenu::Tick);
    // Doesn't return until the menu closes, so the held time passes inside this call and the timer
    // must be set first.
    SendMessageW(window_.get(), WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);  // Alt+Space
    KillTimer(nullptr, timer);
    EXPECT_TRUE(HeldMenu::wasOpen);
}

}  // namespace
}  // namespace quillet
