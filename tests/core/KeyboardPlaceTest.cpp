#include "core/layout/KeyboardPlace.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace quillet {

static void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
}
static void PrintTo(const PixelPoint& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

namespace {

const PixelRect kWork{0, 0, 1920, 1040};  // a taskbar below

TEST(MenuAnchor, TheCornerKeptOnTheWorkArea) {
    struct Case {
        PixelPoint corner;
        PixelRect area;
        PixelPoint expected;
    };
    const Case cases[] = {
        {{300, 200}, kWork, {300, 200}},                    // inside: the corner itself
        {{0, 0}, kWork, {0, 0}},                            // the very corner of the screen, which is no "pointer" here
        {{-40, 200}, kWork, {0, 200}},                      // dragged half off to the left
        {{300, -25}, kWork, {300, 0}},                      // above the top
        {{1919, 1039}, kWork, {1919, 1039}},                // the last pixel inside
        {{1920, 1040}, kWork, {1919, 1039}},                // right and bottom are outside the area
        {{2500, 1200}, kWork, {1919, 1039}},                // under the taskbar and beyond the right edge
        {{-1500, 300}, {-1280, 0, 0, 1024}, {-1280, 300}},  // a monitor to the left
        {{INT_MIN, INT_MAX}, kWork, {0, 1039}},
        {{50, 60}, {0, 0, 0, 0}, {50, 60}},        // no area: nothing to keep it on
        {{50, 60}, {100, 100, 50, 50}, {50, 60}},  // inside out, as good as none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuAnchor(c.corner, c.area), c.expected) << c.corner.x << ", " << c.corner.y;
    }
}

TEST(ArrowStep, OnePixelTenWithCtrlOnlyForArrows) {
    struct Case {
        std::int32_t key;
        bool control;
        std::optional<PixelStep> expected;
    };
    const Case cases[] = {
        {kVkLeft, false, PixelStep{-1, 0}}, {kVkRight, false, PixelStep{1, 0}}, {kVkUp, false, PixelStep{0, -1}},
        {kVkDown, false, PixelStep{0, 1}},  {kVkLeft, true, PixelStep{-10, 0}}, {kVkRight, true, PixelStep{10, 0}},
        {kVkUp, true, PixelStep{0, -10}},   {kVkDown, true, PixelStep{0, 10}},  {0x24, false, std::nullopt},  // Home
        {0x29, true, std::nullopt},   // Select, next to Down
        {0x64, false, std::nullopt},  // numpad 4 with Num Lock on: a digit
        {0, false, std::nullopt},           {-1, true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ArrowStep(c.key, c.control), c.expected) << c.key << ' ' << c.control;
}

TEST(StepWithin, MovesUpToTheEdgeAndNeverFartherOut) {
    struct Case {
        PixelRect window;
        PixelStep step;
        PixelRect bounds;
        PixelRect expected;
    };
    const PixelRect screen{0, 0, 1024, 768};
    const PixelRect twoMonitors{0, 0, 2304, 1024};
    const Case cases[] = {
        {{100, 80, 220, 160}, {1, 0}, screen, {101, 80, 221, 160}},
        {{100, 80, 220, 160}, {0, -10}, screen, {100, 70, 220, 150}},
        {{100, 80, 220, 160}, {0, 0}, screen, {100, 80, 220, 160}},
        // Up to the edge, not beyond.
        {{5, 80, 125, 160}, {-10, 0}, screen, {0, 80, 120, 160}},
        {{0, 80, 120, 160}, {-1, 0}, screen, {0, 80, 120, 160}},
        {{900, 700, 1020, 766}, {10, 10}, screen, {904, 702, 1024, 768}},
        {{904, 702, 1024, 768}, {1, 1}, screen, {904, 702, 1024, 768}},
        // Already partly off (a drag did that): back in freely, never farther out.
        {{-50, 80, 70, 160}, {-1, 0}, screen, {-50, 80, 70, 160}},
        {{-50, 80, 70, 160}, {10, 0}, screen, {-40, 80, 80, 160}},
        {{1000, 80, 1120, 160}, {1, 0}, screen, {1000, 80, 1120, 160}},
        {{1000, 80, 1120, 160}, {-10, 0}, screen, {990, 80, 1110, 160}},
        // Larger than the bounds: it stays where it is on that axis.
        {{-10, 80, 1100, 160}, {10, 0}, screen, {-10, 80, 1100, 160}},
        {{-10, 80, 1100, 160}, {-10, 0}, screen, {-10, 80, 1100, 160}},
        // Across the join of two monitors: the bounds are the whole desktop.
        {{1015, 80, 1135, 160}, {10, 0}, twoMonitors, {1025, 80, 1145, 160}},
        // Near the ends of an int: no overflow.
        {{INT_MAX - 200, 0, INT_MAX - 80, 80}, {10, 0}, screen, {INT_MAX - 200, 0, INT_MAX - 80, 80}},
        {{INT_MIN + 10, 0, INT_MIN + 130, 80}, {-10, 0}, screen, {INT_MIN + 10, 0, INT_MIN + 130, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepWithin(c.window, c.step, c.bounds), c.expected) << c.step.dx << ", " << c.step.dy;
    }
}

TEST(ShortcutTakesKey, AnArrowThatIsAShortcutIsTheShortcuts) {
    ShortcutArrays keys;
    keys.ShortcutKeyCode = {kVkRight, kVkLeft, kVkUp, 0};
    keys.ShortcutShift = {0, 1, 110, 0};            // Right alone, Ctrl+Left, Shift+Alt+Up
    keys.ShortcutLatch = {true, true, true, true};  // the poll's own latches play no part
    struct Case {
        std::int32_t key;
        HeldModifiers held;
        bool expected;
    };
    const Case cases[] = {
        {kVkRight, {}, true},
        {kVkRight, {false, false, true}, true},  // more modifiers held than needed: still fires
        {kVkLeft, {}, false},                    // Ctrl+Left is set, not Left
        {kVkLeft, {false, false, true}, true},
        {kVkLeft, {true, false, true}, true},
        {kVkUp, {true, false, false}, false},
        {kVkUp, {true, true, false}, true},
        {kVkDown, {true, true, true}, false},  // no entry for Down
        {0, {}, false},                        // the unset entry's code 0 is no key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortcutTakesKey(keys, c.key, c.held), c.expected)
            << c.key << ' ' << c.held.shift << c.held.alt << c.held.control;
    }
    EXPECT_EQ(keys.ShortcutLatch, (std::array<bool, kShortcutCount>{true, true, true, true}));
}

}  // namespace
}  // namespace quillet
