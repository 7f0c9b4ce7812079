// MainWindow: re-applying the settings, and the four toggles.
#include "core/clock/TitleText.h"
#include "win32/window/MainWindow.h"
#include "core/keys/KeyNames.h"
#include "core/layout/Appearance.h"
#include "win32/kit/WindowRect.h"
#include "win32/kit/WindowStyle.h"

#include <algorithm>
#include <cmath>

namespace quillet {

void MainWindow::ApplyLook() {
    const Appearance a = AppearanceFrom(settings_);

    face_.ApplyLook(a, place_->Dpi());
    timer_->SetLook(a.look);

    // Frame, then a full repaint in the new colours.
    SetFrameStyle(hwnd_, a.frameless);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);

    // The shortcut numbers follow their stored texts.
    ParseShortcuts(settings_, shortcuts_);

    // The version caption shows at once; the caption tick would write it later anyway.
    if (a.versionCaption) caption_.Show(kVersionTitle);

    // Every 64-bit Windows is of the NT family, which has layered windows.
    SetTopmost(hwnd_, a.topmost);
    SetTransparency(hwnd_, face_.BackColor(), LayeringFor(a));
}

// Colours that name system colours follow a change of them at once, and so
// does the colour key of a see-through background.
void MainWindow::OnSystemColours() {
    if (!Started()) return;  // the start sequence applies the colours itself
    const Appearance a = AppearanceFrom(settings_);
    face_.FollowColours(a, place_->Dpi());
    SetTransparency(hwnd_, face_.BackColor(), LayeringFor(a));
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Every change of the settings ends here, in this order, which matters: the look
// first (font, colours, buttons, frame, topmost band, layering); then the mode's
// buttons; then the layout, which measures the new font and buttons; then the
// clock restarts and shows the readings as of now, and the caption follows them;
// the shortcuts last, after a flush when a dialog was open, so that no key
// pressed meanwhile fires late.
void MainWindow::ReapplySettings(const Reapply& what) {
    ReadSettings();
    ApplyLook();
    ApplyTrayIcon();
    if (what.mode) face_.ShowMode(settings_);
    LayOut();
    GrowToFitTexts();
    StartClockTick();
    if (what.frameBookkeeping) place_->MeasureOnceSettled();
    CaptionTick();
    if (what.flushKeys) context_.keys.Flush();
    StartShortcuts();
}

// A font too large for the labels' places makes the window grow, framed or not,
// and stay on the screen; a window the user made larger keeps its size.
void MainWindow::GrowToFitTexts() {
    const ClientSize fit = face_.ClientToFitTexts(settings_, readings_, place_->Dpi());
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int wider = static_cast<int>(std::ceil(fit.width)) - client.right;
    const int higher = static_cast<int>(std::ceil(fit.height)) - client.bottom;
    if (wider <= 0 && higher <= 0) return;
    PixelRect r = WindowPixels(hwnd_);
    r.right += std::max(wider, 0);
    r.bottom += std::max(higher, 0);
    place_->MoveWindowOnto(r);
}

void MainWindow::Toggle(std::string AppSettings::*flag, bool frameBookkeeping) {
    if (clockTimers_) clockTimers_->Stop();
    StopShortcuts();
    SetTopmost(hwnd_, false);
    ToggleFlag(settings_.*flag);
    ReapplySettings({.frameBookkeeping = frameBookkeeping});
}

void MainWindow::ToggleTopmost() { Toggle(&AppSettings::Topmost, false); }
void MainWindow::ToggleSeeThrough() { Toggle(&AppSettings::SeeThrough, false); }
void MainWindow::ToggleButtonsHidden() { Toggle(&AppSettings::HideButtons, false); }
void MainWindow::ToggleFrameless() { Toggle(&AppSettings::Frameless, true); }

}  // namespace quillet
