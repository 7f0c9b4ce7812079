#include "window/Placement.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A 1920 × 1080 screen and the window as created, in twips at 15 per pixel.
const StartGeometry kGeometry{28800, 16200, 1920, 1635};

AppSettings Placed(const char* x, const char* y, const char* w, const char* h) {
    AppSettings s;
    s.ScreenX = x;
    s.ScreenY = y;
    s.ScreenW = w;
    s.ScreenH = h;
    return s;
}

TEST(LoadPosition, SavedPlacementOrCentred) {
    struct Case {
        AppSettings s;
        TwipsRect expected;
    };
    const TwipsRect centred{13440, 7282.5f, 1920, 1635};
    const Case cases[] = {
        {Placed("1500", "1200", "1800", "1170"), {1500, 1200, 1800, 1170}},
        {Placed("0", "0", "1800", "1170"), {0, 0, 1800, 1170}},            // 0 is not negative
        {Placed("-0.4", "30", "1800", "1170"), {-0.4f, 30, 1800, 1170}},   // rounds to 0
        {Placed("-1", "99999", "5", "5"), centred},                        // centred with its own size
        {Placed("-0.6", "30", "1800", "1170"), centred},
        {Placed("abc", "30", "1800", "1170"), centred},
        {Placed("40000", "300", "x", ""), {40000, 300, 1920, 1635}},       // second monitor; odd sizes
    };
    for (const Case& c : cases) EXPECT_EQ(LoadPosition(c.s, kGeometry), c.expected) << c.s.ScreenX;
}

TEST(BringOnto, KeepsTheSizeAndStaysInsideTheArea) {
    const PixelRect area{0, 0, 1920, 1040};
    EXPECT_EQ(BringOnto({5000, 300, 5130, 410}, area), (PixelRect{1790, 300, 1920, 410}));
    EXPECT_EQ(BringOnto({-900, -700, -770, -590}, area), (PixelRect{0, 0, 130, 110}));
    EXPECT_EQ(BringOnto({100, 2000, 230, 2110}, area), (PixelRect{100, 930, 230, 1040}));
    // Larger than the area: the top left corner is kept on it.
    EXPECT_EQ(BringOnto({-50, -50, 2950, 1950}, area), (PixelRect{0, 0, 3000, 2000}));
    // A second monitor's work area to the left.
    EXPECT_EQ(BringOnto({-5000, 10, -4870, 120}, {-1280, 0, 0, 1024}), (PixelRect{-1280, 10, -1150, 120}));
}

TEST(HiddenFrame, WorkedExample) {
    AppSettings s;
    s.WindowWaku = "0";
    s.WindowWakuAX = s.WindowWakuAY = s.WindowWakuAW = s.WindowWakuAH = "0";

    const WakuSave saved = pSaveWakuSize(s, {1500, 1200, 1800, 1170});
    ASSERT_TRUE(saved.WakuSaved);
    s.WindowWaku = "1";
    StoreWakuOffsets(s, saved, {1560, 1485, 1680, 825});
    EXPECT_EQ(s.WindowWakuAX, "-60");
    EXPECT_EQ(s.WindowWakuAY, "-285");
    EXPECT_EQ(s.WindowWakuAW, "120");
    EXPECT_EQ(s.WindowWakuAH, "345");

    // Next start: placed with its frame at the saved place, then stripped of it.
    EXPECT_EQ(WithWakuOffsets(s, {1620, 1770, 1560, 480}), (TwipsRect{1560, 1485, 1680, 825}));
}

TEST(HiddenFrame, RecordsOnlyWithTheFrameShownAndOffsetsUnmeasured) {
    AppSettings s;
    s.WindowWaku = "1";
    s.WindowWakuAX = "0";
    EXPECT_FALSE(pSaveWakuSize(s, {1, 2, 3, 4}).WakuSaved);
    s.WindowWaku = "0";
    s.WindowWakuAX = "-60";
    EXPECT_FALSE(pSaveWakuSize(s, {1, 2, 3, 4}).WakuSaved);

    // Measured offsets stay when the frame goes again.
    s.WindowWakuAY = "-285";
    StoreWakuOffsets(s, WakuSave{0, 0, 0, 0, true}, {100, 100, 100, 100});
    EXPECT_EQ(s.WindowWakuAX, "-60");
    EXPECT_EQ(s.WindowWakuAY, "-285");
}

TEST(HiddenFrame, SecondMonitorToTheRightIsRecordedIn32Bits) {
    AppSettings s;
    s.WindowWaku = s.WindowWakuAX = "0";
    const WakuSave saved = pSaveWakuSize(s, {40500, 1200, 1800, 1170});
    ASSERT_TRUE(saved.WakuSaved);
    EXPECT_EQ(saved.WakuSaveLeft, 40500);
    StoreWakuOffsets(s, saved, {40560, 1485, 1680, 825});
    EXPECT_EQ(s.WindowWakuAX, "-60");
}

TEST(HiddenFrame, UnmeasuredOrOddOffsetsMoveNothing) {
    AppSettings s;
    s.WindowWakuAX = s.WindowWakuAY = s.WindowWakuAW = "0";
    s.WindowWakuAH = "tall";
    EXPECT_EQ(WithWakuOffsets(s, {10, 20, 30, 40}), (TwipsRect{10, 20, 30, 40}));
}

}  // namespace
}  // namespace quillet
