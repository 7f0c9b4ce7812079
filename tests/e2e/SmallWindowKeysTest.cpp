// The keyboard in the clock's small windows: Tab moves between their controls
// and Esc closes them, as in a dialog.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

#include "core/menu/MenuRules.h"
#include "win32/window/LapListWindowIds.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/TimerWindowIds.h"

namespace quillet::e2e {
namespace {

// The control of `window`'s thread that has the keyboard focus.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

struct Case {
    const char* name;
    int command;
    const wchar_t* windowClass;
};

TEST(SmallWindowKeys, TabMovesTheFocusAndEscClosesTheWindow) {
    StartedClock c("[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n");  // the stopwatch in view
    ASSERT_TRUE(c.app->WaitForWindow());
    // Running, the list's "ラップ" button takes the focus after the list: a stop for Tab.
    PostMessageW(GetDlgItem(c.Window(), MainWindowIds::startStopButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return c.app->ControlText(MainWindowIds::startStopButton) == "■"; }));
    for (const Case& w : {Case{"lap list", kKeyLapList, LapListWindowIds::kWindowClass},
                          Case{"timer", kKeyTimer, TimerWindowIds::kWindowClass}}) {
        SCOPED_TRACE(w.name);
        const auto window = [&] { return ProcessWindow(c.Pid(), w.windowClass, nullptr); };
        PostMessageW(c.Window(), WM_COMMAND, static_cast<WPARAM>(w.command), 0);
        ASSERT_TRUE(WaitFor([&] { return window() != nullptr; }));
        const HWND shown = window();
        ASSERT_TRUE(BringToFront(shown));
        // The focus is in the window: on one of its controls or, activated by the test, on itself.
        const auto inside = [&](HWND focus) { return focus == shown || IsChild(shown, focus); };
        ASSERT_TRUE(WaitFor([&] { return inside(FocusOf(shown)); }));
        const HWND before = FocusOf(shown);
        TapKey(VK_TAB);
        EXPECT_TRUE(WaitFor([&] {
            const HWND now = FocusOf(shown);
            return now != before && IsChild(shown, now);
        }));
        TapKey(VK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return window() == nullptr; })) << "Esc did not close it";
    }
    ASSERT_TRUE(c.app->Close());
}

}  // namespace
}  // namespace quillet::e2e
