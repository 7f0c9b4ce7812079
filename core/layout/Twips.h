// Twips to screen pixels for any number a profile may hold, and DPIs fit to divide by.
#pragma once

namespace quillet {

// The farthest a converted coordinate goes either way: far beyond any monitor,
// yet a position plus a size still fits in an int.
inline constexpr int kPixelLimit = 1 << 28;

// The DPIs a monitor may have here: 1/4 to 20 times the usual 96.
inline constexpr int kMinimumDpi = 24;
inline constexpr int kMaximumDpi = 1920;

// `twips` at `dpi` dots per inch (1440 twips to the inch), rounded to nearest and
// clamped to ±kPixelLimit; not a number gives 0.
int TwipsToPixels(double twips, int dpi) noexcept;

// `pixels` in twips at `dpi`, in single precision as the profile keeps them.
// `dpi` is one UsableDpi lets through.
float PixelsToTwips(int pixels, int dpi) noexcept;

// `dpi` when it lies between kMinimumDpi and kMaximumDpi, else `fallback`.
int UsableDpi(int dpi, int fallback) noexcept;

}  // namespace quillet
