// MainWindow: following the DPI of the monitor the window is on (per-monitor aware),
// and the saved place, whose twips mean the same on every monitor.
#include "win32/window/MainWindow.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "core/settings/MainWindowDesign.h"
#include "core/layout/Appearance.h"
#include "core/layout/Twips.h"
#include "win32/kit/WindowRect.h"

namespace quillet {
namespace {

namespace design = MainWindowDesign;

void SizeControl(HWND control, int width, int height) {
    SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Moved to a monitor of another DPI, or its scale changed: the contents follow,
// and the window takes the system's rectangle for it, unless the start placement
// made the rectangle for that monitor itself. A message without one (posted by
// hand) scales the window about its top left, as the system would.
void MainWindow::OnDpiChanged(int dpi, const RECT* suggested) {
    const int old = dpi_;
    ApplyDpi(UsableDpi(dpi, dpi_));
    if (!placing_) {
        SetWindowPixels(hwnd_, suggested
                                   ? PixelRect{suggested->left, suggested->top, suggested->right, suggested->bottom}
                                   : ScaledAboutTopLeft(WindowPixels(hwnd_), old, dpi_));
    }
    frame_->DpiChanged();
    ApplyLayout();
}

// Fonts and button sizes at `dpi`; the caller lays the controls out afterwards.
void MainWindow::ApplyDpi(int dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    appearance_.Update(AppearanceFrom(settings_), dpi_);
    for (TimeLabel& label : timeLabels_) label.SetFont(appearance_.LabelFont());
    const HWND buttons[] = {optionsButton_, modeButton_, startStopButton_, resetButton_};
    // The old font goes only once no button holds it; without a new one the old stays.
    if (UniqueFont font = CreatePointFont(design::kFontName, design::kButtonFontPoints, dpi_)) {
        for (HWND b : buttons) SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        buttonFont_ = std::move(font);
    }
    // The layout reads the buttons' heights and the small ones' widths, and sets the other widths.
    const int height = TwipsToPixels(static_cast<float>(design::kButtonHeightTwips));
    const int small = TwipsToPixels(static_cast<float>(design::kSmallButtonWidthTwips));
    SizeControl(optionsButton_, WindowWidth(optionsButton_), height);
    SizeControl(modeButton_, WindowWidth(modeButton_), height);
    SizeControl(startStopButton_, small, height);
    SizeControl(resetButton_, small, height);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Where the system sends no WM_DPICHANGED for a move of the program's own (older
// systems, Wine), the window asks. True when the DPI changed.
bool MainWindow::FollowWindowDpi() {
    const int actual = WindowDpi(hwnd_);
    if (actual == dpi_) return false;
    ApplyDpi(actual);
    ApplyLayout();
    return true;
}

// The saved place on whatever monitor it lies: its spot in the system's twips, its
// size in the twips of the window's DPI.
void MainWindow::PlaceAt(const TwipsRect& saved) {
    placing_ = true;
    MoveWindowOnto(ToPixels(saved, systemDpi_, dpi_));
    placing_ = false;
    FollowWindowDpi();
}

TwipsRect MainWindow::SavedPlace() const { return quillet::SavedPlace(WindowPixels(hwnd_), systemDpi_, dpi_); }

}  // namespace quillet
