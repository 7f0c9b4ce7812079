/*
 * Checks where the labels and buttons land for a given window size, layout mode, hide setting and
 * caption item, and how large the client area must be to hold them. Settings turns the setting
 * texts into AppSettings, Sizes supplies fixed measures, and both go to LayOutControls or
 * ClientToFit. The expected numbers follow one scheme: button rows are stacked up from the bottom
 * edge, and the labels are centred as a block in the space above them. The tests share no state,
 * so their order does not matter.
 */
#include "core/layout/ControlLayout.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

// The defaults keep the buttons and a title that does not show the stopwatch. The title matters in
// layout "0", where a stopwatch title brings in two more buttons and narrows the options button.
AppSettings Settings(const char* layoutMode, const char* hideButtons = "0", const char* title = "プログラム名") {
    return test::SettingsWith({{&AppSettings::LayoutMode, layoutMode},
                               {&AppSettings::HideButtons, hideButtons},
                               {&AppSettings::CaptionItem, title}});
}

// After the client size come the clock's height, the stopwatch's height, the height of a button
// row and the widths of the two stopwatch buttons. Equal label heights would hide a mix-up of the
// two, so one test below passes 20 and 16 instead.
LayoutSizes Sizes(float w, float h) { return LayoutSizes{w, h, 16, 16, 17, 25, 25}; }

// Two rows of 17 end at the bottom edge: 54 - 17 = 37 for the mode button, 37 - 17 = 20 for the
// options button. The clock is centred in those 20: (20 - 16) / 2 = 2.
TEST(ControlLayout, ClockViewWithButtons) {
    const Layout l = LayOutControls(Settings("0"), Sizes(112, 54));
    EXPECT_EQ(l.modeButton.visible, true);
    EXPECT_EQ(l.modeButton.top, 37.0f);
    EXPECT_EQ(l.modeButton.width, 112.0f);
    EXPECT_EQ(l.optionsButton.top, 20.0f);
    EXPECT_EQ(l.optionsButton.width, 112.0f);
    EXPECT_EQ(l.startStopButton.visible, false);
    EXPECT_EQ(l.resetButton.visible, false);
    EXPECT_EQ(l.clock.visible, true);
    EXPECT_EQ(l.clock.top, 2.0f);
    EXPECT_EQ(l.clock.left, 0.0f);
    EXPECT_EQ(l.clock.width, 112.0f);
    EXPECT_EQ(l.stop.visible, false);
}

// One button row, at 61 - 17 = 44, is filled from the right: reset at 112 - 25 = 87, start at 87 -
// 25 = 62, and the options button takes the remaining 62. The labels form a block of 32: (44 - 32)
// / 2 = 6, then 6 + 16 = 22.
TEST(ControlLayout, BothLabelsClockFirst) {
    const Layout l = LayOutControls(Settings("2"), Sizes(112, 61));
    EXPECT_EQ(l.modeButton.visible, false);
    EXPECT_EQ(l.optionsButton.top, 44.0f);
    EXPECT_EQ(l.resetButton.left, 87.0f);
    EXPECT_EQ(l.resetButton.top, 44.0f);
    EXPECT_EQ(l.startStopButton.left, 62.0f);
    EXPECT_EQ(l.startStopButton.top, 44.0f);
    EXPECT_EQ(l.optionsButton.width, 62.0f);
    EXPECT_EQ(l.clock.top, 6.0f);
    EXPECT_EQ(l.stop.top, 22.0f);
}

TEST(ControlLayout, StopwatchFirstAndStopwatchView) {
    Layout l = LayOutControls(Settings("3"), Sizes(112, 61));
    EXPECT_EQ(l.stop.top, 6.0f);
    EXPECT_EQ(l.clock.top, 22.0f);
    l = LayOutControls(Settings("1"), Sizes(112, 54));
    EXPECT_EQ(l.clock.visible, false);
    EXPECT_EQ(l.stop.visible, true);
    EXPECT_EQ(l.stop.top, 2.0f);
    EXPECT_EQ(l.modeButton.top, 37.0f);
    EXPECT_EQ(l.startStopButton.visible, true);
    EXPECT_EQ(l.startStopButton.top, 20.0f);
    EXPECT_EQ(l.optionsButton.width, 62.0f);
}

TEST(ControlLayout, ClockViewShowsTheStopwatchButtonsWhenTheTitleShowsTheStopwatch) {
    const Layout l = LayOutControls(Settings("0", "0", "ストップウォッチ"), Sizes(112, 54));
    EXPECT_EQ(l.startStopButton.visible, true);
    EXPECT_EQ(l.resetButton.visible, true);
    EXPECT_EQ(l.resetButton.left, 87.0f);
    EXPECT_EQ(l.startStopButton.top, 20.0f);
    EXPECT_EQ(l.optionsButton.width, 62.0f);
    EXPECT_EQ(l.stop.visible, false);
}

// 50 - 25 - 25 leaves nothing, so the options button falls back to 10 and pushes its neighbours
// right; reset then ends at 60, past the edge. The fallback is no general minimum: at 51 the
// button is 1 wide.
TEST(ControlLayout, TooNarrowGivesATenPixelOptionsButton) {
    const Layout l = LayOutControls(Settings("1"), Sizes(50, 54));
    EXPECT_EQ(l.optionsButton.width, 10.0f);
    EXPECT_EQ(l.startStopButton.left, 10.0f);
    EXPECT_EQ(l.resetButton.left, 35.0f);
    const Layout wider = LayOutControls(Settings("1"), Sizes(51, 54));
    EXPECT_EQ(wider.optionsButton.width, 1.0f);
}

