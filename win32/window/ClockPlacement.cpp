#include "win32/window/ClockPlacement.h"

#include "core/layout/Twips.h"
#include "core/settings/MainWindowDesign.h"
#include "core/settings/SettingReadings.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/WorkArea.h"

namespace quillet {

int ClockPlacement::TwipsToPixels(float twips) const noexcept { return quillet::TwipsToPixels(twips, dpi_); }

float ClockPlacement::PixelsToTwips(int pixels) const noexcept { return quillet::PixelsToTwips(pixels, dpi_); }

StartGeometry ClockPlacement::CreationGeometry() const {
    const PixelRect r = WindowPixels(window_);
    return StartGeometry{PixelsToTwips(GetSystemMetrics(SM_CXSCREEN)), PixelsToTwips(GetSystemMetrics(SM_CYSCREEN)),
                         PixelsToTwips(r.right - r.left), PixelsToTwips(r.bottom - r.top)};
}

TwipsRect ClockPlacement::WindowTwips() const {
    const PixelRect r = WindowPixels(window_);
    return {PixelsToTwips(r.left), PixelsToTwips(r.top), PixelsToTwips(r.right - r.left),
            PixelsToTwips(r.bottom - r.top)};
}

PixelSize ClockPlacement::MinimumSize() const noexcept {
    // The designed client area, with a frame or without: a frameless window's
    // saved rectangle is that area, and a framed one made smaller by hand keeps
    // its size down to this.
    return {TwipsToPixels(MainWindowDesign::kClientWidthTwips), TwipsToPixels(MainWindowDesign::kClientHeightTwips)};
}

// A monitor unplugged since the last run, or an edited profile, must never leave
// the clock out of reach.
void ClockPlacement::MoveWindowOnto(const PixelRect& wanted) {
    SetWindowPixels(window_, FitInto(wanted, MinimumSize(), WorkAreaNearest(wanted)));
}

void ClockPlacement::RestoreSaved() {
    const TwipsRect saved = StartPlace(settings_, CreationGeometry());
    const int before = dpi_;
    PlaceAt(saved);
    // Landed on a monitor of another DPI: the saved size is in that monitor's twips.
    if (dpi_ != before) PlaceAt(saved);
}

// Its spot in the system's twips, its size in the twips of the window's DPI.
void ClockPlacement::PlaceAt(const TwipsRect& saved) {
    placing_ = true;
    MoveWindowOnto(ToPixels(saved, systemDpi_, dpi_));
    placing_ = false;
    FollowWindowDpi();
}

TwipsRect ClockPlacement::SavedPlace() const { return quillet::SavedPlace(WindowPixels(window_), systemDpi_, dpi_); }

// Moved to a monitor of another DPI, or its scale changed: the contents follow,
// and the window takes the system's rectangle for it, unless the start placement
// made the rectangle for that monitor itself. A message without one (posted by
// hand) scales the window about its top left, as the system would.
void ClockPlacement::OnDpiChanged(int dpi, const RECT* suggested) {
    const int old = dpi_;
    dpi_ = UsableDpi(dpi, dpi_);
    if (dpi_ != old) host_.ScaleTo(dpi_);
    if (!placing_) {
        SetWindowPixels(window_, suggested
                                     ? PixelRect{suggested->left, suggested->top, suggested->right, suggested->bottom}
                                     : ScaledAboutTopLeft(WindowPixels(window_), old, dpi_));
    }
    framed_ = FramedPlaceAfterDpiChange(framed_, settings_, WindowTwips());
    host_.LayOut();
}

bool ClockPlacement::FollowWindowDpi() {
    const int actual = WindowDpi(window_);
    if (actual == dpi_) return false;
    dpi_ = actual;
    host_.ScaleTo(dpi_);
    host_.LayOut();
    return true;
}

void ClockPlacement::RecordFramed() { framed_ = RecordFramedPlace(settings_, WindowTwips()); }

void ClockPlacement::MeasureOnceSettled() {
    if (StartSizeReadAfterFrameToggle(settings_, framed_.FramedRecorded))
        SetTimer(window_, timers_.readFrame, timers_.delayMs, nullptr);
}

void ClockPlacement::RestoreFramelessSize() {
    if (FrameHidden(settings_)) SetTimer(window_, timers_.applyFrame, timers_.delayMs, nullptr);
}

bool ClockPlacement::OnTimer(UINT_PTR id) {
    if (id == timers_.readFrame) {
        KillTimer(window_, timers_.readFrame);
        StoreFrameOffsets(settings_, framed_, WindowTwips());
        return true;
    }
    if (id == timers_.applyFrame) {
        KillTimer(window_, timers_.applyFrame);
        // Fitted again: the offsets come from the profile and may hold anything.
        MoveWindowOnto(ToPixels(WithFrameOffsets(settings_, WindowTwips()), dpi_));
        return true;
    }
    return false;
}

void ClockPlacement::DragTo(POINT screen) {
    if (screen.x == dragFrom_.x && screen.y == dragFrom_.y) return;
    const PixelRect r = WindowPixels(window_);
    SetWindowPos(window_, nullptr, r.left + (screen.x - dragFrom_.x), r.top + (screen.y - dragFrom_.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    dragFrom_ = screen;
}

}  // namespace quillet
