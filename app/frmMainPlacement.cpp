// frmMain: start-up placement, dragging, clicks on the time text, and the
// hidden-frame size bookkeeping.
#include "app/frmMain.h"
#include "settings/SettingReadings.h"
#include "settings/frmMainDesign.h"
#include "window/frmMainIds.h"
#include "window/WorkArea.h"
#include "window/WindowRect.h"

namespace quillet {

namespace ids = frmMainIds;

TwipsRect frmMain::WindowTwips() const {
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    return {PixelsToTwips(rc.left), PixelsToTwips(rc.top), PixelsToTwips(rc.right - rc.left),
            PixelsToTwips(rc.bottom - rc.top)};
}

PixelSize frmMain::MinimumSize() const noexcept {
    // The designed client area, with a frame or without: a frameless window's
    // saved rectangle is that area, and a framed one made smaller by hand keeps
    // its size down to this.
    return {TwipsToPixels(frmMainDesign::kClientWidthTwips), TwipsToPixels(frmMainDesign::kClientHeightTwips)};
}

// Wholly inside the work area of the nearest monitor: a monitor unplugged since
// the last run, or an edited profile, must never leave the clock out of reach.
void frmMain::MoveWindowOnto(const PixelRect& wanted) {
    SetWindowPixels(hwnd_, FitInto(wanted, MinimumSize(), WorkAreaNearest(wanted)));
}

void frmMain::pFormLoadPosition() {
    const TwipsRect saved = LoadPosition(settings_, CreationGeometry());
    const int before = dpi_;
    PlaceAt(saved);
    // Landed on a monitor of another DPI: the saved size is in that monitor's twips.
    if (dpi_ != before) PlaceAt(saved);
}

bool frmMain::OnTimeLabel(POINT client) const {
    // The labels let the mouse through to the window; this tells them apart.
    for (const TimeLabel& label : lblCaption_) {
        if (!IsWindowVisible(label.Window())) continue;
        RECT rc{};
        GetWindowRect(label.Window(), &rc);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rc), 2);
        if (PtInRect(&rc, client)) return true;
    }
    return false;
}

void frmMain::OnLeftButtonDown(POINT client, bool doubleClick) {
    if (OnTimeLabel(client)) {
        if (doubleClick) {
            if (OptionsOpenedBy(settings_) == OptionsClick::Double) cmdOpt_Click();
            return;
        }
        if (OptionsOpenedBy(settings_) == OptionsClick::Single) cmdOpt_Click();  // returns when the dialog has closed
    }
    POINT screen = client;
    ClientToScreen(hwnd_, &screen);
    DragPos = screen;
    // Capture keeps the drag going when the pointer outruns the window; only while
    // the button is still down (a dialog may have taken the release).
    if (GetKeyState(VK_LBUTTON) < 0) SetCapture(hwnd_);
}

void frmMain::OnMouseMove(POINT client, WPARAM buttons) {
    if ((buttons & kButtonFlags) != MK_LBUTTON) return;
    POINT p = client;
    ClientToScreen(hwnd_, &p);
    if (p.x == DragPos.x && p.y == DragPos.y) return;
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    SetWindowPos(hwnd_, nullptr, rc.left + (p.x - DragPos.x), rc.top + (p.y - DragPos.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DragPos = p;
}

void frmMain::OnRightButtonDown() { OpenContextMenu(); }

void frmMain::pSaveWakuSize() { waku_ = quillet::pSaveWakuSize(settings_, WindowTwips()); }

// After a frame change: measure the hidden frame's offsets once the change has settled.
void frmMain::StartGetSizeIfSaved() {
    if (StartGetSizeAfterWakuToggle(settings_, waku_.WakuSaved)) SetTimer(hwnd_, ids::timeGetSize, ids::kSizeMs, nullptr);
}

void frmMain::timeGetSize_Timer() {
    KillTimer(hwnd_, ids::timeGetSize);
    StoreWakuOffsets(settings_, waku_, WindowTwips());
}

void frmMain::timeSetSize_Timer() {
    KillTimer(hwnd_, ids::timeSetSize);
    // Fitted again: the offsets come from the profile and may hold anything.
    MoveWindowOnto(ToPixels(WithWakuOffsets(settings_, WindowTwips()), dpi_));
}

}  // namespace quillet
