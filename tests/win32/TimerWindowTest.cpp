// The timer window and the ringing on the real main window, in this process;
// the sound and the taskbar's flash behind a seam.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/menu/MenuRules.h"
#include "tests/core/Fakes.h"
#include "tests/support/MainWindowRig.h"
#include "win32/kit/Handles.h"
#include "win32/kit/NotifyIcon.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/TimerWindowIds.h"

namespace quillet {
namespace {

namespace ids = TimerWindowIds;

// Records what the window asks of the alarm, in order, so a test can compare the whole list. Rings
// are only counted, not listed: how many there are depends on how long a test waits, and listing
// them would make exact comparison impossible.
class FakeAlarm final : public AlarmSignals {
public:
    void StartSound(const std::wstring& file) override { calls.push_back("sound " + WideToUtf8(file.c_str())); }
    void Ring() override { ++rings; }
    void Silence() override { calls.push_back("silence"); }
    void Flash(HWND, bool on) override { calls.push_back(on ? "flash" : "no flash"); }
    std::vector<std::string> calls;
    int rings = 0;
};

// Green on black, the stopwatch in view beside the clock.
constexpr char kProfile[] =
    "[FONT]\r\nColor=65280\r\n[Window]\r\nBackColor=0\r\nDoubleRun=1\r\n[Rayout]\r\nMode=2\r\n"
    "[ShortCut]\r\nStTimer=00000,00000000119\r\n";

// The tray icon's tip as the shell was last told it.
class TipShell final : public ShellNotify {
public:
    bool Notify(DWORD message, NOTIFYICONDATAW& d) override {
        if (message != NIM_DELETE) tip = WideToUtf8(d.szTip);
        return true;
    }
    std::string tip;
};

// Each text written to `window` or one of its controls on this thread, by control id
// (0 the window itself), and how many of them the control already showed.
class TextWrites {
public:
    explicit TextWrites(HWND window) : window_(window) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, &Seen, nullptr, GetCurrentThreadId());
    }
    ~TextWrites() {
        if (hook_) UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    TextWrites(const TextWrites&) = delete;
    TextWrites& operator=(const TextWrites&) = delete;
    bool Hooked() const { return hook_ != nullptr; }
    int To(int id) const { return writes.count(id) ? writes.at(id) : 0; }
    void Clear() { writes.clear(), unchanged.clear(); }

    std::map<int, int> writes, unchanged;

private:
    static LRESULT CALLBACK Seen(int code, WPARAM wp, LPARAM lp) {
        const auto& m = *reinterpret_cast<const CWPSTRUCT*>(lp);
        if (code == HC_ACTION && current_ && m.message == WM_SETTEXT &&
            (m.hwnd == current_->window_ || GetParent(m.hwnd) == current_->window_)) {
            const int id = m.hwnd == current_->window_ ? 0 : GetDlgCtrlID(m.hwnd);
            ++current_->writes[id];
            // Seen before the control takes it: what it shows is still the old text.
            const auto* text = reinterpret_cast<const wchar_t*>(m.lParam);
            if (GetText(m.hwnd) == WideToUtf8(text ? text : L"")) ++current_->unchanged[id];
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline TextWrites* current_ = nullptr;
    HWND window_;
    HHOOK hook_ = nullptr;
};

class TimerWindowTest : public ::testing::Test {
protected:
    void Open(const std::string& profile = kProfile, ShellNotify* shell = nullptr) {
        MainWindow::Options options;
        options.alarm = &alarm_;
        options.shell = shell;
        ASSERT_TRUE(rig_.Open(profile, keys_, {}, options));
        SendMessageW(rig_.Window(), WM_COMMAND, kKeyTimer, 0);  // 「タイマー...」
        ASSERT_NE(Timer(), nullptr);
    }
    HWND Timer() { return rig_.Main().TimerWindowHandle(); }
    HWND Item(int id) { return GetDlgItem(Timer(), id); }
    std::string Text(int id) { return GetText(Item(id)); }
    void Click(int id) {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        test::MainWindowRig::Pump();
    }
    void Type(int id, const char* text) { SetText(Item(id), text); }
    // The timer's shortcut (F8), as the clock's poll finds it.
    void PressShortcut() {
        keys_.Hold(VK_F8);
        SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0);
        keys_.Release(VK_F8);
        SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0);
    }
    // A key as the program's loop hands it on: to the control with the focus or,
    // with the focus nowhere, to the active window as a system key.
    static void Key(WPARAM key) {
        const HWND focus = GetFocus();
        MSG msg{
            focus ? focus : GetActiveWindow(), static_cast<UINT>(focus ? WM_KEYDOWN : WM_SYSKEYDOWN), key, 0, 0, {}};
        if (!OwnedWindow::TakeDialogKeys(msg)) DispatchMessageW(&msg);
        test::MainWindowRig::Pump();
    }
    // The user works in the timer window, in `control`.
    void FocusIn(int control) {
        SetForegroundWindow(Timer());
        SetFocus(Item(control));
        ASSERT_EQ(GetFocus(), Item(control));
    }
    TimerPhase Phase() { return rig_.Main().Timer().Phase(); }
    template <class F>
    static bool PumpUntil(F done, DWORD ms) {
        return test::MainWindowRig::PumpUntil(done, ms);
    }
    // The stopwatch label's left end, where only its background shows.
    COLORREF LabelBack() {
        const HWND label = GetDlgItem(rig_.Window(), MainWindowIds::stopwatchLabel);
        UpdateWindow(label);
        RECT rc{};
        GetWindowRect(label, &rc);
        const WindowDC screen(nullptr);
        return GetPixel(screen.get(), rc.left + 2, (rc.top + rc.bottom) / 2);
    }

    test::FakeKeys keys_;
    FakeAlarm alarm_;
    test::MainWindowRig rig_;
};

TEST_F(TimerWindowTest, ABadFieldIsRefusedAtOnceAndLeftAsItWas) {
    Open();
    Type(ids::secondEdit, "7");
    struct Case {
        int edit;
        const char* typed;
        const char* shown;  // afterwards
    };
    const Case cases[] = {
        {ids::minuteEdit, "60", "03"}, {ids::secondEdit, "x", "07"},     {ids::secondEdit, "-1", "07"},
        {ids::hourEdit, "100", "00"},  {ids::alarmHourEdit, "24", "07"}, {ids::alarmMinuteEdit, "5 ", "00"},
        {ids::hourEdit, "99", "99"},   {ids::minuteEdit, "59", "59"},    {ids::secondEdit, "0", "0"},
    };
    for (const Case& c : cases) {
        Type(c.edit, c.typed);
        EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
    }
    EXPECT_EQ(rig_.Main().Timer().setup.seconds, 99 * 3600 + 59 * 60);
    EXPECT_EQ(Text(ids::display), "99:59:00");
    // Emptied and left: what it held comes back, never a zero of its own.
    Type(ids::hourEdit, "");
    SendMessageW(Timer(), WM_COMMAND, MAKEWPARAM(ids::hourEdit, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(Item(ids::hourEdit)));
    EXPECT_EQ(Text(ids::hourEdit), "99");
    // A preset sets all three and is a countdown.
    Click(ids::atTimeCheck);
    ASSERT_TRUE(rig_.Main().Timer().setup.atTime);
    Click(ids::preset0 + 2);
    EXPECT_EQ(Text(ids::hourEdit) + Text(ids::minuteEdit) + Text(ids::secondEdit), "000500");
    EXPECT_EQ(Text(ids::display), "00:05:00");
    EXPECT_FALSE(rig_.Main().Timer().setup.atTime);
    EXPECT_EQ(IsDlgButtonChecked(Timer(), ids::atTimeCheck), BST_UNCHECKED);
    // Typed in one figure and left, a field shows two.
    FocusIn(ids::secondEdit);
    Type(ids::secondEdit, "7");
    SetFocus(Item(ids::minuteEdit));
    EXPECT_EQ(Text(ids::secondEdit), "07");
    EXPECT_EQ(Text(ids::display), "00:05:07");
}

// Each write repaints its control: a refresh writes only what reads otherwise,
// and the display and the caption go on showing the countdown.
TEST_F(TimerWindowTest, ARefreshWritesOnlyTheTextsThatChanged) {
    Open();
    Click(ids::preset0 + 4);  // 30 minutes
    Click(ids::startButton);
    ASSERT_EQ(Phase(), TimerPhase::Counting);
    TextWrites seen(Timer());
    ASSERT_TRUE(seen.Hooked());
    const auto refreshes = [&] {
        for (int i = 0; i < 5; ++i) SendMessageW(Timer(), WM_TIMER, ids::kDisplayTimer, 0);
    };
    refreshes();
    const std::string shown = Text(ids::display);
    ASSERT_TRUE(PumpUntil([&] { return Text(ids::display) != shown; }, 3000)) << shown;
    refreshes();
    EXPECT_EQ(seen.unchanged, (std::map<int, int>{}));
    for (int id : {ids::status, ids::startButton, ids::resetButton, ids::soundName, ids::hourEdit, ids::minuteEdit,
                   ids::secondEdit}) {
        EXPECT_EQ(seen.To(id), 0) << id;
    }
    EXPECT_GE(seen.To(ids::display), 1);
    EXPECT_GE(seen.To(0), 1) << "the caption counts down";
    EXPECT_EQ(GetText(Timer()), Text(ids::display) + " - タイマー");

    // Paused: the button and the status line change, once.
    seen.Clear();
    Click(ids::startButton);
    refreshes();
    EXPECT_EQ(seen.To(ids::startButton), 1);
    EXPECT_EQ(seen.To(ids::status), 1);
    EXPECT_EQ(Text(ids::startButton), "再開(&S)");
    EXPECT_EQ(Text(ids::status), "一時停止中");
    EXPECT_EQ(seen.unchanged, (std::map<int, int>{}));

    // Reset, the same preset again: the fields already read so.
    Click(ids::resetButton);
    ASSERT_EQ(Phase(), TimerPhase::Idle);
    seen.Clear();
    Click(ids::preset0 + 4);
    for (int id :
         {ids::hourEdit, ids::minuteEdit, ids::secondEdit, ids::alarmHourEdit, ids::alarmMinuteEdit, ids::soundName}) {
        EXPECT_EQ(seen.To(id), 0) << id;
    }
    EXPECT_EQ(Text(ids::hourEdit) + Text(ids::minuteEdit) + Text(ids::secondEdit), "003000");
    EXPECT_EQ(Text(ids::display), "00:30:00");
    EXPECT_EQ(seen.unchanged, (std::map<int, int>{}));
}

// A screen reader names a field by the label before it; every button and check
// box has an access key of its own; the alarm's time of day chosen, the
// countdown's length cannot be typed.
TEST_F(TimerWindowTest, FieldsFollowTheirLabelsButtonsHaveTheirOwnKeys) {
    Open();
    const std::pair<int, const char*> labels[] = {{ids::hourEdit, "時間"},
                                                  {ids::minuteEdit, "分"},
                                                  {ids::secondEdit, "秒"},
                                                  {ids::alarmHourEdit, "時"},
                                                  {ids::alarmMinuteEdit, "分"}};
    for (const auto& [edit, label] : labels) {
        const HWND before = GetWindow(Item(edit), GW_HWNDPREV);
        wchar_t cls[16]{};
        GetClassNameW(before, cls, 16);
        EXPECT_EQ(std::wstring(cls), L"Static") << label;
        EXPECT_EQ(GetText(before), label);
    }
    std::set<wchar_t> keys;
    int buttons = 0;
    for (HWND child = GetWindow(Timer(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[16]{};
        GetClassNameW(child, cls, 16);
        if (std::wstring(cls) != L"Button") continue;
        ++buttons;
        const std::wstring text = Utf8ToWide(GetText(child));
        const std::size_t amp = text.find(L'&');
        ASSERT_NE(amp, std::wstring::npos) << GetText(child);
        EXPECT_TRUE(keys.insert(static_cast<wchar_t>(towupper(text.at(amp + 1)))).second) << GetText(child);
    }
    EXPECT_EQ(buttons, 10);

    const auto countdownUsable = [&] {
        std::string usable;
        for (int id : {ids::hourEdit, ids::minuteEdit, ids::secondEdit, ids::alarmHourEdit, ids::alarmMinuteEdit}) {
            usable += IsWindowEnabled(Item(id)) ? "1" : "0";
        }
        return usable;
    };
    EXPECT_EQ(countdownUsable(), "11111");
    Click(ids::atTimeCheck);
    EXPECT_EQ(countdownUsable(), "00011");
    Click(ids::atTimeCheck);
    EXPECT_EQ(countdownUsable(), "11111");
}

// However the countdown starts, pauses, resumes or stops ringing, a focus that
// was in the timer window is left on a control that takes keys: the start button.
TEST_F(TimerWindowTest, TheFocusStaysOnAControlThatTakesKeys) {
    struct Way {
        const char* name;
        std::function<void()> act;      // starts, pauses, resumes
        std::function<void()> endRing;  // null: as it starts
    };
    const Way ways[] = {
        {"the button", [&] { Click(ids::startButton); }, {}},
        {"Enter", [&] { Key(VK_RETURN); }, {}},  // on a field, then on the buttons
        {"the shortcut", [&] { PressShortcut(); }, {}},
        {"a click on the clock", [&] { Click(ids::startButton); },
         [&] {
             SendMessageW(rig_.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
             SendMessageW(rig_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Open(std::string(kProfile) + "[Timer]\r\nSeconds=1\r\n");
        const auto focusOnStart = [&](const char* step) {
            EXPECT_EQ(GetFocus(), Item(ids::startButton)) << step;
            EXPECT_TRUE(IsWindowEnabled(GetFocus())) << step;
        };
        FocusIn(ids::secondEdit);
        way.act();
        EXPECT_EQ(Phase(), TimerPhase::Counting);
        focusOnStart("started");
        way.act();
        EXPECT_EQ(Phase(), TimerPhase::Paused);
        focusOnStart("paused");
        way.act();
        focusOnStart("resumed");
        ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
        // リセット can be pressed while it rings, not after.
        FocusIn(ids::resetButton);
        (way.endRing ? way.endRing : way.act)();
        EXPECT_EQ(Phase(), TimerPhase::Idle);
        focusOnStart("ringing ended");
        rig_.Close();
    }
}

// Esc ends a ringing, and otherwise closes the window; Enter on a preset sets it.
TEST_F(TimerWindowTest, EscEndsTheRingingOrClosesEnterOnAPresetSetsIt) {
    Open(std::string(kProfile) + "[Timer]\r\nSeconds=1\r\n");
    FocusIn(ids::preset0 + 1);
    Key(VK_RETURN);
    EXPECT_EQ(Phase(), TimerPhase::Idle);
    EXPECT_EQ(rig_.Main().Timer().setup.seconds, 180);
    EXPECT_EQ(Text(ids::minuteEdit), "03");

    Type(ids::minuteEdit, "0");
    Type(ids::secondEdit, "1");
    Click(ids::startButton);
    ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
    Key(VK_ESCAPE);
    EXPECT_EQ(Phase(), TimerPhase::Idle);
    test::MainWindowRig::Pump();
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Timer()));
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return Timer() == nullptr; }, 2000)) << "Esc did not close it";
}

// The shortcut with the timer window closed: the window shows what it did, and
// the user's typing stays where it is.
TEST_F(TimerWindowTest, TheShortcutOpensTheClosedWindowWithoutTheFocus) {
    Open();
    SendMessageW(Timer(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Timer() == nullptr; }, 2000));
    SetForegroundWindow(rig_.Window());
    SetActiveWindow(rig_.Window());
    PressShortcut();
    EXPECT_EQ(Phase(), TimerPhase::Counting);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Timer()));
    EXPECT_EQ(Text(ids::startButton), "一時停止(&S)");
    EXPECT_EQ(GetActiveWindow(), rig_.Window());
}

