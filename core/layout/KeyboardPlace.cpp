/*
 * Answers keyboard questions from plain numbers and changes nothing its callers pass in. ArrowStep
 * turns an arrow key into a pixel step, and StepWithin applies that step to each axis on its own
 * through Stepped, keeping the window's size. ShortcutTakesKey runs the shortcut test against a
 * key state built from a single key message.
 */
#include "core/layout/KeyboardPlace.h"

#include <algorithm>

#include "core/keys/KeyNames.h"

namespace quillet {
namespace {

// 64 bits: a window from an edited profile may stand near the ends of an int.
int Stepped(int start, int size, int step, int low, int high) noexcept {
    const long long from = start;
    const long long to = from + step;
    // With low 0, a start of 5 and a step of -10 stops at 0, while a start of -3 stays at -3,
    // being past the edge already. The upward case mirrors this with high - size as the last
    // start, and a zero step leaves the start alone.
    long long result = from;
    if (step < 0) result = std::max(to, std::min(from, static_cast<long long>(low)));
    if (step > 0) result = std::min(to, std::max(from, static_cast<long long>(high) - size));
    return static_cast<int>(result);
}

// The keys a key message says are down, for asking the shortcut poll's own test.
class HeldKeys final : public KeyStates {
public:
    HeldKeys(std::int32_t key, HeldModifiers held) noexcept : key_(key), held_(held) {}
    std::int16_t Query(std::int32_t code) override {
        const bool down = code == key_ || (code == kVkShift && held_.shift) || (code == kVkMenu && held_.alt) ||
                          (code == kVkControl && held_.control);
        return down ? 1 : 0;
    }

private:
    std::int32_t key_;
    HeldModifiers held_;
};

}  // namespace

PixelPoint MenuAnchor(PixelPoint corner, const PixelRect& area) noexcept {
    if (area.right <= area.left || area.bottom <= area.top) return corner;
    // Right and bottom are exclusive, so in an area from 0 to 1920 a corner at 1920 moves to 1919.
    // The check above also gives std::clamp the ordered limits it needs.
    return {std::clamp(corner.x, area.left, area.right - 1), std::clamp(corner.y, area.top, area.bottom - 1)};
}

std::optional<PixelStep> ArrowStep(std::int32_t keyCode, bool control) noexcept {
    const int n = control ? 10 : 1;
    switch (keyCode) {
        case kVkLeft: return PixelStep{-n, 0};
        case kVkRight: return PixelStep{n, 0};
        case kVkUp: return PixelStep{0, -n};
        case kVkDown: return PixelStep{0, n};
        default: return std::nullopt;
    }
}

PixelRect StepWithin(const PixelRect& w, PixelStep step, const PixelRect& bounds) noexcept {
    const int width = w.right - w.left;
    const int height = w.bottom - w.top;
    const int left = Stepped(w.left, width, step.dx, bounds.left, bounds.right);
    const int top = Stepped(w.top, height, step.dy, bounds.top, bounds.bottom);
    return {left, top, left + width, top + height};
}

bool ShortcutTakesKey(const ShortcutArrays& keys, std::int32_t keyCode, HeldModifiers held) {
    // Zero would otherwise match a slot whose key code is 0.
    if (keyCode == 0) return false;
    // A copy: the question must not touch the latches of the real poll.
    ShortcutArrays asked = keys;
    asked.ShortcutLatch = {};
    HeldKeys states(keyCode, held);
    for (int i = 0; i < kShortcutCount; ++i) {
        // Held modifiers read as down too, so without this test a slot bound to Shift itself could
        // answer for another key.
        if (asked.ShortcutKeyCode[static_cast<std::size_t>(i)] != keyCode) continue;
        if (ShortcutPressed(i, asked, states)) return true;
    }
    return false;
}

}  // namespace quillet
