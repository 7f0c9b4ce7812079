// MainWindow: its icon in the notification area, the way back to a clock
// without a taskbar button.
#include "core/settings/SettingReadings.h"
#include "resource.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindow.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {

namespace ids = MainWindowIds;

// Shown or taken away as the settings now say; a shell that refuses the icon
// (not ready yet at logon, where the Run key starts the clock) is asked again.
void MainWindow::ApplyTrayIcon() {
    if (!trayIcon_) return;
    if (!TrayIconShown(settings_)) {
        KillTimer(hwnd_, ids::kTrayRetryTimer);
        trayIcon_->Remove();
        return;
    }
    if (trayIcon_->Added()) return;
    trayRetriesLeft_ = ids::kTrayRetries;
    AddTrayIcon();
}

void MainWindow::AddTrayIcon() {
    if (!trayIconImage_) {
        // The program's own icon at the size of the notification area (the system's DPI).
        trayIconImage_.reset(
            static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLET), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
    }
    const HICON icon = trayIconImage_ ? trayIconImage_.get() : LoadIconW(nullptr, IDI_APPLICATION);
    trayTip_.Forget();
    if (trayIcon_->Add(hwnd_, ids::kTrayMessage, icon, Utf8ToWide(caption_))) {
        trayTip_.Written(caption_, context_.ticks.NowMs());
        KillTimer(hwnd_, ids::kTrayRetryTimer);
        return;
    }
    // Shell_NotifyIcon gives no reliable reason: the shell is asked again a while later.
    if (trayRetriesLeft_-- > 0) SetTimer(hwnd_, ids::kTrayRetryTimer, ids::kTrayRetryMs, nullptr);
}

void MainWindow::OnTrayRetryTimer() {
    KillTimer(hwnd_, ids::kTrayRetryTimer);
    if (trayIcon_ && !trayIcon_->Added() && TrayIconShown(settings_)) AddTrayIcon();
}

// The caption, at most once a second: a running stopwatch changes it four times a second.
void MainWindow::UpdateTrayTip() {
    if (!trayIcon_ || !trayIcon_->Added()) return;
    const std::uint64_t now = context_.ticks.NowMs();
    if (!trayTip_.Due(caption_, now)) return;
    if (trayIcon_->SetTip(Utf8ToWide(caption_))) trayTip_.Written(caption_, now);
}

// A left click brings the clock back as a second start does; a right click opens its menu.
void MainWindow::OnTrayMessage(UINT mouseMessage) {
    switch (mouseMessage) {
        case WM_LBUTTONUP: BringForward(); break;
        case WM_RBUTTONUP:
            // In front first, or the menu would not close when the user clicks elsewhere.
            SetForegroundWindow(hwnd_);
            OpenContextMenu();
            PostMessageW(hwnd_, WM_NULL, 0, 0);
            break;
        default: break;
    }
}

}  // namespace quillet
