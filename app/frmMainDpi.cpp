// frmMain: following the DPI of the monitor the window is on (per-monitor aware),
// and the saved place, whose twips mean the same on every monitor.
#include "app/frmMain.h"
#include "platform/win32/PointFont.h"
#include "platform/win32/ScreenDpi.h"
#include "settings/frmMainDesign.h"
#include "window/Appearance.h"
#include "window/Twips.h"
#include "window/WindowRect.h"

namespace quillet {
namespace {

namespace design = frmMainDesign;

void SizeControl(HWND control, int width, int height) {
    SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Moved to a monitor of another DPI, or its scale changed: the contents follow,
// and the window takes the system's rectangle for it, unless the start placement
// made the rectangle for that monitor itself. A message without one (posted by
// hand) scales the window about its top left, as the system would.
void frmMain::OnDpiChanged(int dpi, const RECT* suggested) {
    const int old = dpi_;
    ApplyDpi(UsableDpi(dpi, dpi_));
    if (!placing_) {
        SetWindowPixels(hwnd_, suggested ? PixelRect{suggested->left, suggested->top, suggested->right, suggested->bottom}
                                         : ScaledAboutTopLeft(WindowPixels(hwnd_), old, dpi_));
    }
    waku_ = WakuSaveAfterDpiChange(waku_, settings_, WindowTwips());
    ReControllBox();
}

// Fonts and button sizes at `dpi`; the caller lays the controls out afterwards.
void frmMain::ApplyDpi(int dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    appearance_.Update(AppearanceFrom(settings_), dpi_);
    for (TimeLabel& label : lblCaption_) label.SetFont(appearance_.LabelFont());
    const HWND buttons[] = {cmdOpt_, cmdMode_, cmdSt_, cmdReset_};
    // The old font goes only once no button holds it; without a new one the old stays.
    if (UniqueFont font = CreatePointFont(design::kFontName, design::kButtonFontPoints, dpi_)) {
        for (HWND b : buttons) SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        buttonFont_ = std::move(font);
    }
    // The layout reads the buttons' heights and the small ones' widths, and sets the other widths.
    const int height = TwipsToPixels(static_cast<float>(design::kButtonHeightTwips));
    const int small = TwipsToPixels(static_cast<float>(design::kSmallButtonWidthTwips));
    SizeControl(cmdOpt_, WindowWidth(cmdOpt_), height);
    SizeControl(cmdMode_, WindowWidth(cmdMode_), height);
    SizeControl(cmdSt_, small, height);
    SizeControl(cmdReset_, small, height);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Where the system sends no WM_DPICHANGED for a move of the program's own (older
// systems, Wine), the window asks. True when the DPI changed.
bool frmMain::FollowWindowDpi() {
    const int actual = WindowDpi(hwnd_);
    if (actual == dpi_) return false;
    ApplyDpi(actual);
    ReControllBox();
    return true;
}

// The saved place on whatever monitor it lies: its spot in the system's twips, its
// size in the twips of the window's DPI.
void frmMain::PlaceAt(const TwipsRect& saved) {
    placing_ = true;
    MoveWindowOnto(ToPixels(saved, systemDpi_, dpi_));
    placing_ = false;
    FollowWindowDpi();
}

TwipsRect frmMain::SavedPlace() const {
    return quillet::SavedPlace(WindowPixels(hwnd_), systemDpi_, dpi_);
}

}  // namespace quillet
