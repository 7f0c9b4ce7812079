/*
 * Checks where the window's buttons and labels go for given settings and sizes, by comparing the
 * Layout that ReControllBox returns with worked positions. Buttons are placed from the bottom and
 * right edges, and the labels are centred as one block in the height left above them. The tests go
 * from the ordinary views to windows that are too small, hidden buttons and odd setting texts.
 */
#include "window/ReControllBox.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

AppSettings Settings(const char* rayout, const char* notButton = "0", const char* title = "プログラム名") {
    return test::SettingsWith(
        {{&AppSettings::RayoutMode, rayout}, {&AppSettings::NotButton, notButton}, {&AppSettings::Title, title}});
}

// The window is w by h, each label is 16 high, a button row is 17 high, and cmdSt and cmdReset are
// 25 wide. The expected numbers below follow from these.
LayoutSizes Sizes(float w, float h) { return LayoutSizes{w, h, 16, 16, 17, 25, 25}; }

TEST(ReControllBox, ClockViewWithButtons) {
    const Layout l = ReControllBox(Settings("0"), Sizes(112, 54));
    EXPECT_EQ(l.cmdMode.visible, true);
    // cmdMode takes the bottom row at 54 - 17 = 37 and cmdOpt the row above at 37 - 17 = 20. The
    // clock is centred in those 20: (20 - 16) / 2 = 2.
    EXPECT_EQ(l.cmdMode.top, 37.0f);
    EXPECT_EQ(l.cmdMode.width, 112.0f);
    EXPECT_EQ(l.cmdOpt.top, 20.0f);
    EXPECT_EQ(l.cmdOpt.width, 112.0f);
    EXPECT_EQ(l.cmdSt.visible, false);
    EXPECT_EQ(l.cmdReset.visible, false);
    EXPECT_EQ(l.clock.visible, true);
    EXPECT_EQ(l.clock.top, 2.0f);
    EXPECT_EQ(l.clock.left, 0.0f);
    EXPECT_EQ(l.clock.width, 112.0f);
    EXPECT_EQ(l.stop.visible, false);
}

TEST(ReControllBox, BothLabelsClockFirst) {
    const Layout l = ReControllBox(Settings("2"), Sizes(112, 61));
    EXPECT_EQ(l.cmdMode.visible, false);
    // With cmdMode hidden there is one row, at 61 - 17 = 44. From the right, cmdReset starts at
    // 112 - 25 = 87 and cmdSt at 87 - 25 = 62, which leaves 62 for cmdOpt. Two labels are 32 high
    // together, so they start at (44 - 32) / 2 = 6 and 6 + 16 = 22.
    EXPECT_EQ(l.cmdOpt.top, 44.0f);
    EXPECT_EQ(l.cmdReset.left, 87.0f);
    EXPECT_EQ(l.cmdReset.top, 44.0f);
    EXPECT_EQ(l.cmdSt.left, 62.0f);
    EXPECT_EQ(l.cmdSt.top, 44.0f);
    EXPECT_EQ(l.cmdOpt.width, 62.0f);
    EXPECT_EQ(l.clock.top, 6.0f);
    EXPECT_EQ(l.stop.top, 22.0f);
}

TEST(ReControllBox, StopwatchFirstAndStopwatchView) {
    Layout l = ReControllBox(Settings("3"), Sizes(112, 61));
    EXPECT_EQ(l.stop.top, 6.0f);
    EXPECT_EQ(l.clock.top, 22.0f);
    l = ReControllBox(Settings("1"), Sizes(112, 54));
    EXPECT_EQ(l.clock.visible, false);
    EXPECT_EQ(l.stop.visible, true);
    EXPECT_EQ(l.stop.top, 2.0f);
    EXPECT_EQ(l.cmdMode.top, 37.0f);
    EXPECT_EQ(l.cmdSt.visible, true);
    EXPECT_EQ(l.cmdSt.top, 20.0f);
    EXPECT_EQ(l.cmdOpt.width, 62.0f);
}

TEST(ReControllBox, ClockViewShowsTheStopwatchButtonsWhenTheTitleShowsTheStopwatch) {
    const Layout l = ReControllBox(Settings("0", "0", "ストップウォッチ"), Sizes(112, 54));
    // The title alone brings these two buttons in, which cuts cmdOpt from 112 to 62; the stopwatch
    // label stays hidden.
    EXPECT_EQ(l.cmdSt.visible, true);
    EXPECT_EQ(l.cmdReset.visible, true);
    EXPECT_EQ(l.cmdReset.left, 87.0f);
    EXPECT_EQ(l.cmdSt.top, 20.0f);
    EXPECT_EQ(l.cmdOpt.width, 62.0f);
    EXPECT_EQ(l.stop.visible, false);
}

