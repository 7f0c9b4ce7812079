#include "win32/window/RunningCopy.h"

#include "win32/window/MainWindowIds.h"

namespace quillet {

UINT BringForwardMessage() noexcept { return RegisterWindowMessageW(MainWindowIds::kBringForwardMessage); }

// Posted, never sent: a copy that hangs must not hold this one up. A copy that is
// itself being refused ignores the request, so every other main window is asked.
void AskRunningCopyForward() noexcept {
    const UINT message = BringForwardMessage();
    if (message == 0) return;
    const DWORD own = GetCurrentProcessId();
    for (HWND w = FindWindowExW(nullptr, nullptr, MainWindowIds::kWindowClass, nullptr); w;
         w = FindWindowExW(nullptr, w, MainWindowIds::kWindowClass, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(w, &process);
        if (process == 0 || process == own) continue;
        // The user just started this copy, so it may set the foreground window; a
        // process in the background may not, unless it is handed the right.
        AllowSetForegroundWindow(process);
        PostMessageW(w, message, 0, 0);
    }
}

}  // namespace quillet
