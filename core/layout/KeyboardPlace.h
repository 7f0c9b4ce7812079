// Where the keyboard moves the main window and opens its menus, decided without a window.
#pragma once

#include <cstdint>
#include <optional>

#include "core/keys/ShortcutText.h"
#include "core/layout/Placement.h"

namespace quillet {

inline constexpr std::int32_t kVkLeft = 0x25;
inline constexpr std::int32_t kVkUp = 0x26;
inline constexpr std::int32_t kVkRight = 0x27;
inline constexpr std::int32_t kVkDown = 0x28;

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A menu opened from the keyboard opens at `corner` (a corner of the window, in
// screen pixels), moved onto `workArea` when the corner lies outside it. An empty
// area moves nothing.
PixelPoint MenuAnchor(PixelPoint corner, const PixelRect& workArea) noexcept;

// An arrow key's step: one pixel its way, ten with Ctrl; no step for any other key.
struct PixelStep {
    int dx = 0, dy = 0;
    friend bool operator==(const PixelStep&, const PixelStep&) = default;
};
std::optional<PixelStep> ArrowStep(std::int32_t keyCode, bool control) noexcept;

// `window` moved by `step`, on each axis no farther than to the edge of `bounds`;
// a window already past an edge is never moved farther out, only back in.
PixelRect StepWithin(const PixelRect& window, PixelStep step, const PixelRect& bounds) noexcept;

// Whether one of the four shortcuts fires for `keyCode` pressed with `held`: the
// shortcut poll's own test (ShortcutPressed) on just these keys down.
struct HeldModifiers {
    bool shift = false, alt = false, control = false;
};
bool ShortcutTakesKey(const ShortcutArrays& keys, std::int32_t keyCode, HeldModifiers held);

}  // namespace quillet
