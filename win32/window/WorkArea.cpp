/*
 * Reads the nearest monitor's work area, which leaves out the taskbar; if that query fails, the
 * result is the full primary screen, taskbar included.
 */
#include "win32/window/WorkArea.h"

#include <windows.h>

namespace quillet {

PixelRect WorkAreaNearest(const PixelRect& r) {
    const RECT rc{r.left, r.top, r.right, r.bottom};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &info)) {
        return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
    }
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace quillet
