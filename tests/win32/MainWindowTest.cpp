// The main window in this process: what one clock tick costs.
#include "win32/window/MainWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/menu/MenuRules.h"
#include "win32/window/MainWindowIds.h"
#include "win32/kit/WindowStyle.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/MainWindowRig.h"

namespace quillet {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    virtual std::string Profile() const {
        return "[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=2\r\n"
               "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n";
    }
    void SetUp() override {
        ASSERT_TRUE(rig_.Open(Profile(), keys_, [this](HWND window) { BeforeStart(window); }));
        main_ = &rig_.Main();
    }
    virtual void BeforeStart(HWND) {}
    void TearDown() override { rig_.Close(); }
    static void Pump() { test::MainWindowRig::Pump(); }
    // One clock tick and the repaint it causes.
    void Tick() {
        SendMessageW(main_->Window(), WM_TIMER, MainWindowIds::kClockTimer, 0);
        for (int id : {MainWindowIds::clockLabel, MainWindowIds::stopwatchLabel})
            UpdateWindow(GetDlgItem(main_->Window(), id));
    }

    Win32KeyStates keys_;
    test::MainWindowRig rig_;
    MainWindow* main_ = nullptr;
};

TEST_F(MainWindowTest, AClockTickAllocatesNothingAndCreatesNoGdiObject) {
    ASSERT_EQ(main_->Settings().StopwatchOn, "1");
    Tick();  // the first tick may size what later ticks reuse
    const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const long before = test::AllocationCount();
    for (int i = 0; i < 200; ++i) {
        Tick();
        Sleep(1);  // the millisecond digits change on every tick
    }
    EXPECT_EQ(test::AllocationCount() - before, 0);
    if (gdiBefore == 0) {
        GTEST_SKIP() << "the GDI object count cannot be read here (Wine reports 0); the allocation count was checked";
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore);
}

TEST_F(MainWindowTest, TheLabelsKeepTheirPlaceAndWidthFromTickToTick) {
    const HWND stop = GetDlgItem(main_->Window(), MainWindowIds::stopwatchLabel);
    RECT first{};
    GetWindowRect(stop, &first);
    RECT client{};
    GetClientRect(main_->Window(), &client);
    EXPECT_EQ(first.right - first.left, client.right);  // spans the client width
    for (int i = 0; i < 20; ++i) {
        Tick();
        Sleep(7);
        RECT now{};
        GetWindowRect(stop, &now);
        EXPECT_TRUE(EqualRect(&now, &first));
    }
}

// What the labels hold at the moment the window first shows.
std::wstring g_shownWatchText;
WNDPROC g_formProc = nullptr;
LRESULT CALLBACK RecordFirstShow(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(lp)->flags & SWP_SHOWWINDOW) &&
        g_shownWatchText.empty()) {
        wchar_t text[64] = {};
        GetWindowTextW(GetDlgItem(hwnd, MainWindowIds::stopwatchLabel), text, 64);
        g_shownWatchText = text;
    }
    return CallWindowProcW(g_formProc, hwnd, msg, wp, lp);
}

class ShownAtStart : public MainWindowTest {
    std::string Profile() const override {
        return "[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=2\r\n"
               "[StopWatch]\r\nExitOption=1\r\nWatching=0\r\nExitRecord=12345\r\n";
    }
    void BeforeStart(HWND window) override {
        g_shownWatchText.clear();
        g_formProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordFirstShow)));
    }
};

// The window never shows its design's placeholder: the readings are in the
// labels before anything makes it visible.
TEST_F(ShownAtStart, TheFirstShownReadingIsTheRealOne) { EXPECT_EQ(g_shownWatchText, L"00:00:12.345"); }

class FramedUnmeasured : public MainWindowTest {
    std::string Profile() const override { return "[Window]\r\nDoubleRun=1\r\nWindowWaku=0\r\nWindowWakuAX=0\r\n"; }
};

// The frame command of either menu hides the frame and, when the framed size was
// recorded as the menu opened, measures the offsets once the change has settled.
TEST_F(FramedUnmeasured, TheFrameCommandMeasuresTheOffsetsWhenTheMenuRecordedTheSize) {
    const HWND w = main_->Window();
    const auto command = [&](bool menuOpened) {
        if (menuOpened) SendMessageW(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(w, FALSE)), 0);
        SendMessageW(w, WM_COMMAND, kKeyFrameless, 0);
        for (int i = 0; i < 20; ++i) {  // kSizeReadTimer runs 10 ms later
            Sleep(5);
            Pump();
        }
    };
    command(false);  // nothing recorded: hidden, not measured
    EXPECT_EQ(main_->Settings().Frameless, "1");
    EXPECT_EQ(main_->Settings().FrameOffsetX, "0");
    command(true);  // opened while hidden: shown again, nothing recorded
    EXPECT_EQ(main_->Settings().Frameless, "0");
    EXPECT_EQ(main_->Settings().FrameOffsetX, "0");
    command(true);  // opened while shown: hidden and measured
    EXPECT_EQ(main_->Settings().Frameless, "1");
    EXPECT_NE(main_->Settings().FrameOffsetX + main_->Settings().FrameOffsetY, "00");
}

class SeeThroughOnButtonFace : public MainWindowTest {
    std::string Profile() const override {
        return "[Window]\r\nDoubleRun=1\r\nTransparent=1\r\nBackColor=-2147483633\r\n";
    }
};

// A background that names a system colour follows a change of that colour at
// once, and so does the colour key that makes it see-through.
TEST_F(SeeThroughOnButtonFace, FollowsAChangeOfTheSystemColour) {
    const auto key = [this] {
        COLORREF k = 0;
        BYTE alpha = 0;
        DWORD flags = 0;
        GetLayeredWindowAttributes(main_->Window(), &k, &alpha, &flags);
        return k;
    };
    // The key lies next to the face, which the buttons are made of, and never on it.
    const auto keyFor = [](COLORREF face) { return TransparencyKeyFor(face, GetSysColor(COLOR_BTNTEXT)); };
    const INT element = COLOR_BTNFACE;
    const COLORREF face = GetSysColor(element);
    ASSERT_EQ(key(), keyFor(face));
    ASSERT_NE(key(), face);
    const COLORREF changed = face == RGB(10, 20, 30) ? RGB(30, 20, 10) : RGB(10, 20, 30);
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    SendMessageW(main_->Window(), WM_SYSCOLORCHANGE, 0, 0);
    Pump();
    const COLORREF followed = key();
    const COLORREF expected = keyFor(changed);
    SetSysColors(1, &element, &face);
    SendMessageW(main_->Window(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(followed, expected);
    EXPECT_NE(followed, changed);
    EXPECT_EQ(key(), keyFor(face));
}

}  // namespace
}  // namespace quillet
