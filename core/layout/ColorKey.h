// The colour a see-through background is painted in and keyed by, chosen so
// that nothing but the background is ever that colour.
#pragma once

#include <cstdint>
#include <span>

namespace quillet {

// A plain colour, 0x00BBGGRR.
using Rgb = std::uint32_t;

// Two colours and every mix of them: anti-aliased text on its face, a gradient.
struct ColourBlend {
    Rgb from, to;
};

// What the frame and the buttons draw, besides the clock's own text.
struct DrawnColours {
    std::span<const Rgb> plain;
    std::span<const ColourBlend> blends;
};

// True when some mix of the blend's two colours, rounded one way or another,
// comes out as exactly `colour`.
bool BlendCanGive(const ColourBlend& blend, Rgb colour);

// The background itself when it differs from the text and from everything
// drawn; else the nearest colour that does (at most 8 steps off in each of red,
// green and blue). The clock's anti-aliased text blends with this colour, so
// its edges look as they would on the background.
Rgb TransparencyKey(Rgb back, Rgb text, const DrawnColours& drawn);

}  // namespace quillet
