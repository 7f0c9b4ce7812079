// The main window's ticks: what wakes it, and that they allocate nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "tests/core/Fakes.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/MainWindowRig.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

// The stopwatch running in both labels and in the caption, four shortcuts, the
// tray icon, a countdown of an hour.
constexpr char kProfile[] =
    "[Window]\r\nDoubleRun=1\r\nTitle=ストップウォッチ\r\nTrayIcon=1\r\n[Rayout]\r\nMode=2\r\n"
    "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n"
    "[ShortCut]\r\nModeChange=00000,00000000117\r\nStStart=00000,00000000118\r\n"
    "StReset=00000,00000000119\r\nCallOption=00000,00000000120\r\n"
    "[Timer]\r\nSeconds=3600\r\n";

// Counted over a few hundred ticks of the whole message handling, with the
// stopwatch running in the labels and the caption, the shortcuts polled, the
// tray icon's tip following and a countdown running in its window.
TEST(MainWindowTicks, AllocateNothing) {
    Win32KeyStates keys;  // the system's: a fake that records its queries would allocate itself
    test::MainWindowRig rig;
    ASSERT_TRUE(rig.Open(kProfile, keys));
    SendMessageW(rig.Window(), WM_COMMAND, 25, 0);  // the timer window
    const HWND timer = rig.Main().TimerWindowHandle();
    ASSERT_NE(timer, nullptr);
    SendMessageW(GetDlgItem(timer, 260), BM_CLICK, 0, 0);  // 開始
    ASSERT_EQ(rig.Main().Timer().Phase(), TimerPhase::Counting);

    const auto tick = [&] {
        for (UINT_PTR id : {ids::kClockTimer, ids::kCaptionTimer, ids::kShortcutTimer}) {
            MSG msg{rig.Window(), WM_TIMER, id, 0, 0, {}};
            DispatchMessageW(&msg);
        }
        MSG msg{timer, WM_TIMER, 1, 0, 0, {}};  // the timer window's display
        DispatchMessageW(&msg);
    };
    for (int i = 0; i < 20; ++i) tick();  // what the first ticks make once
    ASSERT_EQ(rig.Main().Settings().StopwatchOn, "1");
    const auto caption = [&] {
        wchar_t text[64]{};
        GetWindowTextW(rig.Window(), text, 64);
        return std::wstring(text);
    };
    const std::wstring firstCaption = caption();
    const long before = test::AllocationCount();
    for (int i = 0; i < 300; ++i) {
        Sleep(2);  // the reading moves on: every tick has new texts to show
        tick();
    }
    const long allocations = test::AllocationCount() - before;
    // The caption really followed the stopwatch meanwhile.
    EXPECT_NE(caption(), firstCaption);
    EXPECT_EQ(allocations, 0) << "allocations in 300 ticks";
}

// The window's own timer messages over `ms` of its real message loop, by timer.
std::map<UINT_PTR, int> TimersFor(HWND window, DWORD ms) {
    std::map<UINT_PTR, int> seen;
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd == window && msg.message == WM_TIMER) ++seen[msg.wParam];
            DispatchMessageW(&msg);
        }
    }
    return seen;
}

// While a running stopwatch shows, one 50 ms timer wakes the window: the caption
// and the shortcut poll ride on it. Stopped, the clock wakes once a second and
// the poll has its own timer again.
TEST(MainWindowTicks, OneTimerWakesTheWindowWhileTheStopwatchRuns) {
    test::FakeKeys keys;
    test::MainWindowRig rig;
    ASSERT_TRUE(
        rig.Open("[Window]\r\nDoubleRun=1\r\nTitle=ストップウォッチ\r\n[Rayout]\r\nMode=1\r\n"
                 "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n"
                 "[ShortCut]\r\nStStart=00000,00000000118\r\n",  // F7 starts and stops
                 keys));
    std::map<UINT_PTR, int> seen = TimersFor(rig.Window(), 1000);
    EXPECT_GE(seen[ids::kClockTimer], 12);
    EXPECT_EQ(seen[ids::kCaptionTimer], 0);
    EXPECT_EQ(seen[ids::kShortcutTimer], 0);
    // The caption still follows the reading, and the poll still runs: F7 stops the stopwatch.
    wchar_t caption[64]{};
    GetWindowTextW(rig.Window(), caption, 64);
    EXPECT_NE(std::wstring(caption), L"00:00:00.000");
    keys.Hold(VK_F7);
    TimersFor(rig.Window(), 300);
    keys.Release(VK_F7);
    ASSERT_EQ(rig.Main().Settings().StopwatchOn, "0");

    seen = TimersFor(rig.Window(), 1500);
    EXPECT_LE(seen[ids::kClockTimer], 2);
    EXPECT_GE(seen[ids::kShortcutTimer], 8);
}

}  // namespace
}  // namespace quillet
