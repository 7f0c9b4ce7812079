// The main window in this process: after each event that changes what they show,
// the labels show it at once, not at the next tick; and the clock ticks just
// after each second begins.
#include "win32/window/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/clock/Stopwatch.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/WinText.h"
#include "core/settings/SettingText.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/ThreadDialogs.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

// "hh:mm:ss.mmm" in milliseconds; -1 for any other text.
long long ReadingMs(const std::string& text) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) return -1;
    return ((h * 60LL + m) * 60 + s) * 1000 + ms;
}

int MsIntoSecond() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return st.wMilliseconds;
}

// The local time as the clock shows it with its seconds.
std::string LocalClock() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", st.wHour, st.wMinute, st.wSecond);
    return text;
}

class MainWindowLabels : public ::testing::Test {
protected:
    virtual std::string Profile() const = 0;
    virtual void BeforeOpen() {}
    void SetUp() override {
        BeforeOpen();
        ASSERT_TRUE(rig_.Open(Profile(), keys_));
    }
    HWND Window() const { return rig_.Window(); }
    std::string Label(int id) const { return GetText(GetDlgItem(Window(), id)); }
    static void Pump() { test::MainWindowRig::Pump(); }
    void Tick() { SendMessageW(Window(), WM_TIMER, ids::kClockTimer, 0); }

    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

class RunningStopwatch : public MainWindowLabels {
    std::string Profile() const override {
        return "[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n"
               "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n";
    }
};

// A dialog over the clock stops only the shortcuts: the time and the running
// stopwatch go on, each label showing the moment it is read.
TEST_F(RunningStopwatch, WhileTheOptionsDialogIsOpenTheClockAndTheStopwatchGoOn) {
    std::string clockFirst, clockLater;
    long long watchFirst = -1, watchLater = -1;
    DWORD seenAt = 0;
    test::ModalScript script({[&] {
                                  const HWND d = test::VisibleDialog();
                                  if (!d) return false;
                                  clockFirst = Label(ids::clockLabel);
                                  watchFirst = ReadingMs(Label(ids::stopwatchLabel));
                                  seenAt = GetTickCount();
                                  return true;
                              },
                              [&] {
                                  // A second and a half is always past the next second.
                                  if (GetTickCount() - seenAt < 1500) return false;
                                  clockLater = Label(ids::clockLabel);
                                  watchLater = ReadingMs(Label(ids::stopwatchLabel));
                                  PostMessageW(test::VisibleDialog(), WM_COMMAND, IDCANCEL, 0);
                                  return true;
                              }},
                             [] {
                                 if (const HWND d = test::VisibleDialog()) PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                             });
    SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(ids::optionsButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(Window(), ids::optionsButton)));
    ASSERT_TRUE(script.Finished());
    EXPECT_NE(clockLater, clockFirst);
    EXPECT_EQ(clockLater.size(), 8u) << clockLater;
    EXPECT_GE(watchLater - watchFirst, 1000) << watchFirst << " " << watchLater;
}

