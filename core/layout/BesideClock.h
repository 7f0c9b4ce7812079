// Where a new small window of the clock opens when no place is kept for it.
#pragma once

#include "core/layout/Placement.h"

namespace quillet {

// `size` beside `clock`, `gap` apart and wholly inside `workArea` (the work area of
// the clock's monitor): right of it, else left, else below, else above; level with
// the clock's top (or left) where the area allows, else moved along the clock's side
// just far enough. Only when none of the four fits, over the clock: right of it,
// moved into the area as little as it takes.
PixelRect PlaceBesideClock(const PixelRect& clock, PixelSize size, int gap, const PixelRect& workArea);

}  // namespace quillet
