// MainWindow: start-up placement, and the mouse on the window: clicks on the
// time text and the start of a drag.
#include "win32/window/MainWindow.h"
#include "core/settings/SettingReadings.h"
#include "core/settings/MainWindowDesign.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/WorkArea.h"
#include "win32/kit/WindowRect.h"

namespace quillet {

namespace ids = MainWindowIds;

TwipsRect MainWindow::WindowTwips() const {
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    return {PixelsToTwips(rc.left), PixelsToTwips(rc.top), PixelsToTwips(rc.right - rc.left),
            PixelsToTwips(rc.bottom - rc.top)};
}

PixelSize MainWindow::MinimumSize() const noexcept {
    // The designed client area, with a frame or without: a frameless window's
    // saved rectangle is that area, and a framed one made smaller by hand keeps
    // its size down to this.
    return {TwipsToPixels(MainWindowDesign::kClientWidthTwips), TwipsToPixels(MainWindowDesign::kClientHeightTwips)};
}

// Wholly inside the work area of the nearest monitor: a monitor unplugged since
// the last run, or an edited profile, must never leave the clock out of reach.
void MainWindow::MoveWindowOnto(const PixelRect& wanted) {
    SetWindowPixels(hwnd_, FitInto(wanted, MinimumSize(), WorkAreaNearest(wanted)));
}

void MainWindow::RestorePlacement() {
    const TwipsRect saved = StartPlace(settings_, CreationGeometry());
    const int before = dpi_;
    PlaceAt(saved);
    // Landed on a monitor of another DPI: the saved size is in that monitor's twips.
    if (dpi_ != before) PlaceAt(saved);
}

bool MainWindow::OnTimeLabel(POINT client) const {
    // The labels let the mouse through to the window; this tells them apart.
    for (const TimeLabel& label : timeLabels_) {
        if (!IsWindowVisible(label.Window())) continue;
        RECT rc{};
        GetWindowRect(label.Window(), &rc);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rc), 2);
        if (PtInRect(&rc, client)) return true;
    }
    return false;
}

void MainWindow::OnLeftButtonDown(POINT client, bool doubleClick) {
    // A click on a ringing clock only silences it.
    if (timer_->Ringing()) {
        timer_->StopRingingByUser();
        return;
    }
    if (OnTimeLabel(client)) {
        if (doubleClick) {
            if (OptionsOpenedBy(settings_) == OptionsClick::Double) OnOptions();
            return;
        }
        if (OptionsOpenedBy(settings_) == OptionsClick::Single) OnOptions();  // returns when the dialog has closed
    }
    POINT screen = client;
    ClientToScreen(hwnd_, &screen);
    frame_->BeginDrag(screen);
    // Capture keeps the drag going when the pointer outruns the window; only while
    // the button is still down (a dialog may have taken the release).
    if (GetKeyState(VK_LBUTTON) < 0) SetCapture(hwnd_);
}

void MainWindow::OnMouseMove(POINT client, WPARAM buttons) {
    if ((buttons & kButtonFlags) != MK_LBUTTON) return;
    POINT p = client;
    ClientToScreen(hwnd_, &p);
    frame_->DragTo(p);
}

void MainWindow::OnRightButtonDown() { OpenContextMenu(); }

}  // namespace quillet
