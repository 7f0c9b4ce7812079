// The main window's shortcut tick with key states the test sets, in this process.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "tests/core/Fakes.h"
#include "tests/support/MainWindowRig.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

constexpr std::int32_t kF5 = VK_F5, kF6 = VK_F6;

// F6 switches the layout, F5 starts and stops; the clock shows, so F5 is out of view.
class MainWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            rig_.Open("[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=0\r\n"
                      "[ShortCut]\r\nModeChange=00000,00000000117\r\nStStart=00000,00000000116\r\n",
                      keys_));
    }
    void Tick() { SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0); }
    const AppSettings& Settings() { return rig_.Main().Settings(); }

    test::FakeKeys keys_;
    test::MainWindowRig rig_;
};

// The mode switch forgets every key pressed before it: an F5 pressed and let go
// while the clock showed does not start the stopwatch that the switch brings in
// within the same tick.
TEST_F(MainWindowKeys, TheModeSwitchForgetsEarlierPresses) {
    keys_.Tap(kF5);
    keys_.Hold(kF6);
    Tick();
    EXPECT_EQ(Settings().LayoutMode, "1");
    EXPECT_EQ(Settings().StopwatchOn, "0");

    // A press after the switch does count.
    keys_.Release(kF6);
    keys_.Hold(kF5);
    Tick();
    EXPECT_EQ(Settings().StopwatchOn, "1");
}

}  // namespace
}  // namespace quillet
