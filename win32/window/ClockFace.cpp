#include "win32/window/ClockFace.h"

#include <algorithm>

#include "core/clock/Stopwatch.h"
#include "core/clock/TimeOfDayText.h"
#include "core/layout/ControlLayout.h"
#include "core/layout/Twips.h"
#include "core/settings/MainWindowDesign.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/ClockButtonNames.h"
#include "win32/window/MainWindowIds.h"
#include "win32/window/PlaceControl.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;
namespace design = MainWindowDesign;

void SizeControl(HWND control, int width, int height) {
    SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool ClockFace::Create(HWND parent, int dpi) {
    parent_ = parent;
    // An empty record reads as the window's design: black, green, ＭＳ Ｐゴシック 12 pt.
    appearance_.Update(AppearanceFrom(AppSettings{}), dpi);
    buttonFont_ = CreatePointFont(design::kFontName, design::kButtonFontPoints, dpi);
    if (!appearance_.BackBrush() || !appearance_.LabelFont() || !buttonFont_) return false;

    const auto px = [dpi](int left, int top, int width, int height) {
        const auto at = [dpi](int twips) { return TwipsToPixels(static_cast<float>(twips), dpi); };
        return RECT{at(left), at(top), at(left + width), at(top + height)};
    };
    // Rectangles in twips as designed; the layout moves them once the settings are known.
    bool ok =
        labels_[0].Create(parent, ids::clockLabel, design::kClockText, px(0, 120, 1800, 240), appearance_.LabelFont());
    ok = labels_[1].Create(parent, ids::stopwatchLabel, design::kWatchText, px(0, 360, 1800, 240),
                           appearance_.LabelFont()) &&
         ok;

    struct Button {
        HWND* hwnd;
        int id;
        std::string_view text;
        RECT twips;  // left, top, width, height
        bool visible;
    };
    const Button buttons[] = {
        {&options_, ids::optionsButton, design::kOptionsCaption, {0, 660, 1095, design::kButtonHeightTwips}, true},
        {&mode_, ids::modeButton, design::kModeCaption, {0, 915, 1815, design::kButtonHeightTwips}, true},
        {&startStop_,
         ids::startStopButton,
         design::kStartStopCaption,
         {1050, 660, design::kSmallButtonWidthTwips, design::kButtonHeightTwips},
         false},
        {&reset_,
         ids::resetButton,
         design::kResetCaption,
         {1425, 660, design::kSmallButtonWidthTwips, design::kButtonHeightTwips},
         false},
    };
    for (const Button& b : buttons) {
        const RECT rc = px(b.twips.left, b.twips.top, b.twips.right, b.twips.bottom);
        *b.hwnd = CreateWindowExW(0, L"BUTTON", Utf8ToWide(b.text).c_str(),
                                  WS_CHILD | BS_PUSHBUTTON | (b.visible ? WS_VISIBLE : 0), rc.left, rc.top,
                                  rc.right - rc.left, rc.bottom - rc.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), nullptr, nullptr);
        if (!*b.hwnd) return false;
        SendMessageW(*b.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_.get()), FALSE);
    }
    return ok;
}

void ClockFace::ApplyLook(const Appearance& a, int dpi) {
    // Both labels and the window share one font and one back colour.
    appearance_.Update(a, dpi);
    for (TimeLabel& label : labels_) label.SetFont(appearance_.LabelFont());
    const int show = a.buttonsHidden ? SW_HIDE : SW_SHOWNA;
    ShowWindow(mode_, show);
    ShowWindow(options_, show);
}

