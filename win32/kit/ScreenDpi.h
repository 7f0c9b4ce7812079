// The screen's dots per inch, and the DPI of the monitor a window is on.
#pragma once

#include <windows.h>

namespace quillet {

// The screen DC's LOGPIXELSX (or LOGPIXELSY when asked); 96 when the system gives none.
// For a per-monitor aware program this is the system DPI: one for all monitors.
int ScreenDpi(int axis = LOGPIXELSX) noexcept;

// The DPI `hwnd` is shown at, that of its monitor for a per-monitor aware program;
// ScreenDpi where the system cannot say (before Windows 8.1).
int WindowDpi(HWND hwnd) noexcept;

// The DPI a dialog opens at: `asked` when it is one (the main window passes the DPI
// of the monitor the clock is on), else its owner's, else the system's.
int OpeningDpi(HWND owner, int asked) noexcept;

// AdjustWindowRectEx with the frame's metrics at `dpi` where the system has
// them (Windows 10), else at the system DPI.
void AdjustWindowRectForDpi(RECT& rc, DWORD style, DWORD exStyle, int dpi) noexcept;

}  // namespace quillet
