// The real program with its manifest and its own message loop: the keyboard on the
// clock, and a change of DPI told as Windows tells a per-monitor aware program.
#include <gtest/gtest.h>

#include <cmath>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

constexpr wchar_t kMenuClass[] = L"#32768";

// At 300, 200 on the 96-dpi screen (15 twips a pixel), the clock in front.
struct InFront : StartedClock {
    InFront() : StartedClock("[Window]\r\nDoubleRun=1\r\nSCREEN_X=4500\r\nSCREEN_Y=3000\r\n") {}
    bool Ready() { return app->WaitForWindow() && BringToFront(Window()); }
};

TEST(Keyboard, ArrowsMoveTheClockAndTheExitKeepsWhereTheyTookIt) {
    InFront clock;
    ASSERT_TRUE(clock.Ready());
    const RECT start = WindowRect(clock.Window());
    ASSERT_EQ(start.left, 300);
    TapKey(VK_LEFT);
    TapKey(VK_LEFT);
    {
        const HeldKey ctrl(VK_CONTROL);
        TapKey(VK_UP);
    }
    EXPECT_TRUE(WaitFor([&] { return WindowRect(clock.Window()).top == start.top - 10; }, 3000));
    const RECT moved = WindowRect(clock.Window());
    EXPECT_EQ(moved.left, start.left - 2);
    EXPECT_EQ(moved.right - moved.left, start.right - start.left);
    ASSERT_TRUE(clock.app->Close());
    const std::string profile = clock.folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_X"), std::to_string(moved.left * 15));
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_Y"), std::to_string(moved.top * 15));
}

TEST(Keyboard, ShiftF10OpensTheMenuAtTheClockNotAtThePointer) {
    InFront clock;
    ASSERT_TRUE(clock.Ready());
    SetCursorPos(5, 5);
    {
        const HeldKey shift(VK_SHIFT);
        TapKey(VK_F10);
    }
    ASSERT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), kMenuClass, nullptr) != nullptr; }, 3000));
    const RECT menu = WindowRect(ProcessWindow(clock.Pid(), kMenuClass, nullptr));
    POINT corner{0, 0};
    ClientToScreen(clock.Window(), &corner);
    EXPECT_EQ(menu.left, corner.x);
    EXPECT_EQ(menu.top, corner.y);
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), kMenuClass, nullptr) == nullptr; }, 3000));
    ASSERT_TRUE(clock.app->Close());
}

// Posted without the system's rectangle: the clock grows about its corner, its
// buttons with it, and the exit keeps its spot in the system's twips and its size
// in those of 144 dpi (10 a pixel).
TEST(PerMonitorDpi, TheClockFollowsAChangeTo144AndKeepsItsSizeInItsOwnTwips) {
    InFront clock;
    ASSERT_TRUE(clock.Ready());
    const RECT start = WindowRect(clock.Window());
    const RECT button = WindowRect(GetDlgItem(clock.Window(), ids::optionsButton));
    PostMessageW(clock.Window(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    ASSERT_TRUE(WaitFor(
        [&] {
            const RECT now = WindowRect(clock.Window());
            return now.right - now.left == std::lround((start.right - start.left) * 1.5);
        },
        3000));
    const RECT at144 = WindowRect(clock.Window());
    EXPECT_EQ(at144.left, start.left);
    EXPECT_EQ(at144.top, start.top);
    const RECT bigger = WindowRect(GetDlgItem(clock.Window(), ids::optionsButton));
    EXPECT_NEAR(bigger.bottom - bigger.top, (button.bottom - button.top) * 1.5, 1.0);
    ASSERT_TRUE(clock.app->Close());
    const std::string profile = clock.folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_X"), std::to_string(at144.left * 15));
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_W"), std::to_string((at144.right - at144.left) * 10));
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_H"), std::to_string((at144.bottom - at144.top) * 10));
}

}  // namespace
}  // namespace quillet::e2e
