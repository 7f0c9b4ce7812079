// MainWindow: coming forward when a second start of the program was refused.
#include "win32/window/MainWindow.h"
#include "win32/window/WorkArea.h"
#include "win32/kit/WindowRect.h"

namespace quillet {
namespace {

// The window that takes the keys: `owner` itself while it is enabled, else the
// enabled popup at the end of the chain of modal windows over it (a dialog over
// the main window, the capture dialog over that one, a message box over it).
// An open lap list is owned too, but leaves its owner enabled.
HWND FrontPopup(HWND owner) {
    struct Search {
        HWND owner, found;
    };
    for (int depth = 0; depth < 8 && !IsWindowEnabled(owner); ++depth) {
        Search search{owner, nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM lp) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(lp);
                if (GetWindow(w, GW_OWNER) != s.owner || !IsWindowVisible(w) || !IsWindowEnabled(w)) return TRUE;
                s.found = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found) break;
        owner = search.found;
    }
    return owner;
}

}  // namespace

// The user started the program again and looks for this copy: restored, on the
// screen and in front, with a dialog open over it in front of it.
void MainWindow::BringForward() {
    if (!Started()) return;  // refused itself, or not started yet: nothing to show
    if (IsIconic(hwnd_)) {
        ShowWindow(hwnd_, SW_RESTORE);
    } else if (!IsWindowVisible(hwnd_)) {
        ShowWindow(hwnd_, SW_SHOW);
    }
    const PixelRect now = WindowPixels(hwnd_);
    // A window the user left on the screen keeps its place and size.
    if (!WhollyInside(now, WorkAreaNearest(now))) place_->MoveWindowOnto(now);
    SetForegroundWindow(FrontPopup(hwnd_));
}

}  // namespace quillet
