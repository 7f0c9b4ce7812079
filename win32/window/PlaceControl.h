// Moves a child control to the place the layout gave it.
#pragma once

#include <windows.h>

#include "core/layout/ControlLayout.h"

namespace quillet {

// Moves and shows; values left empty stay as they are; fractions snap to the
// nearest pixel. `height` < 0 keeps the control's height. Hiding is HideIfAsked's.
void PlaceControl(HWND control, const ControlPlace& place, int height = -1);
// The hiding half alone, so that hidden controls go before others show.
void HideIfAsked(HWND control, const ControlPlace& place);

}  // namespace quillet
