// The main window in this process, asked to come forward as a refused second start asks it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "win32/window/RunningCopy.h"
#include "win32/keys/Win32KeyStates.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/UserActions.h"
#include "win32/window/WorkArea.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

using test::MainWindowRig;

RECT RectOf(HWND w) {
    RECT rc{};
    GetWindowRect(w, &rc);
    return rc;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Posted, as the other process posts it, and handled by this thread's loop.
void AskForward(HWND window) {
    ASSERT_NE(BringForwardMessage(), 0u);
    PostMessageW(window, BringForwardMessage(), 0, 0);
    for (int i = 0; i < 10; ++i) {
        MainWindowRig::Pump();
        Sleep(20);
    }
}

// Another window in front, so that coming forward is a change.
class OtherWindow : public test::OtherWindow {
public:
    OtherWindow() { MainWindowRig::Pump(); }
};

struct ForwardCase {
    const char* name;
    const char* profile;
    std::function<void(HWND)> before;  // puts the window out of the user's reach
    bool moved;                        // it had to come back onto the screen
};

TEST(MainWindowBringForward, ComesBackRestoredOnTheScreenAndInFront) {
    const auto offScreen = [](HWND w) {
        SetWindowPos(w, nullptr, -5000, -4000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const ForwardCase cases[] = {
        {"minimised", "[Window]\r\nDoubleRun=1\r\n", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }, false},
        {"behind another window", "[Window]\r\nDoubleRun=1\r\n", [](HWND) {}, false},
        {"off the screen", "[Window]\r\nDoubleRun=1\r\n", offScreen, true},
        {"half past the right edge", "[Window]\r\nDoubleRun=1\r\n",
         [](HWND w) {
             const RECT rc = RectOf(w);
             SetWindowPos(w, nullptr, GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left) / 2, rc.top, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         },
         true},
        {"hidden", "[Window]\r\nDoubleRun=1\r\n", [](HWND w) { ShowWindow(w, SW_HIDE); }, false},
        {"frameless, topmost, off the screen and minimised", "[Window]\r\nDoubleRun=1\r\nWindowWaku=1\r\nFore=1\r\n",
         [offScreen](HWND w) {
             offScreen(w);
             ShowWindow(w, SW_MINIMIZE);
         },
         true},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Win32KeyStates keys;
        MainWindowRig rig;
        ASSERT_TRUE(rig.Open(c.profile, keys));
        ASSERT_TRUE(rig.Main().Started());
        for (int i = 0; i < 5; ++i) {  // the frame bookkeeping settles
            MainWindowRig::Pump();
            Sleep(20);
        }
        const HWND w = rig.Window();
        const RECT placed = RectOf(w);
        const LONG_PTR exStyle = GetWindowLongPtrW(w, GWL_EXSTYLE);
        OtherWindow other;
        c.before(w);
        MainWindowRig::Pump();
        ASSERT_NE(GetForegroundWindow(), w);

        AskForward(w);
        EXPECT_FALSE(IsIconic(w));
        EXPECT_TRUE(IsWindowVisible(w));
        EXPECT_EQ(GetForegroundWindow(), w);
        EXPECT_EQ(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, exStyle & WS_EX_TOPMOST);
        const RECT after = RectOf(w);
        const PixelRect now{after.left, after.top, after.right, after.bottom};
        EXPECT_TRUE(WhollyInside(now, WorkAreaNearest(now)))
            << after.left << ',' << after.top << ',' << after.right << ',' << after.bottom;
        // The size the window had; its place too unless it had to come back.
        EXPECT_EQ(after.right - after.left, placed.right - placed.left);
        EXPECT_EQ(after.bottom - after.top, placed.bottom - placed.top);
        if (!c.moved) {
            EXPECT_TRUE(SameRect(after, placed));
        }
    }
}

TEST(MainWindowBringForward, AnOpenDialogComesForwardOverTheWindow) {
    Win32KeyStates keys;
    MainWindowRig rig;
    ASSERT_TRUE(rig.Open("[Window]\r\nDoubleRun=1\r\n", keys));
    const HWND w = rig.Window();
    // A modal popup of the window's own, as its dialogs are: owned, the window disabled.
    const HWND popup = CreateWindowExW(0, L"Static", L"dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200, 100, w,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(popup, nullptr);
    SetActiveWindow(popup);
    EnableWindow(w, FALSE);
    {
        OtherWindow other;
        ShowWindow(w, SW_MINIMIZE);
        ASSERT_NE(GetForegroundWindow(), popup);
        AskForward(w);
        EXPECT_FALSE(IsIconic(w));
        EXPECT_EQ(GetForegroundWindow(), popup);
    }
    EnableWindow(w, TRUE);
    DestroyWindow(popup);
}

// The lap list is owned by the window too, but is no dialog: the window itself comes forward.
TEST(MainWindowBringForward, TheWindowItselfComesForwardWithTheLapListOpen) {
    Win32KeyStates keys;
    MainWindowRig rig;
    ASSERT_TRUE(rig.Open("[Window]\r\nDoubleRun=1\r\n[LapList]\r\nShow=1\r\n", keys));
    MainWindowRig::Pump();
    const HWND list = rig.Main().LapListHandle();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(GetWindow(list, GW_OWNER), rig.Window());
    OtherWindow other;
    SetForegroundWindow(list);
    MainWindowRig::Pump();
    SetForegroundWindow(other.Window());
    MainWindowRig::Pump();
    AskForward(rig.Window());
    EXPECT_EQ(GetForegroundWindow(), rig.Window());
    EXPECT_TRUE(IsWindowVisible(list));
}

TEST(MainWindowBringForward, ACopyThatWasRefusedItselfStaysAsItIs) {
    Win32KeyStates keys;
    MainWindowRig running;
    ASSERT_TRUE(running.Open("[Window]\r\nDoubleRun=0\r\n", keys));
    ASSERT_TRUE(running.Main().Started());
    MainWindowRig refused;  // the same program already runs in this session
    ASSERT_TRUE(refused.Open("[Window]\r\nDoubleRun=0\r\n", keys));
    ASSERT_FALSE(refused.Main().Started());
    ShowWindow(refused.Window(), SW_MINIMIZE);
    const HWND front = GetForegroundWindow();
    AskForward(refused.Window());
    EXPECT_TRUE(IsIconic(refused.Window()));
    EXPECT_EQ(GetForegroundWindow(), front);
}

}  // namespace
}  // namespace quillet
