// frmMain: re-applying the appearance from the settings, and the four toggles.
#include "clock/TitleText.h"
#include "app/frmMain.h"
#include "window/frmMainIds.h"
#include "keys/modInputKey.h"
#include "window/Appearance.h"
#include "window/modAPI.h"

namespace quillet {

namespace ids = frmMainIds;

void frmMain::pFormReload() {
    const Appearance a = AppearanceFrom(settings_);

    // Both labels and the window share one font and one back colour.
    appearance_.Update(a, dpi_);
    for (TimeLabel& label : lblCaption_) label.SetFont(appearance_.LabelFont());

    // The stopwatch buttons are the layout's and the mode's affair.
    const int show = a.buttonsHidden ? SW_HIDE : SW_SHOWNA;
    ShowWindow(cmdMode_, show);
    ShowWindow(cmdOpt_, show);

    // Frame, then a full repaint in the new colours.
    SetBorderStyle(hwnd_, a.frameless);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);

    // The shortcut numbers follow their stored texts.
    ParseShortCuts(settings_, shortcuts_);

    // The version caption shows at once; the caption tick would write it later anyway.
    if (a.versionCaption) SetCaption(std::string(kVersionTitle));

    // Every 64-bit Windows is of the NT family, which has layered windows.
    SetFormTopMost(hwnd_, a.topmost);
    SetTransparency(hwnd_, appearance_.BackColor(), LayeringFor(a));
}

// Colours that name system colours follow a change of them at once, and so
// does the colour key of a see-through background.
void frmMain::OnSystemColours() {
    if (!started_) return;  // the start sequence applies the colours itself
    const Appearance a = AppearanceFrom(settings_);
    appearance_.Update(a, dpi_);
    SetTransparency(hwnd_, appearance_.BackColor(), LayeringFor(a));
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Every change of the settings ends here, in this order, which matters: the look
// first (font, colours, buttons, frame, topmost band, layering); then the mode's
// buttons; then the layout, which measures the new font and buttons; then the
// clock restarts and shows the readings as of now, and the caption follows them;
// the shortcuts last, after a flush when a dialog was open, so that no key
// pressed meanwhile fires late.
void frmMain::ReapplySettings(const Reapply& what) {
    pFormReload();
    if (what.mode) ApplyMode();
    ReControllBox();
    StartTokei();
    if (what.frameBookkeeping) StartGetSizeIfSaved();
    TimeTitle_Timer();
    if (what.flushKeys) context_.keys.Flush();
    StartShortCuts();
}

void frmMain::Toggle(std::string AppSettings::*flag, bool frameBookkeeping) {
    StopTokei();
    KillTimer(hwnd_, ids::timeShortCutKey);
    SetFormTopMost(hwnd_, false);
    ToggleFlag(settings_.*flag);
    ReapplySettings({.frameBookkeeping = frameBookkeeping});
}

void frmMain::pToggleFore() { Toggle(&AppSettings::Fore, false); }
void frmMain::pToggleTransparent() { Toggle(&AppSettings::Transparent, false); }
void frmMain::pToggleNotButton() { Toggle(&AppSettings::NotButton, false); }
void frmMain::pToggleWindowWaku() { Toggle(&AppSettings::WindowWaku, true); }

}  // namespace quillet
