#include "core/layout/Placement.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <limits>

#include "core/layout/Twips.h"

namespace quillet {
namespace {

// A 1920 × 1080 screen and the window as created, in twips at 15 per pixel.
const StartGeometry kGeometry{28800, 16200, 1920, 1635};

AppSettings Placed(const char* x, const char* y, const char* w, const char* h) {
    return test::SettingsWith({{&AppSettings::ScreenX, x},
                               {&AppSettings::ScreenY, y},
                               {&AppSettings::ScreenW, w},
                               {&AppSettings::ScreenH, h}});
}

TEST(StartPlace, SavedPlacementOrCentred) {
    struct Case {
        AppSettings s;
        TwipsRect expected;
    };
    const TwipsRect centred{13440, 7282.5f, 1920, 1635};
    const Case cases[] = {
        {Placed("1500", "1200", "1800", "1170"), {1500, 1200, 1800, 1170}},
        {Placed("0", "0", "1800", "1170"), {0, 0, 1800, 1170}},           // 0 is not negative
        {Placed("-0.4", "30", "1800", "1170"), {-0.4f, 30, 1800, 1170}},  // rounds to 0
        {Placed("-1", "99999", "5", "5"), centred},                       // centred with its own size
        {Placed("-0.6", "30", "1800", "1170"), centred},
        {Placed("abc", "30", "1800", "1170"), centred},
        {Placed("40000", "300", "x", ""), {40000, 300, 1920, 1635}},  // second monitor; odd sizes
    };
    for (const Case& c : cases) EXPECT_EQ(StartPlace(c.s, kGeometry), c.expected) << c.s.ScreenX;
}

TEST(StartPlace, ExtremeSavedValues) {
    struct Case {
        AppSettings s;
        TwipsRect expected;
    };
    const TwipsRect centred{13440, 7282.5f, 1920, 1635};
    const Case cases[] = {
        // Huge but finite: kept here, the fit brings them onto the screen.
        {Placed("1e38", "1e38", "1e38", "1e38"), {1e38f, 1e38f, 1e38f, 1e38f}},
        {Placed("1e9", "-1e9", "1e9", "1e9"), {1e9f, -1e9f, 1e9f, 1e9f}},
        {Placed("-1e38", "0", "1800", "1170"), centred},
        // Sizes that are not positive are absent: the creation size.
        {Placed("0", "-32768", "-32768", "-32768"), {0, -32768, 1920, 1635}},
        {Placed("1500", "1200", "0", "0"), {1500, 1200, 1920, 1635}},
        {Placed("1500", "1200", "-1800", "-1e38"), {1500, 1200, 1920, 1635}},
        // Beyond single precision, or no number at all: absent.
        {Placed("1500", "1e39", "1e39", "-1e39"), {1500, 7282.5f, 1920, 1635}},
        {Placed("1500", "nan", "nan", "inf"), {1500, 7282.5f, 1920, 1635}},
        {Placed("1e39", "1200", "1800", "1170"), centred},
        {Placed("nan", "1200", "1800", "1170"), centred},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartPlace(c.s, kGeometry), c.expected)
            << c.s.ScreenX << ' ' << c.s.ScreenY << ' ' << c.s.ScreenW << ' ' << c.s.ScreenH;
    }
}

TEST(TwipsToPixels, RoundsAndClampsAnyNumber) {
    struct Case {
        double twips;
        int dpi;
        int expected;
    };
    const Case cases[] = {
        {1500, 96, 100},
        {1440, 144, 144},
        {7.5, 96, 1},  // half a pixel rounds away from zero
        {-7.5, 96, -1},
        {-32768, 96, -2185},
        {1e9, 96, 66666667},
        {1e38, 96, kPixelLimit},
        {-1e38, 96, -kPixelLimit},
        {std::numeric_limits<double>::infinity(), 96, kPixelLimit},
        {std::numeric_limits<double>::quiet_NaN(), 96, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.expected) << c.twips << " at " << c.dpi;
}

TEST(ToPixels, HugeRectanglesStayInRange) {
    EXPECT_EQ(ToPixels({1500, 1200, 2700, 1500}, 96), (PixelRect{100, 80, 280, 180}));
    EXPECT_EQ(ToPixels({1500, 1200, 2700, 1500}, 144), (PixelRect{150, 120, 420, 270}));
    EXPECT_EQ(ToPixels({1e38f, -1e38f, 1e38f, 1e38f}, 96), (PixelRect{kPixelLimit, -kPixelLimit, 2 * kPixelLimit, 0}));
}

TEST(PixelsToTwips, FifteenAtNinetySixTenAtOneFortyFour) {
    struct Case {
        int pixels, dpi;
        float expected;
    };
    const Case cases[] = {
        {100, 96, 1500}, {100, 144, 1000}, {-4, 96, -60}, {1, 120, 12}, {25, 192, 187.5f}, {0, 144, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.expected) << c.pixels << " at " << c.dpi;
}

TEST(UsableDpi, AMonitorsDpiOrTheFallback) {
    struct Case {
        int dpi;
        int expected;
    };
    const Case cases[] = {{96, 96},    {144, 144},  {kMinimumDpi, kMinimumDpi}, {kMaximumDpi, kMaximumDpi},
                          {0, 120},    {-144, 120}, {kMinimumDpi - 1, 120},     {kMaximumDpi + 1, 120},
                          {65535, 120}};
    for (const Case& c : cases) EXPECT_EQ(UsableDpi(c.dpi, 120), c.expected) << c.dpi;
}

// What the profile keeps of a window: its place at the system's DPI, its size at its own.
TEST(SavedPlace, PositionAtTheSystemsDpiSizeAtTheWindows) {
    struct Case {
        PixelRect window;
        int positionDpi, sizeDpi;
        TwipsRect expected;
    };
    const Case cases[] = {
        // One DPI: exactly what the window's twips always were.
        {{100, 80, 220, 158}, 96, 96, {1500, 1200, 1800, 1170}},
        {{150, 120, 330, 237}, 144, 144, {1500, 1200, 1800, 1170}},
        // On a 144-dpi monitor to the right of a 96-dpi one: the spot in the system's
        // twips, the size as large as at 96 dpi.
        {{2100, 300, 2280, 417}, 96, 144, {31500, 4500, 1800, 1170}},
        // On a 96-dpi monitor of a system at 144 dpi.
        {{-1000, 50, -880, 128}, 144, 96, {-10000, 500, 1800, 1170}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedPlace(c.window, c.positionDpi, c.sizeDpi), c.expected) << c.window.left;
        // And back: the very rectangle.
        EXPECT_EQ(ToPixels(c.expected, c.positionDpi, c.sizeDpi), c.window) << c.window.left;
    }
}

// The place saved on a 144-dpi monitor, read at 96 dpi of another system
// (a profile carried over): the same twips mean the same size in inches.
TEST(SavedPlace, ReadAtAnotherDpiKeepsInchesNotPixels) {
    const TwipsRect saved = SavedPlace({150, 120, 330, 237}, 144, 144);
    EXPECT_EQ(ToPixels(saved, 96, 96), (PixelRect{100, 80, 220, 158}));
    EXPECT_EQ(ToPixels(saved, 96), ToPixels(saved, 96, 96));
}

TEST(FramedPlaceAfterDpiChange, RecordsAgainOnlyWhatWaitsForItsMeasurement) {
    AppSettings framed;
    framed.Frameless = "0";
    framed.FrameOffsetX = "0";
    AppSettings hidden = framed;
    hidden.Frameless = "1";
    AppSettings measured = framed;
    measured.FrameOffsetX = "-60";
    const TwipsRect now{1000, 800, 1200, 780};  // the window at its new DPI, in its twips
    const FramedPlace waiting{1500, 1200, 1800, 1170, true};
    struct Case {
        const char* name;
        FramedPlace saved;
        const AppSettings& s;
        FramedPlace expected;
    };
    const Case cases[] = {
        {"waiting, frame still shown: recorded again", waiting, framed, {1000, 800, 1200, 780, true}},
        {"waiting, frame gone meanwhile: no measurement", waiting, hidden, {}},
        {"waiting, measured meanwhile: nothing more", waiting, measured, {}},
        {"nothing waiting: left as it is", {1500, 1200, 1800, 1170, false}, framed, {1500, 1200, 1800, 1170, false}},
    };
    for (const Case& c : cases) {
        const FramedPlace got = FramedPlaceAfterDpiChange(c.saved, c.s, now);
        EXPECT_EQ(got.FramedRecorded, c.expected.FramedRecorded) << c.name;
        EXPECT_EQ(got.FramedLeft, c.expected.FramedLeft) << c.name;
        EXPECT_EQ(got.FramedTop, c.expected.FramedTop) << c.name;
        EXPECT_EQ(got.FramedWidth, c.expected.FramedWidth) << c.name;
        EXPECT_EQ(got.FramedHeight, c.expected.FramedHeight) << c.name;
    }
}

TEST(ScaledAboutTopLeft, TheSameCornerTheSizeInProportion) {
    struct Case {
        PixelRect window;
        int from, to;
        PixelRect expected;
    };
    const Case cases[] = {
        {{300, 200, 426, 303}, 96, 144, {300, 200, 489, 355}},        // 126 x 103 -> 189 x 154.5, half rounds up
        {{300, 200, 489, 355}, 144, 96, {300, 200, 426, 303}},        // and back
        {{-1500, 40, -1380, 118}, 96, 120, {-1500, 40, -1350, 138}},  // a monitor to the left
        {{10, 10, 130, 88}, 96, 96, {10, 10, 130, 88}},
        {{0, 0, 1, 1}, 96, 24, {0, 0, 0, 0}},                           // a quarter of a pixel is none
        {{0, 0, kPixelLimit, 10}, 96, 1920, {0, 0, kPixelLimit, 200}},  // never beyond the limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledAboutTopLeft(c.window, c.from, c.to), c.expected) << c.window.left << ' ' << c.to;
    }
}

TEST(FitInto, SizeBetweenMinimumAndAreaAndWhollyInside) {
    struct Case {
        PixelRect window;
        PixelRect area;
        PixelRect expected;
    };
    const PixelRect screen{0, 0, 1024, 768};
    const PixelRect wide{0, 0, 1920, 1040};
    const Case cases[] = {
        {{100, 80, 280, 180}, screen, {100, 80, 280, 180}},  // inside: untouched
        {{0, 0, 1024, 768}, screen, {0, 0, 1024, 768}},      // exactly fitting
        // One pixel on the screen is not enough.
        {{1023, 80, 1143, 180}, screen, {904, 80, 1024, 180}},
        {{-119, 767, 1, 867}, screen, {0, 668, 120, 768}},
        // Off every monitor: brought in, size kept.
        {{5000, 300, 5130, 410}, wide, {1790, 300, 1920, 410}},
        {{-900, -700, -770, -590}, wide, {0, 0, 130, 110}},
        {{100, 2000, 230, 2110}, wide, {100, 930, 230, 1040}},
        {{-5000, 10, -4870, 120}, {-1280, 0, 0, 1024}, {-1280, 10, -1150, 120}},  // a monitor to the left
        // Larger than the area: the area.
        {{-50, -50, 2950, 1950}, wide, {0, 0, 1920, 1040}},
        {{kPixelLimit, kPixelLimit, 2 * kPixelLimit, 2 * kPixelLimit}, screen, {0, 0, 1024, 768}},
        {{-kPixelLimit, -kPixelLimit, kPixelLimit, kPixelLimit}, screen, {0, 0, 1024, 768}},
        // Too small, empty or inside out: the minimum.
        {{100, 80, 110, 85}, screen, {100, 80, 220, 158}},
        {{-2185, -2185, -2185, -2185}, screen, {0, 0, 120, 78}},
        {{500, 300, 400, 200}, screen, {500, 300, 620, 378}},
        {{-kPixelLimit, -kPixelLimit, -kPixelLimit, -kPixelLimit}, screen, {0, 0, 120, 78}},
        // An area smaller than the minimum wins.
        {{10, 10, 300, 300}, {0, 0, 100, 50}, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitInto(c.window, {120, 78}, c.area), c.expected)
            << c.window.left << ',' << c.window.top << ',' << c.window.right << ',' << c.window.bottom;
    }
}

TEST(LapListRect, TheKeptPlaceComesBackAndOddValuesGiveNoneSoThatItOpensBesideTheClock) {
    AppSettings s;
    EXPECT_EQ(LapListRect(s, 96, 96), std::nullopt);  // never shown
    for (int dpi : {96, 144}) {
        StoreLapListRect(s, {-1300, 20, -900, 421}, dpi, dpi);
        EXPECT_EQ(LapListRect(s, dpi, dpi), (PixelRect{-1300, 20, -900, 421})) << dpi;
    }
    EXPECT_EQ(s.LapListX, "-13000");  // twips, as the clock's own place
    struct Case {
        const char *x, *y, *w, *h;
    };
    const Case odd[] = {{"x", "0", "100", "100"}, {"0", "", "100", "100"},    {"0", "0", "0", "100"},
                        {"0", "0", "100", "-5"},  {"nan", "0", "100", "100"}, {"0", "0", "1e39", "100"}};
    for (const Case& c : odd) {
        s.LapListX = c.x, s.LapListY = c.y, s.LapListW = c.w, s.LapListH = c.h;
        EXPECT_EQ(LapListRect(s, 96, 96), std::nullopt) << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h;
    }
    s.LapListX = "1e30", s.LapListY = "0", s.LapListW = "1500", s.LapListH = "1500";
    ASSERT_TRUE(LapListRect(s, 96, 96));
    EXPECT_EQ(LapListRect(s, 96, 96)->left, kPixelLimit);  // far away; the window's fit brings it back
}

// Shown at 144 dpi on a system at 96: kept as the clock's own place is.
TEST(LapListRect, KeptWithTheClocksTwoDpis) {
    AppSettings s;
    StoreLapListRect(s, {2100, 300, 2640, 750}, 96, 144);
    EXPECT_EQ(s.LapListX, "31500");  // the system's twips
    EXPECT_EQ(s.LapListY, "4500");
    EXPECT_EQ(s.LapListW, "5400");  // the list's own
    EXPECT_EQ(s.LapListH, "4500");
    EXPECT_EQ(LapListRect(s, 96, 144), (PixelRect{2100, 300, 2640, 750}));
    EXPECT_EQ(LapListRect(s, 96, 96), (PixelRect{2100, 300, 2460, 600}));  // back on a 96-dpi monitor
}

TEST(TimerWindowCorner, NoneUntilShownThenTheKeptCorner) {
    AppSettings s;
    EXPECT_EQ(TimerWindowCorner(s, 96), std::nullopt);
    StoreTimerWindowCorner(s, {300, 200, 626, 498}, 144);
    EXPECT_EQ(TimerWindowCorner(s, 144), (PixelRect{300, 200, 300, 200}));  // its size is its own
    s.TimerY = "x";
    EXPECT_EQ(TimerWindowCorner(s, 144), std::nullopt);
}

TEST(WhollyInside, EveryEdgeWithinTheAreaCounts) {
    struct Case {
        PixelRect window;
        bool inside;
    };
    const PixelRect area{-1280, 0, 1024, 740};  // a monitor to the left, a taskbar below
    const Case cases[] = {
        {{100, 80, 280, 180}, true},
        {{-1280, 0, 1024, 740}, true},    // the whole area
        {{-1280, 0, -1100, 100}, true},   // on the left monitor
        {{-1281, 0, -1100, 100}, false},  // one pixel past each edge
        {{100, -1, 280, 180}, false},
        {{900, 80, 1025, 180}, false},
        {{100, 700, 280, 741}, false},              // under the taskbar
        {{-32000, -32000, -31840, -31976}, false},  // where a minimised window is kept
        {{-2000, -10, 2000, 900}, false},           // larger than the area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WhollyInside(c.window, area), c.inside)
            << c.window.left << ',' << c.window.top << ',' << c.window.right << ',' << c.window.bottom;
        // What FitInto leaves alone is what lies wholly inside, for a window above the minimum.
        EXPECT_EQ(FitInto(c.window, {1, 1}, area) == c.window, c.inside);
    }
}

TEST(HiddenFrame, WorkedExample) {
    AppSettings s;
    s.Frameless = "0";
    s.FrameOffsetX = s.FrameOffsetY = s.FrameOffsetW = s.FrameOffsetH = "0";

    const FramedPlace saved = RecordFramedPlace(s, {1500, 1200, 1800, 1170});
    ASSERT_TRUE(saved.FramedRecorded);
    s.Frameless = "1";
    StoreFrameOffsets(s, saved, {1560, 1485, 1680, 825});
    EXPECT_EQ(s.FrameOffsetX, "-60");
    EXPECT_EQ(s.FrameOffsetY, "-285");
    EXPECT_EQ(s.FrameOffsetW, "120");
    EXPECT_EQ(s.FrameOffsetH, "345");

    // Next start: placed with its frame at the saved place, then stripped of it.
    EXPECT_EQ(WithFrameOffsets(s, {1620, 1770, 1560, 480}), (TwipsRect{1560, 1485, 1680, 825}));
}

TEST(HiddenFrame, RecordsOnlyWithTheFrameShownAndOffsetsUnmeasured) {
    AppSettings s;
    s.Frameless = "1";
    s.FrameOffsetX = "0";
    EXPECT_FALSE(RecordFramedPlace(s, {1, 2, 3, 4}).FramedRecorded);
    s.Frameless = "0";
    s.FrameOffsetX = "-60";
    EXPECT_FALSE(RecordFramedPlace(s, {1, 2, 3, 4}).FramedRecorded);

    // Measured offsets stay when the frame goes again.
    s.FrameOffsetY = "-285";
    StoreFrameOffsets(s, FramedPlace{0, 0, 0, 0, true}, {100, 100, 100, 100});
    EXPECT_EQ(s.FrameOffsetX, "-60");
    EXPECT_EQ(s.FrameOffsetY, "-285");
}

TEST(HiddenFrame, SecondMonitorToTheRightIsRecordedIn32Bits) {
    AppSettings s;
    s.Frameless = s.FrameOffsetX = "0";
    const FramedPlace saved = RecordFramedPlace(s, {40500, 1200, 1800, 1170});
    ASSERT_TRUE(saved.FramedRecorded);
    EXPECT_EQ(saved.FramedLeft, 40500);
    StoreFrameOffsets(s, saved, {40560, 1485, 1680, 825});
    EXPECT_EQ(s.FrameOffsetX, "-60");
}

TEST(HiddenFrame, ExtremeOffsets) {
    struct Case {
        const char *ax, *ay, *aw, *ah;
        TwipsRect window;
        TwipsRect expected;
    };
    const TwipsRect w{1560, 1500, 2580, 1140};
    const Case cases[] = {
        {"1e38", "-1e38", "1e38", "1e38", w, {1e38f, -1e38f, 1e38f, 1e38f}},
        {"1e9", "-32768", "1e9", "1e9", w, {1560 + 1e9f, -31268, 2580 + 1e9f, 1140 + 1e9f}},
        // A size left at zero or below, or beyond single precision, is absent.
        {"0", "0", "-1e38", "-1140", w, {1560, 1500, 0, 0}},
        {"0", "0", "-32768", "-1e9", w, {1560, 1500, 0, 0}},
        {"0", "0", "3e38", "0", {0, 0, 3e38f, 1}, {0, 0, 0, 1}},
        // A position beyond single precision stays where it was.
        {"3e38", "-3e38", "0", "0", {3e38f, -3e38f, 1, 1}, {3e38f, -3e38f, 1, 1}},
        // Offsets that are no finite single-precision number move nothing.
        {"1e39", "nan", "inf", "-1e39", w, w},
    };
    for (const Case& c : cases) {
        AppSettings s;
        s.FrameOffsetX = c.ax;
        s.FrameOffsetY = c.ay;
        s.FrameOffsetW = c.aw;
        s.FrameOffsetH = c.ah;
        EXPECT_EQ(WithFrameOffsets(s, c.window), c.expected) << c.ax << ' ' << c.ay << ' ' << c.aw << ' ' << c.ah;
    }
}

TEST(HiddenFrame, UnmeasuredOrOddOffsetsMoveNothing) {
    AppSettings s;
    s.FrameOffsetX = s.FrameOffsetY = s.FrameOffsetW = "0";
    s.FrameOffsetH = "tall";
    EXPECT_EQ(WithFrameOffsets(s, {10, 20, 30, 40}), (TwipsRect{10, 20, 30, 40}));
}

}  // namespace
}  // namespace quillet