TEST(ReControllBox, TooNarrowGivesATenPixelOptionsButton) {
    const Layout l = ReControllBox(Settings("1"), Sizes(50, 54));
    // 50 - 25 - 25 leaves nothing, so the width becomes 10 and the other two buttons move right,
    // the last one past the window's edge. The 10 is no minimum: at 51 the one pixel left over is
    // used as it is.
    EXPECT_EQ(l.cmdOpt.width, 10.0f);
    EXPECT_EQ(l.cmdSt.left, 10.0f);
    EXPECT_EQ(l.cmdReset.left, 35.0f);
    const Layout wider = ReControllBox(Settings("1"), Sizes(51, 54));
    EXPECT_EQ(wider.cmdOpt.width, 1.0f);
}

TEST(ReControllBox, TooLowPutsLabelsAtTopNeverNegative) {
    Layout l = ReControllBox(Settings("0"), Sizes(112, 40));  // options row at 6
    // Centring would give (6 - 16) / 2 = -5 here, and (23 - 32) / 2 = -4.5 for the two labels
    // below.
    EXPECT_EQ(l.clock.top, 0.0f);
    l = ReControllBox(Settings("2"), Sizes(112, 40));
    EXPECT_EQ(l.clock.top, 0.0f);
    EXPECT_EQ(l.stop.top, 16.0f);
}

TEST(ReControllBox, HalvingKeepsTheFraction) {
    const Layout l = ReControllBox(Settings("0"), Sizes(112, 55));
    EXPECT_EQ(l.clock.top, 2.5f);
}

TEST(ReControllBox, WithoutButtonsLabelsStackFromTheTop) {
    Layout l = ReControllBox(Settings("2", "1"), Sizes(112, 61));
    EXPECT_EQ(l.clock.top, 0.0f);
    EXPECT_EQ(l.stop.top, 16.0f);
    EXPECT_EQ(l.cmdSt.visible, false);
    EXPECT_EQ(l.cmdReset.visible, false);
    // cmdMode and cmdOpt are not placed here.
    EXPECT_FALSE(l.cmdMode.visible || l.cmdMode.top || l.cmdOpt.visible || l.cmdOpt.top);
    l = ReControllBox(Settings("3", "1.0"), LayoutSizes{112, 61, 20, 16, 17, 25, 25});
    // The clock is 20 high here so that the two heights differ: its top of 16 is the height of the
    // stopwatch label above it, not its own.
    EXPECT_EQ(l.stop.top, 0.0f);
    EXPECT_EQ(l.clock.top, 16.0f);
    l = ReControllBox(Settings("1", "1"), Sizes(112, 61));
    EXPECT_EQ(l.stop.top, 0.0f);
    EXPECT_EQ(l.clock.visible, false);
}

// The buttons are laid out exactly when the window shows them: "2" keeps them.
TEST(ReControllBox, ButtonsAreLaidOutWhenTheWindowShowsThem) {
    for (const char* shown : {"0", "2", "-1", "x"}) {
        const Layout l = ReControllBox(Settings("0", shown), Sizes(112, 54));
        EXPECT_EQ(l.cmdMode.visible, true) << shown;
        EXPECT_EQ(l.cmdOpt.top, 20.0f) << shown;
        EXPECT_EQ(l.clock.top, 2.0f) << shown;  // centred above the buttons, not at the top
    }
}

TEST(ReControllBox, AnUnknownLayoutLeavesTheLabelsAndStillPlacesTheButtons) {
    const Layout l = ReControllBox(Settings("9"), Sizes(112, 61));
    EXPECT_FALSE(l.clock.visible || l.clock.top || l.clock.width);
    EXPECT_FALSE(l.stop.visible || l.stop.top || l.stop.width);
    // For the buttons, 9 gives the same places as the views with both labels: one row at 61 - 17 =
    // 44, with the stopwatch buttons in it.
    EXPECT_EQ(l.cmdMode.visible, false);
    EXPECT_EQ(l.cmdOpt.top, 44.0f);
    EXPECT_EQ(l.cmdOpt.width, 62.0f);
    EXPECT_EQ(l.cmdSt.visible, true);
    EXPECT_EQ(l.cmdReset.left, 87.0f);
}

}  // namespace
}  // namespace quillet
