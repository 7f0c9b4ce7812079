// The clock's faces on the real window: the 12-hour form on the label and in the
// caption, and the weekday and era dates in the caption, at a fixed wall-clock time.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>

#include "tests/support/FixedWallClock.h"
#include "tests/support/MainWindowRig.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

struct FaceCase {
    const char* name;
    const char* window;  // [Window] keys
    const char* label;   // the clock label
    const char* caption;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class MainWindowFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(MainWindowFaces, TheLabelAndTheCaptionReadTheChosenForms) {
    const FaceCase& c = GetParam();
    // A Sunday afternoon in the ninth year of 令和.
    test::FixedWallClock wall(test::FixedWallClock::At(2027, 1, 3, 15, 4, 9));
    MainWindow::Options options;
    options.wall = &wall;
    Win32KeyStates keys;
    test::MainWindowRig rig;
    ASSERT_TRUE(rig.Open(std::string("[Window]\r\nDoubleRun=1\r\n") + c.window, keys, {}, options));
    SendMessageW(rig.Window(), WM_TIMER, MainWindowIds::kClockTimer, 0);
    SendMessageW(rig.Window(), WM_TIMER, MainWindowIds::kCaptionTimer, 0);
    EXPECT_EQ(GetText(GetDlgItem(rig.Window(), MainWindowIds::clockLabel)), c.label);
    EXPECT_EQ(GetText(rig.Window()), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MainWindowFaces,
    ::testing::Values(FaceCase{"TwelveHourWithSeconds", "Hour12=1\r\nTitle=時刻\r\n", "午後 3:04:09", "午後 3:04:09"},
                      FaceCase{"TwelveHourWithoutSeconds", "Hour12=1\r\nTIME=1\r\nTitle=時刻\r\n", "午後 3:04",
                               "午後 3:04"},
                      FaceCase{"TwentyFourHourAsBefore", "Title=時刻\r\n", "15:04:09", "15:04:09"},
                      FaceCase{"DateAndWeekday", "Title=月日(曜日)\r\n", "15:04:09", "2027/01/03(日)"},
                      FaceCase{"EraDate", "Title=和暦\r\n", "15:04:09", "令和9年1月3日(日)"}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
