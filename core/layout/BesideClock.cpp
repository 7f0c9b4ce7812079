#include "core/layout/BesideClock.h"

#include <algorithm>
#include <array>

#include "core/layout/Twips.h"

namespace quillet {
namespace {

// `start` moved no farther than needed to put `length` between `low` and `high`;
// false when it is longer than that.
bool Slide(long long& start, long long length, long long low, long long high) {
    if (length > high - low) return false;
    start = std::clamp(start, low, high - length);
    return true;
}

bool Within(long long start, long long length, long long low, long long high) {
    return start >= low && start + length <= high;
}

bool Overlap(long long x, long long y, long long w, long long h, const PixelRect& r) {
    return x < r.right && r.left < x + w && y < r.bottom && r.top < y + h;
}

}  // namespace

PixelRect PlaceBesideClock(const PixelRect& clock, PixelSize size, int gap, const PixelRect& area,
                           std::span<const PixelRect> open) {
    // 64 bits: a clock far off every screen has coordinates near the int's ends.
    const long long w = std::max(size.width, 0), h = std::max(size.height, 0);
    const long long right = static_cast<long long>(clock.right) + gap;
    const long long left = static_cast<long long>(clock.left) - gap - w;
    const long long below = static_cast<long long>(clock.bottom) + gap;
    const long long above = static_cast<long long>(clock.top) - gap - h;

    struct Try {
        long long x, y;
        bool sideways;  // right or left: the window slides up or down; else left or right
    };
    const std::array<Try, 4> tries = {Try{right, clock.top, true}, Try{left, clock.top, true},
                                      Try{clock.left, below, false}, Try{clock.left, above, false}};
    for (const bool avoidOthers : {true, false}) {
        for (Try t : tries) {
            const bool fits = t.sideways
                                  ? Within(t.x, w, area.left, area.right) && Slide(t.y, h, area.top, area.bottom)
                                  : Within(t.y, h, area.top, area.bottom) && Slide(t.x, w, area.left, area.right);
            if (!fits) continue;
            if (avoidOthers &&
                std::any_of(open.begin(), open.end(), [&](const PixelRect& r) { return Overlap(t.x, t.y, w, h, r); })) {
                continue;
            }
            return {static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.x + w), static_cast<int>(t.y + h)};
        }
    }
    const auto limited = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -kPixelLimit, kPixelLimit));
    };
    const PixelRect over{limited(right), limited(clock.top), limited(right + w), limited(clock.top + h)};
    return FitInto(over, size, area);
}

}  // namespace quillet
