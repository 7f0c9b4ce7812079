#include "core/layout/Twips.h"

#include <algorithm>
#include <cmath>

namespace quillet {

int TwipsToPixels(double twips, int dpi) noexcept {
    const double pixels = twips * static_cast<double>(dpi) / 1440.0;
    if (std::isnan(pixels)) return 0;
    // Clamped before rounding: rounding a huge value to an integer is undefined.
    const double limit = static_cast<double>(kPixelLimit);
    return static_cast<int>(std::lround(std::clamp(pixels, -limit, limit)));
}

float PixelsToTwips(int pixels, int dpi) noexcept {
    return static_cast<float>(pixels) * 1440.0f / static_cast<float>(dpi);
}

int UsableDpi(int dpi, int fallback) noexcept {
    // A message or a system that gives 0 must not leave a division by zero behind.
    return dpi >= kMinimumDpi && dpi <= kMaximumDpi ? dpi : fallback;
}

}  // namespace quillet
