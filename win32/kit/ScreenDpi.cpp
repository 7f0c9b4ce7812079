#include "win32/kit/ScreenDpi.h"

#include "win32/kit/Handles.h"
#include "win32/kit/SystemLibrary.h"
#include "core/layout/Twips.h"

namespace quillet {
namespace {

// Newer than the oldest Windows the programs run on (and than Wine 8 in part):
// looked up when asked for, never imported.
using GetDpiForWindowFn = UINT WINAPI(HWND);
using GetDpiForMonitorFn = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFn = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

}  // namespace

int ScreenDpi(int axis) noexcept {
    const WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), axis) : 0;
    return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND hwnd) noexcept {
    // user32 is mapped anyway; shcore only where user32 cannot answer (Windows 8.1).
    if (const auto forWindow = SystemFunction<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow")) {
        if (const int dpi = UsableDpi(static_cast<int>(forWindow(hwnd)), 0)) return dpi;
    }
    if (const auto forMonitor = SystemFunction<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor")) {
        UINT x = 0, y = 0;
        if (SUCCEEDED(forMonitor(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y))) {
            if (const int dpi = UsableDpi(static_cast<int>(x), 0)) return dpi;
        }
    }
    return ScreenDpi();
}

int OpeningDpi(HWND owner, int asked) noexcept {
    if (const int dpi = UsableDpi(asked, 0)) return dpi;
    return owner ? WindowDpi(owner) : ScreenDpi();
}

void AdjustWindowRectForDpi(RECT& rc, DWORD style, DWORD exStyle, int dpi) noexcept {
    const auto forDpi = SystemFunction<AdjustWindowRectExForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (forDpi && forDpi(&rc, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
    AdjustWindowRectEx(&rc, style, FALSE, exStyle);
}

}  // namespace quillet
