// The timer on the real program, from outside: typed and started, ringing and
// stopped, kept across a restart, and shown as missed when it fell due while
// the program was closed.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

#include <string>

#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/TimerWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = TimerWindowIds;

// Green on black with the stopwatch beside the clock, well inside the screen.
constexpr char kProfile[] =
    "[FONT]\r\nColor=65280\r\n[Window]\r\nBackColor=0\r\nDoubleRun=1\r\nSCREEN_X=1500\r\nSCREEN_Y=1500\r\n"
    "[Rayout]\r\nMode=2\r\n";

// The time limit keeps a hung program from blocking the test run. A failed send is not reported
// apart: the result is then normally 0, so callers check the effect instead.
LRESULT Send(HWND w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

std::string TextOf(HWND w) {
    // Room for 255 characters and the terminator; longer text is cut. Zero-filled, so a failed
    // send reads as an empty string.
    wchar_t buffer[256]{};
    // The system copies the text of WM_GETTEXT and WM_SETTEXT between processes, which is why a
    // pointer into this process can be passed.
    Send(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer));
    return WideToUtf8(buffer);
}

std::int64_t UtcNowMs() {
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    // A FILETIME counts 100 ns steps from 1601. Dividing by 10,000 gives milliseconds, and the
    // subtraction moves the start to 1970, the scale the profile's Due is written in.
    const std::uint64_t t = (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    return static_cast<std::int64_t>(t / 10'000) - std::int64_t{11'644'473'600'000};
}

struct TimerClock : StartedClock {
    using StartedClock::StartedClock;
    // Looked up afresh on each call, so Item, Caption and Click still work after the timer window
    // was reopened or app was replaced by a new process.
    HWND Timer() const { return ProcessWindow(Pid(), ids::kWindowClass, nullptr); }
    HWND Item(int id) const { return GetDlgItem(Timer(), id); }
    std::string Caption() const { return TextOf(Timer()); }
    void Click(int id) const { Send(Item(id), BM_CLICK); }
    bool OpenTimer() const {
        // Posted with a zero lParam, as a menu choice arrives. The test does not wait for the
        // handler; the window's appearance is the sign that it ran.
        PostMessageW(Window(), WM_COMMAND, kKeyTimer, 0);  // 「タイマー...」
        return WaitFor([&] { return Timer() != nullptr; });
    }
    // The stopwatch label's left end, where only its background shows.
    COLORREF LabelBack() const {
        RECT rc{};
        GetWindowRect(GetDlgItem(Window(), MainWindowIds::stopwatchLabel), &rc);
        // Reads the screen itself, so the label must lie uncovered. With top 100 and bottom 120
        // the pixel is taken at height 110.
        const HDC screen = GetDC(nullptr);
        const COLORREF c = GetPixel(screen, rc.left + 2, (rc.top + rc.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return c;
    }
};

// Seconds of a "HH:MM:SS - タイマー" caption; -1 for any other.
int CaptionSeconds(const std::string& caption) {
    // The length check comes first because substr(8) throws on anything shorter. "00:01:05 - タイマー"
    // gives 65, while the idle caption "タイマー" is long enough in bytes but fails on its ending.
    if (caption.size() < 8 || caption.substr(8) != " - タイマー") return -1;
    return std::stoi(caption.substr(0, 2)) * 3600 + std::stoi(caption.substr(3, 2)) * 60 +
           std::stoi(caption.substr(6, 2));
}

TEST(Timer, ThreeSecondsTypedCountDownRingAndStop) {
    TimerClock clock(kProfile);
    ASSERT_TRUE(clock.app->WaitForWindow());
    ASSERT_TRUE(clock.OpenTimer());
    EXPECT_EQ(clock.Caption(), "タイマー");
    Send(clock.Item(ids::hourEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"));
    Send(clock.Item(ids::minuteEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"));
    Send(clock.Item(ids::secondEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"3"));
    const COLORREF quiet = clock.LabelBack();
    const ULONGLONG start = GetTickCount64();
    clock.Click(ids::startButton);
    // The set time first, as the click left it (the window has counted none of it yet).
    const std::string first = clock.Caption();
    if (GetTickCount64() - start < 900) {
        EXPECT_EQ(first, "00:00:03 - タイマー");
    }
    EXPECT_TRUE(WaitFor([&] { return clock.Caption() == "00:00:01 - タイマー"; }, 3000)) << clock.Caption();
    ASSERT_TRUE(WaitFor([&] { return clock.Caption() == "時間です"; }, 6000)) << clock.Caption();
    const ULONGLONG rang = GetTickCount64() - start;
    EXPECT_GE(rang, 2900u);
    EXPECT_LE(rang, 4000u);
    // Meanwhile the stopwatch label changes its background, and back again.
    EXPECT_TRUE(WaitFor([&] { return clock.LabelBack() != quiet; }, 1500));
    EXPECT_TRUE(WaitFor([&] { return clock.LabelBack() == quiet; }, 1500));
    EXPECT_EQ(TextOf(clock.Item(ids::startButton)), "停止(&S)");
    // The display counts on past the ring.
    EXPECT_TRUE(WaitFor([&] { return TextOf(clock.Item(ids::display)) == "-00:00:02"; }, 3000))
        << TextOf(clock.Item(ids::display));

    clock.Click(ids::startButton);
    EXPECT_TRUE(WaitFor([&] { return clock.Caption() == "タイマー"; }, 2000)) << clock.Caption();
    EXPECT_EQ(TextOf(clock.Item(ids::startButton)), "開始(&S)");
    EXPECT_EQ(TextOf(clock.Item(ids::display)), "00:00:03");
    // Still answering, and quiet.
    DWORD_PTR result = 0;
    EXPECT_NE(SendMessageTimeoutW(clock.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result), 0);
    Sleep(700);  // nothing is to happen: longer than the ringing's change of background takes
    EXPECT_EQ(clock.LabelBack(), quiet);
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
}

TEST(Timer, ACountdownGoesOnAfterARestart) {
    TimerClock clock(kProfile);
    ASSERT_TRUE(clock.app->WaitForWindow());
    ASSERT_TRUE(clock.OpenTimer());
    clock.Click(ids::preset0);  // 1分
    clock.Click(ids::startButton);
    ASSERT_TRUE(WaitFor([&] { return CaptionSeconds(clock.Caption()) == 59; }, 2000)) << clock.Caption();
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
    const std::string saved = clock.folder.ProfileText();
    EXPECT_EQ(ProfileValue(saved, "Timer", "State"), "1");
    EXPECT_EQ(ProfileValue(saved, "Timer", "Seconds"), "60");
    EXPECT_EQ(ProfileValue(saved, "Timer", "Show"), "1");
    Sleep(3000);  // the countdown goes on while the clock is closed

    clock.app = std::make_unique<QuilletProcess>(clock.folder);
    ASSERT_TRUE(clock.app->WaitForWindow());
    // The window opens again, counting towards the same instant.
    ASSERT_TRUE(WaitFor([&] { return clock.Timer() != nullptr; }));
    ASSERT_TRUE(WaitFor([&] { return CaptionSeconds(clock.Caption()) >= 0; }, 2000)) << clock.Caption();
    const int left = CaptionSeconds(clock.Caption());
    EXPECT_GE(left, 50);
    EXPECT_LE(left, 56);
    EXPECT_TRUE(WaitFor([&] { return CaptionSeconds(clock.Caption()) == left - 1; }, 2500)) << clock.Caption();
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
}

TEST(Timer, OneDueWhileClosedIsShownAsMissedWithoutRinging) {
    const std::int64_t due = UtcNowMs() - 90'000;
    TimerClock clock(std::string(kProfile) + "[Timer]\r\nState=1\r\nDue=" + std::to_string(due) + "\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    ASSERT_TRUE(WaitFor([&] { return clock.Timer() != nullptr; }));
    EXPECT_EQ(clock.Caption(), "時間です");
    const std::string status = TextOf(clock.Item(ids::status));
    EXPECT_NE(status.find("に時間になりました（終了中）"), std::string::npos) << status;
    EXPECT_EQ(TextOf(clock.Item(ids::startButton)), "開始(&S)");
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
    // Rung or missed, it is done with.
    EXPECT_EQ(ProfileValue(clock.folder.ProfileText(), "Timer", "State"), "0");
}

// The control of `window`'s thread that has the keyboard focus.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// With real keys: Enter in a field starts it, and the keys go on working while
// it counts and rings, on the start button that has the focus then.
TEST(Timer, EnterInAFieldStartsItAndTheKeysGoOnWorking) {
    TimerClock clock(std::string(kProfile) + "[Timer]\r\nSeconds=2\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    ASSERT_TRUE(clock.OpenTimer());
    const HWND timer = clock.Timer();
    ASSERT_TRUE(BringToFront(timer));
    ClickWithMouse(clock.Item(ids::secondEdit));
    ASSERT_TRUE(WaitFor([&] { return FocusOf(timer) == clock.Item(ids::secondEdit); }));
    TapKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return TextOf(clock.Item(ids::startButton)) == "一時停止(&S)"; }));
    EXPECT_TRUE(WaitFor([&] { return FocusOf(timer) == clock.Item(ids::startButton); }));
    TapKey(VK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return TextOf(clock.Item(ids::status)) == "一時停止中"; }));
    EXPECT_EQ(TextOf(clock.Item(ids::startButton)), "再開(&S)");
    TapKey(VK_SPACE);
    ASSERT_TRUE(WaitFor([&] { return clock.Caption() == "時間です"; }, 6000)) << clock.Caption();
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return clock.Caption() == "タイマー"; }, 2000)) << "Esc did not end the ringing";
    EXPECT_EQ(clock.Timer(), timer);
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return clock.Timer() == nullptr; })) << "Esc did not close it";
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
}

}  // namespace
}  // namespace quillet::e2e
