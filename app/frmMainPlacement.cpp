// frmMain: start-up placement, dragging, clicks on the time text, and the
// hidden-frame size bookkeeping.
#include <cmath>

#include "app/frmMain.h"
#include "app/frmMainIds.h"

namespace quillet {

namespace ids = frmMainIds;

TwipsRect frmMain::WindowTwips() const {
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    return {PixelsToTwips(rc.left), PixelsToTwips(rc.top), PixelsToTwips(rc.right - rc.left),
            PixelsToTwips(rc.bottom - rc.top)};
}

void frmMain::MoveWindowTwips(const TwipsRect& r) {
    SetWindowPos(hwnd_, nullptr, TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                 TwipsToPixels(r.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::pFormLoadPosition() {
    const TwipsRect r = LoadPosition(settings_, CreationGeometry());
    const int left = TwipsToPixels(r.left);
    const int top = TwipsToPixels(r.top);
    RECT rc{left, top, left + TwipsToPixels(r.width), top + TwipsToPixels(r.height)};
    // A monitor unplugged since the last run would leave the clock out of sight
    // and out of reach: then, and only then, it comes onto the nearest one.
    if (!MonitorFromRect(&rc, MONITOR_DEFAULTTONULL)) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &info)) {
            const PixelRect on = BringOnto({rc.left, rc.top, rc.right, rc.bottom},
                                           {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
            rc = RECT{on.left, on.top, on.right, on.bottom};
        }
    }
    SetWindowPos(hwnd_, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
            if (settings_.CallOption == "1") cmdOpt_Click();
            return;
        }
        if (settings_.CallOption == "0") cmdOpt_Click();  // returns when the dialog has closed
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

void frmMain::StartGetSize() { SetTimer(hwnd_, ids::timeGetSize, ids::kSizeMs, nullptr); }

void frmMain::StartGetSizeIfSaved() {
    if (StartGetSizeAfterWakuToggle(settings_, waku_.WakuSaved)) StartGetSize();
}

void frmMain::timeGetSize_Timer() {
    KillTimer(hwnd_, ids::timeGetSize);
    StoreWakuOffsets(settings_, waku_, WindowTwips());
}

void frmMain::timeSetSize_Timer() {
    KillTimer(hwnd_, ids::timeSetSize);
    MoveWindowTwips(WithWakuOffsets(settings_, WindowTwips()));
}

}  // namespace quillet
