// Where a new small window opens beside the clock: right, left, below, above, inside
// the clock's work area, and over the clock only when nothing else fits.
#include "core/layout/BesideClock.h"

#include <gtest/gtest.h>

#include "core/layout/Twips.h"

namespace quillet {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(PlaceBesideClock, RightThenLeftThenBelowThenAboveInsideTheWorkArea) {
    const PixelRect area{0, 0, 1280, 984};  // a 1280 x 1024 screen less its taskbar
    // The clock's window as made: 136 x 107 at 96 dpi, 204 x 160 at 144; the lap
    // list 400 x 320 and 600 x 480; the timer window's frame 326 x 298 at 96.
    const PixelSize list96{400, 320}, list144{600, 480}, timer96{326, 298};
    struct Case {
        const char* what;
        PixelRect clock;
        PixelSize size;
        int gap;
        PixelRect area;
        PixelRect expected;
    };
    const Case cases[] = {
        {"96: in the middle, right of it", {500, 300, 636, 407}, list96, 8, area, {644, 300, 1044, 620}},
        {"96: at the left edge, right of it", {0, 300, 136, 407}, list96, 8, area, {144, 300, 544, 620}},
        {"96: at the top edge, right of it", {500, 0, 636, 107}, list96, 8, area, {644, 0, 1044, 320}},
        {"96: at the bottom edge, right of it and up", {500, 877, 636, 984}, list96, 8, area, {644, 664, 1044, 984}},
        {"96: at the right edge, left of it", {1144, 300, 1280, 407}, list96, 8, area, {736, 300, 1136, 620}},
        {"96: wide along the top, below it", {400, 0, 1280, 200}, list96, 8, area, {400, 208, 800, 528}},
        {"96: wide along the bottom, above it", {0, 700, 1280, 984}, list96, 8, area, {0, 372, 400, 692}},
        {"96: the timer at the right edge", {1144, 0, 1280, 107}, timer96, 8, area, {810, 0, 1136, 298}},
        {"96: partly off the left edge", {-100, 300, 36, 407}, list96, 8, area, {44, 300, 444, 620}},
        {"96: on a monitor left of the primary",
         {-136, 300, 0, 407},
         list96,
         8,
         {-1280, 0, 0, 1024},
         {-544, 300, -144, 620}},
        {"144: near the right edge, left of it", {1000, 100, 1204, 260}, list144, 12, area, {388, 100, 988, 580}},
        {"144: at the top-left corner, right of it", {0, 0, 204, 160}, list144, 12, area, {216, 0, 816, 480}},
        {"144: wide at the top, below it", {0, 0, 1280, 300}, list144, 12, area, {0, 312, 600, 792}},
        {"144: wide at the bottom, above it", {100, 600, 1280, 984}, list144, 12, area, {100, 108, 700, 588}},
        // Nowhere beside it: over the clock, right of its left edge as far as the area allows.
        {"144: in the middle of a small screen", {538, 412, 742, 572}, list144, 12, area, {680, 412, 1280, 892}},
        {"96: the clock fills the area", area, list96, 8, area, {880, 0, 1280, 320}},
    };
    for (const Case& c : cases) {
        const PixelRect got = PlaceBesideClock(c.clock, c.size, c.gap, c.area);
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.left << ',' << got.top << ',' << got.right << ','
                                   << got.bottom;
        EXPECT_TRUE(WhollyInside(got, c.area)) << c.what;
        EXPECT_EQ(got.right - got.left, c.size.width) << c.what;
        EXPECT_EQ(got.bottom - got.top, c.size.height) << c.what;
    }
    // Wherever one of the four fits, the clock stays uncovered.
    for (std::size_t k = 0; k + 2 < std::size(cases); ++k) {
        EXPECT_FALSE(
            Overlap(PlaceBesideClock(cases[k].clock, cases[k].size, cases[k].gap, cases[k].area), cases[k].clock))
            << cases[k].what;
    }
}

// A window larger than the area is made as large as the area; a clock far off every
// screen still gives a place inside it.
TEST(PlaceBesideClock, OddSizesAndPlacesStayInsideTheArea) {
    const PixelRect area{0, 0, 800, 600};
    EXPECT_EQ(PlaceBesideClock({100, 100, 200, 200}, {1000, 700}, 8, area), (PixelRect{0, 0, 800, 600}));
    const PixelRect far = PlaceBesideClock({-32000, -32000, -31840, -31840}, {400, 320}, 8, area);
    EXPECT_TRUE(WhollyInside(far, area));
    const PixelRect huge = PlaceBesideClock({kPixelLimit - 10, 0, kPixelLimit, 10}, {400, 320}, 8, area);
    EXPECT_TRUE(WhollyInside(huge, area));
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The clock's other small windows: a side they take is passed over while another is free.
TEST(PlaceBesideClock, AnOpenWindowsSideIsTakenOnlyWhenNoOtherIsFree) {
    const PixelRect area{0, 0, 1280, 984};
    const PixelRect clock{500, 300, 636, 407};
    const PixelSize size{326, 298};
    const PixelRect onTheRight{644, 300, 970, 400};  // a short window right of the clock
    const PixelRect onTheLeft{166, 300, 492, 598};
    const PixelRect below{500, 415, 826, 713};
    const PixelRect open1[] = {onTheRight};
    EXPECT_EQ(PlaceBesideClock(clock, size, 8, area, open1), onTheLeft);
    const PixelRect open2[] = {onTheRight, onTheLeft};
    EXPECT_EQ(PlaceBesideClock(clock, size, 8, area, open2), below);
    // Every side taken: the first side as without them.
    const PixelRect everywhere[] = {{0, 0, 1280, 984}};
    EXPECT_EQ(PlaceBesideClock(clock, size, 8, area, everywhere), (PixelRect{644, 300, 970, 598}));
}

}  // namespace
}  // namespace quillet