// While a countdown runs the tray's tip tells what is left, below the caption.
TEST_F(TimerWindowTest, TheTraysTipTellsTheRunningCountdown) {
    TipShell shell;
    Open("[Window]\r\nDoubleRun=1\r\nTrayIcon=1\r\n", &shell);
    Click(ids::preset0 + 1);
    Click(ids::startButton);
    const auto tipHasTimer = [&] { return shell.tip.find("\nタイマー 00:0") != std::string::npos; };
    EXPECT_TRUE(PumpUntil(tipHasTimer, 5000)) << shell.tip;
    EXPECT_GT(shell.tip.find('\n'), 0u) << "the caption first";
    Click(ids::startButton);  // paused: it does not run
    EXPECT_TRUE(PumpUntil([&] { return !tipHasTimer(); }, 5000)) << shell.tip;
}

TEST_F(TimerWindowTest, CountsDownRingsWithoutBlockingAndStopsOnAClick) {
    Open();
    const COLORREF quiet = LabelBack();
    EXPECT_EQ(quiet, RGB(0, 0, 0));
    Type(ids::minuteEdit, "0");
    Type(ids::secondEdit, "1");
    SendMessageW(Item(ids::startButton), BM_CLICK, 0, 0);
    EXPECT_EQ(GetText(Timer()), "00:00:01 - タイマー") << "the set time first";
    EXPECT_EQ(Text(ids::startButton), "一時停止(&S)");
    EXPECT_FALSE(IsWindowEnabled(Item(ids::secondEdit))) << "what is set waits while it counts";

    // The user went on elsewhere meanwhile.
    SetForegroundWindow(rig_.Window());
    SetActiveWindow(rig_.Window());
    ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
    EXPECT_EQ(GetText(Timer()), "時間です");
    EXPECT_EQ(Text(ids::startButton), "停止(&S)");
    EXPECT_EQ(alarm_.calls, (std::vector<std::string>{"sound ", "flash"}));
    // The labels swap text and background, twice a second.
    EXPECT_EQ(LabelBack(), RGB(0, 255, 0));
    ASSERT_TRUE(PumpUntil([&] { return LabelBack() == quiet; }, 1500));
    ASSERT_TRUE(PumpUntil([&] { return LabelBack() != quiet; }, 1500));
    EXPECT_GE(alarm_.rings, 2);
    // The focus stayed where it was: the timer window did not take it.
    EXPECT_EQ(GetActiveWindow(), rig_.Window());

    // A click on the clock ends it.
    SendMessageW(rig_.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(rig_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(Phase(), TimerPhase::Idle);
    EXPECT_EQ(GetText(Timer()), "タイマー");
    EXPECT_EQ(Text(ids::startButton), "開始(&S)");
    test::MainWindowRig::Pump();
    EXPECT_EQ(LabelBack(), quiet);
    EXPECT_EQ(alarm_.calls, (std::vector<std::string>{"sound ", "flash", "silence", "no flash"}));
}

TEST_F(TimerWindowTest, TheShortcutStartsPausesAndEndsTheRinging) {
    Open();
    Type(ids::minuteEdit, "0");
    Type(ids::secondEdit, "1");
    PressShortcut();
    EXPECT_EQ(Phase(), TimerPhase::Counting);
    EXPECT_EQ(Text(ids::status), "");
    PressShortcut();
    EXPECT_EQ(Phase(), TimerPhase::Paused);
    EXPECT_EQ(Text(ids::startButton), "再開(&S)");
    EXPECT_EQ(GetText(Timer()), "00:00:01 - タイマー");
    EXPECT_EQ(Text(ids::status), "一時停止中");
    PressShortcut();
    EXPECT_EQ(Text(ids::status), "");
    ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
    PressShortcut();
    EXPECT_EQ(Phase(), TimerPhase::Idle);
    EXPECT_EQ(alarm_.calls.back(), "no flash");
}

// However the ringing ends, the sound, the flash and the swapped colours end with
// it: 「リセット」 in the timer window, or the clock closed.
TEST_F(TimerWindowTest, AResetOrAClosedClockEndsTheRinging) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        alarm_.calls.clear();
        Open(std::string(kProfile) + "[Timer]\r\nSeconds=1\r\n");
        const COLORREF quiet = LabelBack();
        Click(ids::startButton);
        ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
        ASSERT_TRUE(PumpUntil([&] { return LabelBack() != quiet; }, 1500));
        if (reset) {
            Click(ids::resetButton);
            EXPECT_EQ(Phase(), TimerPhase::Idle);
            EXPECT_EQ(Text(ids::startButton), "開始(&S)");
            EXPECT_EQ(LabelBack(), quiet);
            // A ring tick already on its way changes nothing.
            SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kRingTimer, 0);
            EXPECT_EQ(LabelBack(), quiet);
        } else {
            SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
            test::MainWindowRig::Pump();
            EXPECT_FALSE(IsWindow(rig_.Window()));
        }
        EXPECT_EQ(alarm_.calls, (std::vector<std::string>{"sound ", "flash", "silence", "no flash"}));
        rig_.Close();
    }
}

