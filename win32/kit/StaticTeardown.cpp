/*
 * Switches the Static controls under a window to the icon type.
 */
#include "win32/kit/StaticTeardown.h"

#include <cwchar>

namespace quillet {

void LetStaticsFreeTheirFonts(HWND parent) noexcept {
    if (!parent) return;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM) -> BOOL {
            wchar_t cls[8] = {};
            // "Static" has 6 characters; a longer class name is cut to 7 and fails the length
            // test.
            if (GetClassNameW(child, cls, 8) != 6 || _wcsicmp(cls, L"Static") != 0) return TRUE;
            const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
            SetWindowLongPtrW(child, GWL_STYLE, (style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_ICON);
            return TRUE;
        },
        0);
}

}  // namespace quillet
