// MainWindow: its icon in the notification area, the way back to a clock
// without a taskbar button.
#include "core/settings/SettingReadings.h"
#include "win32/window/MainWindow.h"

namespace quillet {

void MainWindow::ApplyTrayIcon() {
    if (tray_) tray_->Show(TrayIconShown(settings_), caption_.Text(), context_.ticks.NowMs());
}

// A left click brings the clock back as a second start does; a right click opens its menu.
void MainWindow::OnTrayMessage(UINT mouseMessage) {
    switch (mouseMessage) {
        case WM_LBUTTONUP: BringForward(); break;
        case WM_RBUTTONUP:
            // A dialog is open over the clock: it comes forward, and no second command
            // starts inside its loop.
            if (dialogs_.Open() || !IsWindowEnabled(hwnd_)) {
                BringForward();
                break;
            }
            // In front first, or the menu would not close when the user clicks elsewhere.
            SetForegroundWindow(hwnd_);
            OpenContextMenu();
            PostMessageW(hwnd_, WM_NULL, 0, 0);
            break;
        default: break;
    }
}

}  // namespace quillet
