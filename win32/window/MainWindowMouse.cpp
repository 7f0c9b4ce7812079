// MainWindow: the mouse on the window: clicks on the time text and the start of a drag.
#include "win32/window/MainWindow.h"
#include "core/settings/SettingReadings.h"

namespace quillet {
namespace {

// Mouse buttons only; Shift and Ctrl in the same flags are keys.
constexpr WPARAM kButtonFlags = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

}  // namespace

void MainWindow::OnLeftButtonDown(POINT client, bool doubleClick) {
    // A click on a ringing clock only silences it.
    if (timer_->Ringing() || alarms_->Ringing()) {
        if (timer_->Ringing()) timer_->StopRingingByUser();
        if (alarms_->Ringing()) alarms_->StopRingingByUser();
        return;
    }
    if (face_.OnTimeLabel(client)) {
        if (doubleClick) {
            if (OptionsOpenedBy(settings_) == OptionsClick::Double) OnOptions();
            return;
        }
        if (OptionsOpenedBy(settings_) == OptionsClick::Single) OnOptions();  // returns when the dialog has closed
    }
    POINT screen = client;
    ClientToScreen(hwnd_, &screen);
    place_->BeginDrag(screen);
    // Capture keeps the drag going when the pointer outruns the window; only while
    // the button is still down (a dialog may have taken the release).
    if (GetKeyState(VK_LBUTTON) < 0) SetCapture(hwnd_);
}

void MainWindow::OnMouseMove(POINT client, WPARAM buttons) {
    if ((buttons & kButtonFlags) != MK_LBUTTON) return;
    POINT p = client;
    ClientToScreen(hwnd_, &p);
    place_->DragTo(p);
}

}  // namespace quillet
