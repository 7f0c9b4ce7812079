// The work area a window rectangle belongs to.
#pragma once

#include "core/layout/Placement.h"

namespace quillet {

// The work area of the monitor nearest `r` (the one it lies on most, or the
// closest when it lies on none); the primary screen if no monitor answers.
PixelRect WorkAreaNearest(const PixelRect& r);

}  // namespace quillet
