// What the options and record-editor actions give back when their dialog closes:
// the topmost band, both clock timers, the shortcuts, and no key pressed meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "QuilletProcess.h"
#include "core/menu/MenuRules.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

bool Topmost(HWND w) { return (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

struct DialogCase {
    const char* name;
    const wchar_t* caption;
    std::function<void(HWND clock)> open;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogReturn : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogReturn, GivesBackTheBandTheTimersAndTheShortcuts) {
    const DialogCase& c = GetParam();
    // Stopped in view, topmost, the caption showing the stopwatch, F5 to start and stop.
    StartedClock clock(
        "[Window]\r\nDoubleRun=1\r\nFore=1\r\nTitle=時刻\r\n[Rayout]\r\nMode=2\r\n"
        "[ShortCut]\r\nStStart=00000,00000000116\r\n[StopWatch]\r\nExitOption=1\r\nWatching=0\r\nExitRecord=0\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    const HWND w = clock.Window();
    ASSERT_TRUE(WaitFor([&] { return Topmost(w); }));

    c.open(w);
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = ProcessWindow(clock.Pid(), nullptr, c.caption)) != nullptr; }));
    EXPECT_FALSE(Topmost(w));  // out of the band while the dialog is open
    TapKey(VK_F5);             // pressed while no shortcut is polled: it must never fire later
    ASSERT_TRUE(Answers(dialog));
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), nullptr, c.caption) == nullptr; }));

    EXPECT_TRUE(WaitFor([&] { return Topmost(w); }));
    // Five polls with the key up: the press made during the dialog was flushed.
    EXPECT_FALSE(WaitFor([&] { return clock.app->ControlText(ids::startStopButton) == "■"; }, 500));
    // Both clock timers tick again: the seconds and the caption move on.
    const std::string time = clock.app->ControlText(ids::clockLabel);
    const std::string caption = clock.app->Caption();
    EXPECT_TRUE(WaitFor([&] { return clock.app->ControlText(ids::clockLabel) != time; }, 2500));
    EXPECT_TRUE(WaitFor([&] { return clock.app->Caption() != caption; }, 2500));
    // And the shortcut fires again.
    TapKey(VK_F5);
    EXPECT_TRUE(WaitFor([&] { return clock.app->ControlText(ids::startStopButton) == "■"; }, 2000));
    ASSERT_TRUE(clock.app->Close());
}

// Another program asking every window to close while the dialog is open: the
// dialog ends, and the clock closes (and saves) after it, not under it.
TEST_P(DialogReturn, ACloseAskedForDuringTheDialogHappensAfterIt) {
    const DialogCase& c = GetParam();
    StartedClock clock("[Window]\r\nDoubleRun=1\r\nFore=1\r\n[Rayout]\r\nMode=1\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    c.open(clock.Window());
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = ProcessWindow(clock.Pid(), nullptr, c.caption)) != nullptr; }));
    PostMessageW(clock.Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(clock.app->WaitForExit(500));  // the dialog is still the user's
    EXPECT_NE(ProcessWindow(clock.Pid(), nullptr, c.caption), nullptr);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(clock.app->WaitForExit(5000));
    EXPECT_EQ(ProfileValue(clock.folder.ProfileBytes(), "Window", "Fore"), "1");
}

INSTANTIATE_TEST_SUITE_P(Both, DialogReturn,
                         ::testing::Values(DialogCase{"options", L"オプション画面　クイレット Ver1.06",
                                                      [](HWND clock) {
                                                          PostMessageW(GetDlgItem(clock, ids::optionsButton), BM_CLICK,
                                                                       0, 0);
                                                      }},
                                           DialogCase{
                                               "record_editor", L"レコード編集",
                                               [](HWND clock) { PostMessageW(clock, WM_COMMAND, kKeyRecordEdit, 0); }}),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::e2e
