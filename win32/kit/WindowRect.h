// A window's outer rectangle in screen pixels, read and set as a PixelRect.
#pragma once

#include <windows.h>

#include "core/layout/Placement.h"

namespace quillet {

inline PixelRect WindowPixels(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

inline int WindowWidth(HWND hwnd) {
    const PixelRect r = WindowPixels(hwnd);
    return r.right - r.left;
}

inline int WindowHeight(HWND hwnd) {
    const PixelRect r = WindowPixels(hwnd);
    return r.bottom - r.top;
}

// Moved and sized, neither raised nor activated.
inline void SetWindowPixels(HWND hwnd, const PixelRect& r) {
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quillet
