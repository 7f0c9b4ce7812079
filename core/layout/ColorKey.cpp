#include "core/layout/ColorKey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace quillet {
namespace {

constexpr int kReach = 8;  // how far from the background a key may lie, per channel

int Channel(Rgb c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFFu); }

// A range of the mixing weight t; either end may be open.
struct Range {
    double low = 0, high = 1;
    bool lowOpen = false, highOpen = false;

    void Meet(const Range& o) {
        if (o.low > low || (o.low == low && o.lowOpen)) {
            low = o.low;
            lowOpen = o.lowOpen;
        }
        if (o.high < high || (o.high == high && o.highOpen)) {
            high = o.high;
            highOpen = o.highOpen;
        }
    }
    bool Empty() const { return low > high || (low == high && (lowOpen || highOpen)); }
};

// How drawing code may round a mix: to the nearest value, down or up. A mix v
// comes out as `wanted` when wanted + lo <= v < wanted + hi, or, rounding up,
// when wanted + lo < v <= wanted + hi.
struct Rounding {
    double lo, hi;
    bool up;
};
constexpr std::array<Rounding, 3> kRoundings = {{{-0.5, 0.5, false}, {0.0, 1.0, false}, {-1.0, 0.0, true}}};

// The weights t for which from + t * (to - from) rounds to `wanted`.
Range Weights(int from, int to, int wanted, const Rounding& r) {
    const double d = to - from;
    const double lo = wanted + r.lo, hi = wanted + r.hi;
    if (d == 0) {
        const bool inside = r.up ? (from > lo && from <= hi) : (from >= lo && from < hi);
        return inside ? Range{} : Range{1, 0};
    }
    const double a = (lo - from) / d, b = (hi - from) / d;
    // Going down, the ends of the channel's window swap ends in t.
    if (d > 0) return Range{a, b, r.up, !r.up};
    return Range{b, a, !r.up, r.up};
}

bool Drawn(Rgb c, Rgb text, const DrawnColours& drawn) {
    if (c == text) return true;
    if (std::find(drawn.plain.begin(), drawn.plain.end(), c) != drawn.plain.end()) return true;
    return std::any_of(drawn.blends.begin(), drawn.blends.end(),
                       [c](const ColourBlend& b) { return BlendCanGive(b, c); });
}

struct Offset {
    int r, g, b;
    int Far() const { return std::max({std::abs(r), std::abs(g), std::abs(b)}); }
    int Steps() const { return std::abs(r) + std::abs(g) + std::abs(b); }
};

// Every offset within reach, nearest first: fewest steps in the farthest channel,
// then fewest steps in all.
std::vector<Offset> OffsetsNearestFirst() {
    std::vector<Offset> all;
    constexpr std::size_t kSide = 2 * kReach + 1;
    all.reserve(kSide * kSide * kSide);
    for (int r = -kReach; r <= kReach; ++r) {
        for (int g = -kReach; g <= kReach; ++g) {
            for (int b = -kReach; b <= kReach; ++b) all.push_back({r, g, b});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const Offset& x, const Offset& y) {
        return x.Far() != y.Far() ? x.Far() < y.Far() : x.Steps() < y.Steps();
    });
    return all;
}

}  // namespace

bool BlendCanGive(const ColourBlend& blend, Rgb colour) {
    // One weight mixes all three channels: it must hit each of them.
    return std::any_of(kRoundings.begin(), kRoundings.end(), [&](const Rounding& rounding) {
        Range t;
        for (int i = 0; i < 3; ++i) {
            t.Meet(Weights(Channel(blend.from, i), Channel(blend.to, i), Channel(colour, i), rounding));
        }
        return !t.Empty();
    });
}

Rgb TransparencyKey(Rgb back, Rgb text, const DrawnColours& drawn) {
    back &= 0xFFFFFFu;
    text &= 0xFFFFFFu;
    static const std::vector<Offset> offsets = OffsetsNearestFirst();
    for (const Offset& o : offsets) {
        const int r = Channel(back, 0) + o.r, g = Channel(back, 1) + o.g, b = Channel(back, 2) + o.b;
        if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) continue;
        const Rgb c = static_cast<Rgb>(r) | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(b) << 16;
        if (!Drawn(c, text, drawn)) return c;
    }
    return back;  // everything near is drawn: no better choice than the old one
}

}  // namespace quillet
