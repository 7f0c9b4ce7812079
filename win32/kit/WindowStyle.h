// The main window's frame, topmost band and transparency on Windows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/layout/Appearance.h"

namespace quillet {

// Into or out of the topmost band, keeping place and size; also shows the window.
void SetTopmost(HWND hwnd, bool on);

// No caption and no border, or a caption and a sizing border. The client area
// stays where it is on the screen, so the outer rectangle changes.
void SetFrameStyle(HWND hwnd, bool frameless);
DWORD FrameStyleBits(bool frameless);

// The layered style, click-through and the layered attributes as `l` says;
// `key` is the painted colour that is see-through with a colour key.
void SetTransparency(HWND hwnd, COLORREF key, const Layering& l);

// The colour a see-through background is painted in: near `back`, and none
// that the text, the frame or the buttons draw with the system's colours now.
COLORREF TransparencyKeyFor(COLORREF back, COLORREF text);

// A platform colour number as the colour it paints now: system colours are
// looked up, so the value is also usable as a colour key.
COLORREF PaintedColor(std::int32_t colorNumber);

}  // namespace quillet