// Asleep, the program handles no message: the return from sleep finds the due
// instant passed and rings at once, not at the next tick.
TEST_F(TimerWindowTest, ADueInstantPassedInSleepRingsOnTheReturn) {
    Open(std::string(kProfile) + "[Timer]\r\nSeconds=1\r\n");
    Click(ids::startButton);
    ASSERT_EQ(Phase(), TimerPhase::Counting);
    Sleep(1200);  // the countdown's second passes with no message handled
    SendMessageW(rig_.Window(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(Phase(), TimerPhase::Counting);  // going to sleep is no reason to look
    EXPECT_EQ(SendMessageW(rig_.Window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), TRUE);
    EXPECT_EQ(Phase(), TimerPhase::Ringing);
    EXPECT_EQ(alarm_.calls, (std::vector<std::string>{"sound ", "flash"}));
}

// On a monitor of another DPI it keeps its own size, scaled, at the corner the
// system gives; the controls and their font follow.
TEST_F(TimerWindowTest, FollowsAChangeOfDpiAtItsOwnSize) {
    Open();
    const auto client = [&] {
        RECT rc{};
        GetClientRect(Timer(), &rc);
        return rc;
    };
    const auto start = [&] {
        RECT rc{};
        GetWindowRect(Item(ids::startButton), &rc);
        MapWindowPoints(nullptr, Timer(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const auto fontHeight = [&](int id) {
        LOGFONTW lf{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(id), WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return std::abs(lf.lfHeight);
    };
    EXPECT_EQ(client().right, 320);
    EXPECT_EQ(client().bottom, 272);
    EXPECT_EQ(start().left, 144);
    EXPECT_EQ(start().top, 240);
    const LONG buttonFont = fontHeight(ids::startButton), displayFont = fontHeight(ids::display);

    RECT suggested{137, 91, 999, 999};
    SendMessageW(Timer(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(Timer(), &frame);
    EXPECT_EQ(frame.left, 137);
    EXPECT_EQ(frame.top, 91);
    EXPECT_EQ(client().right, 480);
    EXPECT_EQ(client().bottom, 408);
    EXPECT_EQ(start().left, 216);
    EXPECT_EQ(start().top, 360);
    EXPECT_EQ(start().right - start().left, 120);
    EXPECT_NEAR(fontHeight(ids::startButton), buttonFont * 3 / 2, 1);
    EXPECT_NEAR(fontHeight(ids::display), displayFont * 3 / 2, 1);
    EXPECT_EQ(Text(ids::startButton), "開始(&S)");
}

TEST_F(TimerWindowTest, WithoutSoundNothingPlaysAndTheChosenFileDoes) {
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        // Both rounds share one fixture, so the record is emptied here and the window closed at
        // the end of the round, before the next Open.
        alarm_.calls.clear();
        Open(std::string(kProfile) + "[Timer]\r\nSeconds=1\r\nSound=" + (sound ? "1" : "0") +
             "\r\nSoundFile=C:\\音\\ベル.wav\r\n");
        EXPECT_EQ(Text(ids::soundName), "C:\\音\\ベル.wav");
        EXPECT_EQ(IsDlgButtonChecked(Timer(), ids::soundCheck), sound ? BST_CHECKED : BST_UNCHECKED);
        Click(ids::startButton);
        ASSERT_TRUE(PumpUntil([&] { return Phase() == TimerPhase::Ringing; }, 3000));
        Click(ids::startButton);  // 停止
        // With the sound off the flash still runs, and stopping still calls for silence; only the
        // start of the sound drops out.
        const std::vector<std::string> quiet{"flash", "silence", "no flash"};
        const std::vector<std::string> loud{"sound C:\\音\\ベル.wav", "flash", "silence", "no flash"};
        EXPECT_EQ(alarm_.calls, sound ? loud : quiet);
        rig_.Close();
    }
}

}  // namespace
}  // namespace quillet
