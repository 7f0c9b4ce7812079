// Closing a window whose labels were given a font, without leaving memory behind.
#pragma once

#include <windows.h>

namespace quillet {

// Call from the parent's WM_DESTROY, before its children go. Wine's themed Static
// (common controls 6) keeps the font of WM_SETFONT in a small record of its own and
// frees that record only when the control is an icon: each label with a font left
// 24 bytes behind on every close. Turned into icons at this last moment, the labels
// free it themselves; nothing paints in between, and a Static that keeps its font
// in its window bytes (Windows, the classic controls) has nothing to free.
void LetStaticsFreeTheirFonts(HWND parent) noexcept;

}  // namespace quillet
