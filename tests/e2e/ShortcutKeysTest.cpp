// The real program's global shortcuts, pressed with SendInput while the test has the focus.
#include <gtest/gtest.h>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

// Down long enough for one poll (every 100 ms) to see it held, then up as long, so
// that a press after it is a new one.
void Press(WORD vk, DWORD heldMs = 250) {
    {
        const HeldKey key(vk);
        Sleep(heldMs);
    }
    Sleep(250);
}

std::string Profile(const char* mode, const char* title) {
    return std::string("[Window]\r\nDoubleRun=1\r\nTitle=") + title + "\r\n[Rayout]\r\nMode=" + mode +
           "\r\n[ShortCut]\r\nModeChange=00000,00000000117\r\nStStart=00000,00000000116\r\n";
}

TEST(ShortcutKeys, F5StartsAndStopsTheStopwatchInItsLayoutAndFiresOncePerPress) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("1", "時刻"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());

    Press(VK_F5);
    EXPECT_TRUE(WaitFor([&] { return app.ControlText(ids::startStopButton) == "■"; }, 2000));
    // Held for a second, ten polls: it fires once. Every change of the button is counted.
    // Read before the press: taken as an event, it may show before a read after it.
    int changes = 0;
    std::string last = app.ControlText(ids::startStopButton);
    {
        const HeldKey key(VK_F5);
        for (const ULONGLONG end = GetTickCount64() + 1000; GetTickCount64() < end; Sleep(10)) {
            const std::string now = app.ControlText(ids::startStopButton);
            if (now != last) ++changes;
            last = now;
        }
    }
    Sleep(400);  // four polls with the key up
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(app.ControlText(ids::startStopButton), "●");
    const long long stopped = ReadingMs(app.ControlText(ids::stopwatchLabel));
    EXPECT_GT(stopped, 0);
    ASSERT_TRUE(app.Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "StopWatch", "Watching"), "0");
}

// A short tap is a press like any other: taps of 20 and 30 ms each start or stop
// the stopwatch, every one of them.
TEST(ShortcutKeys, EveryShortTapFires) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("1", "時刻"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    int fired = 0;
    for (DWORD holdMs : {20u, 30u, 20u, 30u, 20u, 30u, 20u, 30u}) {
        const std::string before = app.ControlText(ids::startStopButton);
        SendKey(VK_F5, true);
        Sleep(holdMs);  // the tap's own length, not a wait for its effect
        SendKey(VK_F5, false);
        if (WaitFor([&] { return app.ControlText(ids::startStopButton) != before; }, 2000)) ++fired;
    }
    EXPECT_EQ(fired, 8);
    ASSERT_TRUE(app.Close());
}

TEST(ShortcutKeys, StartStopDoesNothingInClockViewWithAnOrdinaryTitle) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("0", "時刻") + "[StopWatch]\r\nExitOption=1\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    Press(VK_F5);
    Sleep(300);  // three more polls: a start would have happened by now
    EXPECT_EQ(app.ControlText(ids::startStopButton), "●");
    ASSERT_TRUE(app.Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "StopWatch", "Watching"), "0");
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "StopWatch", "ExitRecord"), "0");
}

TEST(ShortcutKeys, TheModeShortcutSwitchesTheLayout) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("0", "時刻"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    ASSERT_FALSE(app.ControlVisible(ids::stopwatchLabel));
    Press(VK_F6);
    EXPECT_TRUE(WaitFor([&] { return app.ControlVisible(ids::stopwatchLabel); }, 2000));
    EXPECT_FALSE(app.ControlVisible(ids::clockLabel));
    Press(VK_F6);
    EXPECT_TRUE(WaitFor([&] { return app.ControlVisible(ids::clockLabel); }, 2000));
    ASSERT_TRUE(app.Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "Rayout", "Mode"), "0");
}

}  // namespace
}  // namespace quillet::e2e