// Minimised, the labels are not rewritten; restored, they show the reading at
// once rather than at the next tick.
TEST_F(RunningStopwatch, RestoredFromMinimisedTheReadingShowsAtOnce) {
    ShowWindow(Window(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(Window()));
    Tick();
    const std::string held = Label(ids::stopwatchLabel);
    Sleep(30);
    Tick();
    ASSERT_EQ(Label(ids::stopwatchLabel), held);
    ShowWindow(Window(), SW_RESTORE);  // read before any tick can run
    ASSERT_FALSE(IsIconic(Window()));
    EXPECT_GE(ReadingMs(Label(ids::stopwatchLabel)), ReadingMs(held) + 30);
}

// The label shows the very reading the stop kept, not the last tick's.
TEST_F(RunningStopwatch, AStopShowsTheStoppedReadingAtOnce) {
    Tick();
    Sleep(30);  // no tick meanwhile: the label is behind
    SendMessageW(GetDlgItem(Window(), ids::startStopButton), BM_CLICK, 0, 0);
    ASSERT_EQ(rig_.Main().Settings().StopwatchOn, "0");
    EXPECT_EQ(Label(ids::stopwatchLabel), WatchFormat(ToWholeMs(rig_.Main().Settings().StopwatchReading)));
}

// Nothing runs: the clock sleeps from just after one second's start to the next.
class StoppedClock : public MainWindowLabels {
protected:
    std::string Profile() const override {
        return "[Window]\r\nDoubleRun=1\r\nTitle=時刻\r\nTIME=0\r\n[Rayout]\r\nMode=0\r\n";
    }
    // Pumps until `ms` into the second after the one of now.
    static void PumpIntoTheNextSecond(int ms) {
        const std::string start = LocalClock();
        for (const ULONGLONG end = GetTickCount64() + 3000; GetTickCount64() < end; Sleep(5)) {
            Pump();
            if (LocalClock() != start && MsIntoSecond() >= ms) return;
        }
    }
};

// Hidden, the labels are not rewritten; shown again, they show the time at once,
// long before the clock's next tick.
TEST_F(StoppedClock, AfterBeingHiddenTheTimeShowsAtOnce) {
    ShowWindow(Window(), SW_HIDE);
    const std::string hidden = Label(ids::clockLabel);
    PumpIntoTheNextSecond(100);  // its tick has run, and the next is most of a second away
    ASSERT_NE(LocalClock(), hidden);
    ASSERT_EQ(Label(ids::clockLabel), hidden);
    ShowWindow(Window(), SW_SHOWNA);
    Pump();
    EXPECT_EQ(Label(ids::clockLabel), LocalClock());
}

// The clock set while the window waits for its next tick: the new time shows at
// once, in the label and in the caption. A second that began without a tick
// stands in for the change.
TEST_F(StoppedClock, ATimeChangeShowsTheNewTimeAtOnce) {
    Pump();
    const std::string shown = Label(ids::clockLabel);
    while (LocalClock() == shown) Sleep(1);  // nothing is pumped: no tick runs
    const std::string before = LocalClock();
    SendMessageW(Window(), WM_TIMECHANGE, 0, 0);
    const std::string label = Label(ids::clockLabel);
    const std::string caption = GetText(Window());
    const std::string after = LocalClock();
    EXPECT_TRUE(label == before || label == after) << label << " at " << before;
    EXPECT_TRUE(caption == before || caption == after) << caption << " at " << before;
}

class StartedHalfWayIntoASecond : public StoppedClock {
    void BeforeOpen() override {
        while (MsIntoSecond() < 450 || MsIntoSecond() > 550) Sleep(1);
    }
};

// Whenever it started, the clock ticks just after each second begins: every new
// second shows within a moment.
TEST_F(StartedHalfWayIntoASecond, TheClockTicksJustAfterEachSecond) {
    int seconds = 0;
    DWORD worstLag = 0;
    std::string last = LocalClock();
    ULONGLONG changedAt = 0;
    for (const ULONGLONG end = GetTickCount64() + 4000; GetTickCount64() < end; Sleep(5)) {
        Pump();
        const std::string now = LocalClock();
        if (now != last) {
            last = now;
            changedAt = GetTickCount64();
            ++seconds;
        }
        if (changedAt != 0 && Label(ids::clockLabel) == last) {
            worstLag = std::max(worstLag, static_cast<DWORD>(GetTickCount64() - changedAt));
            changedAt = 0;
        }
        // Half-way into the second second: never just as one begins.
        if (seconds >= 2 && MsIntoSecond() >= 500) break;
    }
    EXPECT_GE(seconds, 2);
    EXPECT_EQ(changedAt, 0u) << "the last second never showed";
    EXPECT_LT(worstLag, 250u);  // a tick half a second late shows here
}

}  // namespace
}  // namespace quillet