void ClockFace::ScaleTo(const Appearance& a, int dpi) {
    appearance_.Update(a, dpi);
    for (TimeLabel& label : labels_) label.SetFont(appearance_.LabelFont());
    // The old font goes only once no button holds it; without a new one the old stays.
    if (UniqueFont font = CreatePointFont(design::kFontName, design::kButtonFontPoints, dpi)) {
        for (HWND b : Buttons()) SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        buttonFont_ = std::move(font);
    }
    // The layout reads the buttons' heights and the small ones' widths, and sets the other widths.
    const int height = TwipsToPixels(static_cast<float>(design::kButtonHeightTwips), dpi);
    const int small = TwipsToPixels(static_cast<float>(design::kSmallButtonWidthTwips), dpi);
    SizeControl(options_, WindowWidth(options_), height);
    SizeControl(mode_, WindowWidth(mode_), height);
    SizeControl(startStop_, small, height);
    SizeControl(reset_, small, height);
    RedrawWindow(parent_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LayoutSizes ClockFace::Sizes() const {
    RECT client{};
    GetClientRect(parent_, &client);
    return LayoutSizes{static_cast<float>(client.right),
                       static_cast<float>(client.bottom),
                       static_cast<float>(labels_[0].LineHeight()),
                       static_cast<float>(labels_[1].LineHeight()),
                       static_cast<float>(WindowHeight(options_)),
                       static_cast<float>(WindowWidth(startStop_)),
                       static_cast<float>(WindowWidth(reset_))};
}

void ClockFace::LayOut(const AppSettings& s) {
    if (!options_) return;  // WM_SIZE during creation, before the controls exist
    const Layout layout = LayOutControls(s, Sizes());
    struct Placed {
        HWND control;
        const ControlPlace& place;
        int height;  // < 0: the control keeps its height
    };
    const Placed placed[] = {{labels_[0].Window(), layout.clock, labels_[0].LineHeight()},
                             {labels_[1].Window(), layout.stop, labels_[1].LineHeight()},
                             {options_, layout.optionsButton, -1},
                             {mode_, layout.modeButton, -1},
                             {startStop_, layout.startStopButton, -1},
                             {reset_, layout.resetButton, -1}};
    // What goes hidden goes first, so nothing shows in a place about to be taken.
    for (const Placed& p : placed) HideIfAsked(p.control, p.place);
    for (const Placed& p : placed) PlaceControl(p.control, p.place, p.height);
}

int ClockFace::WidestWidth(std::wstring pattern) const {
    const HDC dc = GetDC(parent_);
    if (!dc) return 0;
    const HGDIOBJ old = SelectObject(dc, appearance_.LabelFont());
    const std::wstring digits = pattern;
    int widest = 0;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (digits[i] >= L'0' && digits[i] <= L'9') pattern[i] = digit;
        }
        SIZE size{};
        if (GetTextExtentPoint32W(dc, pattern.c_str(), static_cast<int>(pattern.size()), &size)) {
            widest = std::max(widest, static_cast<int>(size.cx));
        }
    }
    SelectObject(dc, old);
    ReleaseDC(parent_, dc);
    return widest;
}

// A digit's width differs from font to font and even from digit to digit; the
// margin on each side is a sixth of the line's height, at least two pixels.
ClientSize ClockFace::ClientToFitTexts(const AppSettings& s, const ClockReadings& readings, int dpi) const {
    if (!options_) return {};
    int clock = 0;
    for (const std::string& text : WidestTimesOfDay({readings.hour12, readings.clockShowsSeconds}, '0')) {
        clock = std::max(clock, WidestWidth(Utf8ToWide(text)));
    }
    const int watch = WidestWidth(L"00:00:00.000");
    const int line = std::max(labels_[0].LineHeight(), labels_[1].LineHeight());
    const float margin = static_cast<float>(std::max(line / 6, MulDiv(2, dpi, 96)));
    return ClientToFit(s, Sizes(), static_cast<float>(clock), static_cast<float>(watch), margin);
}

void ClockFace::ShowMode(const AppSettings& s) {
    const auto buttons = quillet::ApplyMode(s);
    if (!buttons) return;
    SetText(mode_, buttons->modeCaption);
    if (buttons->stopwatchButtonsVisible) {
        const int show = *buttons->stopwatchButtonsVisible ? SW_SHOWNA : SW_HIDE;
        ShowWindow(startStop_, show);
        ShowWindow(reset_, show);
    }
}

void ClockFace::ShowStopwatchRunning(bool running) {
    SetText(startStop_, running ? kStRunning : kStStopped);
    // What a screen reader says for the symbols, and which follows the state.
    NameClockButtons(startStop_, running, reset_, options_);
    EnableWindow(reset_, running ? FALSE : TRUE);
}

void ClockFace::Hold(bool held) {
    for (TimeLabel& label : labels_) label.Hold(held);
}

bool ClockFace::OnTimeLabel(POINT client) const {
    // The labels let the mouse through to the window; this tells them apart.
    for (const TimeLabel& label : labels_) {
        if (!IsWindowVisible(label.Window())) continue;
        RECT rc{};
        GetWindowRect(label.Window(), &rc);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&rc), 2);
        if (PtInRect(&rc, client)) return true;
    }
    return false;
}

bool ClockFace::Draw(const DRAWITEMSTRUCT& item, bool swapped) const {
    if (item.CtlID != static_cast<UINT>(ids::clockLabel) && item.CtlID != static_cast<UINT>(ids::stopwatchLabel)) {
        return false;
    }
    const COLORREF text = swapped ? appearance_.BackColor() : appearance_.TextColor();
    const COLORREF back = swapped ? appearance_.TextColor() : appearance_.BackColor();
    const TimeLabel& label = item.CtlID == static_cast<UINT>(ids::clockLabel) ? Clock() : Watch();
    label.Paint(item.hDC, item.rcItem, appearance_.LabelFont(), text, back);
    return true;
}

void ClockFace::RepaintLabels() const {
    for (const TimeLabel& label : labels_) InvalidateRect(label.Window(), nullptr, FALSE);
}

void ClockFace::EraseBackground(HDC dc) const {
    RECT rc{};
    GetClientRect(parent_, &rc);
    FillRect(dc, &rc, appearance_.BackBrush());
}

}  // namespace quillet
