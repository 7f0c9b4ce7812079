// The calendar window on the real main window, in this process: opened from the
// menu on the clock's today, the line following the keyboard, the holidays asked
// for each month shown, and its place kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>

#include "core/menu/MenuRules.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/MainWindowRig.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"
#include "win32/window/CalendarWindowIds.h"

namespace quillet {
namespace {

namespace ids = CalendarWindowIds;

constexpr char kProfile[] = "[Window]\r\nDoubleRun=1\r\n";

class CalendarWindowTest : public ::testing::Test {
protected:
    void Open(const std::string& profile = kProfile) {
        MainWindow::Options options;
        options.wall = &wall_;
        ASSERT_TRUE(rig_.Open(profile, keys_, {}, options));
    }
    void OpenFromTheMenu() {
        Open();
        SendMessageW(rig_.Window(), WM_COMMAND, kKeyCalendar, 0);  // 「カレンダー...」
        ASSERT_NE(Calendar(), nullptr);
    }
    HWND Calendar() { return rig_.Main().CalendarHandle(); }
    HWND Month() { return GetDlgItem(Calendar(), ids::month); }
    std::string Line() { return GetText(GetDlgItem(Calendar(), ids::dayLine)); }
    void Press(WPARAM key) {
        SendMessageW(Month(), WM_KEYDOWN, key, 0);
        SendMessageW(Month(), WM_KEYUP, key, 0);
        test::MainWindowRig::Pump();
    }

    // The Saturday before 建国記念の日, which falls on a Sunday that year.
    test::FixedWallClock wall_{test::FixedWallClock::At(2024, 2, 10, 9, 30, 0)};
    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

TEST_F(CalendarWindowTest, OpensOnTheClocksTodayAndTheLineFollowsTheKeyboard) {
    OpenFromTheMenu();
    EXPECT_EQ(GetText(Calendar()), "カレンダー");
    SYSTEMTIME selected{}, today{};
    SendMessageW(Month(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&selected));
    SendMessageW(Month(), MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&today));
    EXPECT_EQ(selected.wYear * 10000 + selected.wMonth * 100 + selected.wDay, 20240210);
    EXPECT_EQ(today.wYear * 10000 + today.wMonth * 100 + today.wDay, 20240210);
    EXPECT_EQ(Line(), "2024年2月10日(土)");
    const struct {
        WPARAM key;
        const char* line;
    } steps[] = {
        {VK_RIGHT, "2024年2月11日(日) 建国記念の日"},
        {VK_RIGHT, "2024年2月12日(月) 振替休日"},
        {VK_DOWN, "2024年2月19日(月)"},
        {VK_UP, "2024年2月12日(月) 振替休日"},
        {VK_LEFT, "2024年2月11日(日) 建国記念の日"},
        {VK_NEXT, "2024年3月11日(月)"},
        {VK_END, "2024年3月31日(日)"},
        {VK_PRIOR, "2024年2月29日(木)"},
        {VK_HOME, "2024年2月1日(木)"},
    };
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Line(), step.line) << step.key;
    }
}

// What the month calendar is told for the months it shows: the holidays' days, in bold.
TEST_F(CalendarWindowTest, EachMonthShownGetsItsHolidaysInBold) {
    OpenFromTheMenu();
    MONTHDAYSTATE states[3] = {~0u, ~0u, ~0u};
    NMDAYSTATE ask{};
    ask.nmhdr.hwndFrom = Month();
    ask.nmhdr.idFrom = ids::month;
    ask.nmhdr.code = MCN_GETDAYSTATE;
    ask.stStart.wYear = 2024;
    ask.stStart.wMonth = 1;
    ask.stStart.wDay = 1;
    ask.cDayState = 3;
    ask.prgDayState = states;
    SendMessageW(Calendar(), WM_NOTIFY, ids::month, reinterpret_cast<LPARAM>(&ask));
    const auto day = [](int d) { return MONTHDAYSTATE{1} << (d - 1); };
    EXPECT_EQ(states[0], day(1) | day(8));              // 元日, 成人の日
    EXPECT_EQ(states[1], day(11) | day(12) | day(23));  // 建国記念の日, 振替休日, 天皇誕生日
    EXPECT_EQ(states[2], day(20));                      // 春分の日
}

// The month calendar gets the whole size it asks for, at any font the system gives it.
TEST_F(CalendarWindowTest, TheMonthCalendarIsNeverCut) {
    OpenFromTheMenu();
    RECT need{}, shown{};
    SendMessageW(Month(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need));
    GetClientRect(Month(), &shown);
    EXPECT_GE(shown.right, need.right - need.left);
    EXPECT_GE(shown.bottom, need.bottom - need.top);
}

TEST_F(CalendarWindowTest, EscClosesItAndItsPlaceIsKeptAcrossAStart) {
    OpenFromTheMenu();
    SetWindowPos(Calendar(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Calendar(), WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(test::MainWindowRig::PumpUntil([&] { return Calendar() == nullptr; }, 2000));
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    const std::string saved = rig_.SavedProfile();
    EXPECT_NE(saved.find("[Calendar]\r\nShow=0\r\nX="), std::string::npos) << saved;

    // Left open: it opens again at its corner.
    const std::string left = "[Window]\r\nDoubleRun=1\r\n[Calendar]\r\nShow=1\r\nX=600\r\nY=900\r\n";
    Open(left);
    ASSERT_TRUE(test::MainWindowRig::PumpUntil([&] { return Calendar() != nullptr; }, 2000));
    RECT rc{};
    GetWindowRect(Calendar(), &rc);
    const WindowDC screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    EXPECT_EQ(rc.left, MulDiv(600, dpi, 1440));
    EXPECT_EQ(rc.top, MulDiv(900, dpi, 1440));
    EXPECT_EQ(Line(), "2024年2月10日(土)");
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Two small windows opened one after the other take two sides of the clock.
TEST_F(CalendarWindowTest, ItOpensClearOfTheClockAndOfTheLapList) {
    Open();
    SetWindowPos(rig_.Window(), nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(rig_.Window(), WM_COMMAND, kKeyLapList, 0);
    SendMessageW(rig_.Window(), WM_COMMAND, kKeyCalendar, 0);
    ASSERT_NE(Calendar(), nullptr);
    const HWND list = rig_.Main().LapListHandle();
    ASSERT_NE(list, nullptr);
    RECT clock{}, lapList{}, calendar{}, both{};
    GetWindowRect(rig_.Window(), &clock);
    GetWindowRect(list, &lapList);
    GetWindowRect(Calendar(), &calendar);
    EXPECT_FALSE(IntersectRect(&both, &calendar, &clock));
    EXPECT_FALSE(IntersectRect(&both, &calendar, &lapList));
    EXPECT_FALSE(IntersectRect(&both, &lapList, &clock));
}

}  // namespace
}  // namespace quillet
