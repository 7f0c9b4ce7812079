// Where a new small window of the clock opens when no place is kept for it.
#pragma once

#include <span>

#include "core/layout/Placement.h"

namespace quillet {

// `size` beside `clock`, `gap` apart and wholly inside `workArea` (the work area of
// the clock's monitor): right of it, else left, else below, else above; level with
// the clock's top (or left) where the area allows, else moved along the clock's side
// just far enough. Only when none of the four fits, over the clock: right of it,
// moved into the area as little as it takes. A side where it would cover one of
// `open` (the clock's other small windows) is taken only when no side is free of them.
PixelRect PlaceBesideClock(const PixelRect& clock, PixelSize size, int gap, const PixelRect& workArea,
                           std::span<const PixelRect> open = {});

}  // namespace quillet
