#include "win32/kit/WindowStyle.h"

#include "win32/kit/ScreenDpi.h"
#include "core/layout/Appearance.h"
#include "core/layout/ColorKey.h"

namespace quillet {

void SetTopmost(HWND hwnd, bool on) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    SetWindowPos(hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_SHOWWINDOW);
}

DWORD FrameStyleBits(bool frameless) {
    // The system menu stays without a frame: Alt+Space and the taskbar still reach it.
    return frameless ? WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN
                     : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
}

void SetFrameStyle(HWND hwnd, bool frameless) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    constexpr DWORD kFrameBits = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    const DWORD wanted = (style & ~kFrameBits) | FrameStyleBits(frameless);
    if (wanted == style) return;

    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT outer = client;
    // The frame as the window's monitor draws it.
    AdjustWindowRectForDpi(outer, wanted, exStyle, WindowDpi(hwnd));
    SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetTransparency(HWND hwnd, COLORREF key, const Layering& l) {
    // The old value is kept because the last branch needs it to tell whether layering has just
    // ended.
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    LONG_PTR wanted = exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED | WS_EX_TRANSPARENT);
    // Click-through is set only together with layering.
    if (l.layered) wanted |= WS_EX_LAYERED | (l.clickThrough ? WS_EX_TRANSPARENT : 0);
    // This comes before the attributes, which the system accepts only on a window that already has
    // WS_EX_LAYERED.
    if (wanted != exStyle) SetWindowLongPtrW(hwnd, GWL_EXSTYLE, wanted);
    if (l.layered) {
        const DWORD flags = (l.colourKey ? LWA_COLORKEY : 0) | (l.alphaUsed ? LWA_ALPHA : 0);
        SetLayeredWindowAttributes(hwnd, key, l.alpha, flags);
    } else if (exStyle & WS_EX_LAYERED) {
        // No longer layered: the window draws itself again, all of it.
        RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

COLORREF TransparencyKeyFor(COLORREF back, COLORREF text) {
    const auto sys = [](int index) { return static_cast<Rgb>(GetSysColor(index)); };
    // Kept apart because its inverse is needed too: a face of 0xF0F0F0 gives 0x0F0F0F, the mask
    // clearing the top byte that the inversion sets.
    const Rgb face = sys(COLOR_BTNFACE);
    // Everything the frame and the buttons paint; a focus frame inverts the face.
    const Rgb plain[] = {face,
                         sys(COLOR_BTNTEXT),
                         sys(COLOR_BTNSHADOW),
                         sys(COLOR_BTNHIGHLIGHT),
                         sys(COLOR_3DDKSHADOW),
                         sys(COLOR_3DLIGHT),
                         sys(COLOR_GRAYTEXT),
                         sys(COLOR_WINDOW),
                         sys(COLOR_WINDOWFRAME),
                         sys(COLOR_ACTIVEBORDER),
                         sys(COLOR_INACTIVEBORDER),
                         sys(COLOR_ACTIVECAPTION),
                         sys(COLOR_INACTIVECAPTION),
                         sys(COLOR_GRADIENTACTIVECAPTION),
                         sys(COLOR_GRADIENTINACTIVECAPTION),
                         sys(COLOR_CAPTIONTEXT),
                         sys(COLOR_INACTIVECAPTIONTEXT),
                         ~face & 0xFFFFFFu};
    // Anti-aliased labels and captions mix their text with what lies behind it;
    // a caption may run from one colour to another.
    const ColourBlend blends[] = {
        {sys(COLOR_BTNTEXT), face},
        {sys(COLOR_BTNTEXT), sys(COLOR_BTNHIGHLIGHT)},
        {sys(COLOR_GRAYTEXT), face},
        {sys(COLOR_BTNHIGHLIGHT), face},
        {sys(COLOR_BTNSHADOW), face},
        {sys(COLOR_CAPTIONTEXT), sys(COLOR_ACTIVECAPTION)},
        {sys(COLOR_CAPTIONTEXT), sys(COLOR_GRADIENTACTIVECAPTION)},
        {sys(COLOR_ACTIVECAPTION), sys(COLOR_GRADIENTACTIVECAPTION)},
        {sys(COLOR_INACTIVECAPTIONTEXT), sys(COLOR_INACTIVECAPTION)},
        {sys(COLOR_INACTIVECAPTIONTEXT), sys(COLOR_GRADIENTINACTIVECAPTION)},
        {sys(COLOR_INACTIVECAPTION), sys(COLOR_GRADIENTINACTIVECAPTION)},
    };
    return static_cast<COLORREF>(TransparencyKey(back, text, DrawnColours{plain, blends}));
}

COLORREF PaintedColor(std::int32_t colorNumber) {
    const ColorNumber c = ToColorNumber(colorNumber);
    return c.system ? GetSysColor(c.systemIndex) : static_cast<COLORREF>(c.rgb);
}

}  // namespace quillet
