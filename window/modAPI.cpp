/*
 * Applies stacking order, border style and transparency to an existing window, and resolves colour
 * numbers for painting. Each setter works on the live window handle and keeps no state of its own.
 */
#include "window/modAPI.h"

#include "platform/win32/ScreenDpi.h"
#include "window/Appearance.h"

namespace quillet {

// The current rectangle is passed back because the flags don't suppress moving or sizing.
// SWP_SHOWWINDOW also makes a hidden window visible.
void SetFormTopMost(HWND hwnd, bool on) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    SetWindowPos(hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_SHOWWINDOW);
}

DWORD BorderStyleBits(bool frameless) {
    // The system menu stays without a frame: Alt+Space and the taskbar still reach it.
    return frameless ? WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN
                     : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
}

void SetBorderStyle(HWND hwnd, bool frameless) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    constexpr DWORD kFrameBits = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    // Only the frame bits are swapped, so others such as WS_VISIBLE survive.
    const DWORD wanted = (style & ~kFrameBits) | BorderStyleBits(frameless);
    if (wanted == style) return;

    RECT client{};
    GetClientRect(hwnd, &client);
    // Mapping both corners to screen coordinates lets the new outer rectangle be built around the
    // client area, which stays in place while the frame changes.
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT outer = client;
    // The frame as the window's monitor draws it.
    AdjustWindowRectForDpi(outer, wanted, exStyle, WindowDpi(hwnd));
    SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // Windows caches frame data, so the new style takes full effect only with SWP_FRAMECHANGED.
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetTransparency(HWND hwnd, COLORREF key, bool transparent) {
    // Once layered, the window stays layered; off means fully opaque.
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // SetLayeredWindowAttributes fails on a window without this style, so it is set first.
    if (!(exStyle & WS_EX_LAYERED)) SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (transparent) {
        SetLayeredWindowAttributes(hwnd, key, 0, LWA_COLORKEY);
    } else {
        // With LWA_ALPHA alone the key is ignored, and 255 is opaque.
        SetLayeredWindowAttributes(hwnd, key, 255, LWA_ALPHA);
    }
}

COLORREF PaintedColor(std::int32_t colorNumber) {
    const ColorNumber c = ToColorNumber(colorNumber);
    return c.system ? GetSysColor(c.systemIndex) : static_cast<COLORREF>(c.rgb);
}

}  // namespace quillet