// Centring would give (6 - 16) / 2 = -5, which is raised to 0. In layout "2" the single row is at
// 23 and (23 - 32) / 2 = -4.5 becomes 0 too; the second label still follows at 16, even though it
// then overlaps the row.
TEST(ControlLayout, TooLowPutsLabelsAtTopNeverNegative) {
    Layout l = LayOutControls(Settings("0"), Sizes(112, 40));  // options row at 6
    EXPECT_EQ(l.clock.top, 0.0f);
    l = LayOutControls(Settings("2"), Sizes(112, 40));
    EXPECT_EQ(l.clock.top, 0.0f);
    EXPECT_EQ(l.stop.top, 16.0f);
}

TEST(ControlLayout, HalvingKeepsTheFraction) {
    const Layout l = LayOutControls(Settings("0"), Sizes(112, 55));
    EXPECT_EQ(l.clock.top, 2.5f);
}

TEST(ControlLayout, WithoutButtonsLabelsStackFromTheTop) {
    Layout l = LayOutControls(Settings("2", "1"), Sizes(112, 61));
    EXPECT_EQ(l.clock.top, 0.0f);
    EXPECT_EQ(l.stop.top, 16.0f);
    EXPECT_EQ(l.startStopButton.visible, false);
    EXPECT_EQ(l.resetButton.visible, false);
    // modeButton and optionsButton are not placed here.
    EXPECT_FALSE(l.modeButton.visible || l.modeButton.top || l.optionsButton.visible || l.optionsButton.top);
    // "1.0" hides the buttons just as "1" does. With a clock of 20 and a stopwatch of 16, the 16
    // expected for the clock is the height of the label above it, not its own.
    l = LayOutControls(Settings("3", "1.0"), LayoutSizes{112, 61, 20, 16, 17, 25, 25});
    EXPECT_EQ(l.stop.top, 0.0f);
    EXPECT_EQ(l.clock.top, 16.0f);
    l = LayOutControls(Settings("1", "1"), Sizes(112, 61));
    EXPECT_EQ(l.stop.top, 0.0f);
    EXPECT_EQ(l.clock.visible, false);
}

// The buttons are laid out exactly when the window shows them: "2" keeps them.
TEST(ControlLayout, ButtonsAreLaidOutWhenTheWindowShowsThem) {
    for (const char* shown : {"0", "2", "-1", "x"}) {
        const Layout l = LayOutControls(Settings("0", shown), Sizes(112, 54));
        EXPECT_EQ(l.modeButton.visible, true) << shown;
        EXPECT_EQ(l.optionsButton.top, 20.0f) << shown;
        EXPECT_EQ(l.clock.top, 2.0f) << shown;  // centred above the buttons, not at the top
    }
}

TEST(ControlLayout, AnUnknownLayoutLeavesTheLabelsAndStillPlacesTheButtons) {
    const Layout l = LayOutControls(Settings("9"), Sizes(112, 61));
    EXPECT_FALSE(l.clock.visible || l.clock.top || l.clock.width);
    EXPECT_FALSE(l.stop.visible || l.stop.top || l.stop.width);
    EXPECT_EQ(l.modeButton.visible, false);
    EXPECT_EQ(l.optionsButton.top, 44.0f);
    EXPECT_EQ(l.optionsButton.width, 62.0f);
    EXPECT_EQ(l.startStopButton.visible, true);
    EXPECT_EQ(l.resetButton.left, 87.0f);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The labels' heights are 16 and the button rows 17 each; the clock's text is
// 60 wide, the stopwatch's 90, with a margin of 4 left and right.
TEST(ClientToFit, GrowsToTheWidestTextThatShowsAndNeverShrinks) {
    struct Case {
        const char* mode;
        const char* hidden;
        float width, height;              // the client area now
        float wantedWidth, wantedHeight;  // what it must be
    };
    // Width is the widest visible text plus 4 on both sides, 60 + 8 = 68 or 90 + 8 = 98. Height is
    // the labels plus the rows: 16 + 2 * 17 = 50, or 2 * 16 + 17 = 49. Width and height grow
    // independently.
    const Case cases[] = {
        {"0", "0", 40, 30, 68, 50},      // the clock and two rows of buttons
        {"1", "0", 40, 30, 98, 50},      // the stopwatch
        {"2", "0", 40, 30, 98, 49},      // both labels, one row
        {"3", "1", 40, 30, 98, 32},      // both labels, no buttons
        {"1", "1", 40, 10, 98, 16},      // the stopwatch alone
        {"0", "0", 200, 100, 200, 100},  // sized larger by the user: kept
        {"1", "0", 200, 20, 200, 50},    // wide enough, too low
        {"7", "0", 40, 30, 40, 30},      // a hand-edited layout shows no label: as it is
    };
    for (const Case& c : cases) {
        const ClientSize fit = ClientToFit(Settings(c.mode, c.hidden), Sizes(c.width, c.height), 60, 90, 4);
        EXPECT_EQ(fit.width, c.wantedWidth) << c.mode << " " << c.hidden << " " << c.width;
        EXPECT_EQ(fit.height, c.wantedHeight) << c.mode << " " << c.hidden << " " << c.width;
    }
}

}  // namespace
}  // namespace quillet
