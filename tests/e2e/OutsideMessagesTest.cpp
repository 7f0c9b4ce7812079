// Messages another program posts or sends to the clock's windows: whatever they
// carry, the clock runs on, its menus still close, and its exit still saves.
#include <gtest/gtest.h>

#include <dde.h>

#include <string>

#include "QuilletProcess.h"
#include "win32/window/LapListWindowIds.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/TimerWindowIds.h"

namespace quillet::e2e {
namespace {

constexpr wchar_t kMenuClass[] = L"#32768";

// The clock with its lap list and its timer window open.
struct ClockWithWindows : StartedClock {
    ClockWithWindows() : StartedClock("[Window]\r\nDoubleRun=1\r\n[LapList]\r\nShow=1\r\n[Timer]\r\nShow=1\r\n") {}

    HWND Find(const wchar_t* className) const {
        HWND w = nullptr;
        WaitFor([&] { return (w = ProcessWindow(Pid(), className, nullptr)) != nullptr; });
        return w;
    }
    HWND Menu() const { return ProcessWindow(Pid(), kMenuClass, nullptr); }
    bool OpenContextMenu() const {
        if (!BringToFront(Window())) return false;
        const RECT label = WindowRect(GetDlgItem(Window(), MainWindowIds::clockLabel));
        RightClickAt({(label.left + label.right) / 2, (label.top + label.bottom) / 2});
        return WaitFor([&] { return Menu() != nullptr; }, 3000);
    }
    // Closes it and tells whether the exit saved: the place it writes is there.
    bool ClosesAndSaves() const {
        if (!app->Close()) return false;
        return ProfileValue(folder.ProfileBytes(), "Window", "SCREEN_X") != "<missing>";
    }
};

// A conversation another program starts while the right-click menu is open: the
// menu still answers Esc, and the clock still ends and saves when asked.
TEST(OutsideMessages, AConversationPostedWhileTheMenuIsOpenChangesNothing) {
    ClockWithWindows c;
    ASSERT_TRUE(c.app->WaitForWindow());
    ASSERT_TRUE(c.OpenContextMenu());
    for (UINT msg = WM_DDE_FIRST; msg <= WM_DDE_LAST; ++msg) {
        PostMessageW(c.Window(), msg, 0, 0x10);
        PostMessageW(c.Menu(), msg, 0, 0x10);
    }
    ASSERT_NE(c.Menu(), nullptr);
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return c.Menu() == nullptr; }, 3000)) << "the menu did not close on Esc";
    EXPECT_TRUE(c.ClosesAndSaves());
}

// A text of any length sent to any window of the clock is taken or refused.
// Under Wine a refused one is never answered: the sender waits for nothing but
// its own time-out, so each send waits briefly, and a last message, which the
// clock takes after them, shows that it took them all.
TEST(OutsideMessages, TextsOfAnyLengthSentToEveryWindowLeaveTheClockRunning) {
    ClockWithWindows c;
    ASSERT_TRUE(c.app->WaitForWindow());
    const HWND windows[] = {c.Window(), c.Find(LapListWindowIds::kWindowClass), c.Find(TimerWindowIds::kWindowClass)};
    for (const HWND w : windows) ASSERT_NE(w, nullptr);
    const auto send = [](HWND w, UINT msg, WPARAM wp, const void* lp, UINT waitMs) {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(w, msg, wp, reinterpret_cast<LPARAM>(lp), SMTO_NORMAL, waitMs, &result) != 0;
    };
    for (const std::size_t length : {std::size_t{1} << 20, std::size_t{4} << 20}) {
        const std::wstring text(length, L'W');
        std::wstring back(length + 1, L'\0');
        std::string data(length, 'x');
        const COPYDATASTRUCT copy{7, static_cast<DWORD>(data.size()), data.data()};
        for (const HWND w : windows) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", window " << w);
            send(w, WM_SETTEXT, 0, text.c_str(), 500);
            send(w, WM_GETTEXT, back.size(), back.data(), 500);
            send(w, WM_COPYDATA, 0, &copy, 500);
            EXPECT_TRUE(send(w, WM_NULL, 0, nullptr, 20000));
            ASSERT_TRUE(c.app->Running());
        }
    }
    EXPECT_TRUE(c.ClosesAndSaves());
}

}  // namespace
}  // namespace quillet::e2e
