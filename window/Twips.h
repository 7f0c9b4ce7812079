// Twips to screen pixels for any number a profile may hold.
#pragma once

namespace quillet {

// The farthest a converted coordinate goes either way: far beyond any monitor,
// yet a position plus a size still fits in an int.
inline constexpr int kPixelLimit = 1 << 28;

// `twips` at `dpi` dots per inch (1440 twips to the inch), rounded to nearest and
// clamped to ±kPixelLimit; not a number gives 0.
int TwipsToPixels(double twips, int dpi) noexcept;

}  // namespace quillet
