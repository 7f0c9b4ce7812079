// The main window's face: the clock's and the stopwatch's labels and the four
// buttons, with the labels' font and colours. Made at the window's DPI and
// scaled with it, laid out as the settings say, showing the mode and whether the
// stopwatch runs.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "core/clock/ClockReadings.h"
#include "core/layout/Appearance.h"
#include "core/layout/ControlLayout.h"
#include "core/settings/SettingsFile.h"
#include "win32/kit/Handles.h"
#include "win32/window/MainAppearance.h"
#include "win32/window/TimeLabel.h"

namespace quillet {

class ClockFace {
public:
    // The controls as designed, in `parent`'s client area at `dpi`, in the
    // design's look until the settings are known; false when one could not be made.
    bool Create(HWND parent, int dpi);

    // The look the settings give: the labels' font and colours, the two large
    // buttons shown or hidden. The small ones are the mode's and the layout's.
    void ApplyLook(const Appearance& a, int dpi);
    // The colours again, after the system's changed.
    void FollowColours(const Appearance& a, int dpi) { appearance_.Update(a, dpi); }
    // Fonts and button sizes at the window's new DPI; laid out afterwards.
    void ScaleTo(const Appearance& a, int dpi);
    // Every control to its place in the parent's client area as it now is.
    void LayOut(const AppSettings& s);
    // The client area the labels' widest texts need in the current font, never
    // smaller than it is now.
    ClientSize ClientToFitTexts(const AppSettings& s, const ClockReadings& readings, int dpi) const;
    // The mode button's caption and the stopwatch's buttons.
    void ShowMode(const AppSettings& s);
    // "■" and reset disabled while running; "●" and reset enabled while stopped.
    void ShowStopwatchRunning(bool running);

    TimeLabel& Clock() noexcept { return labels_[0]; }
    TimeLabel& Watch() noexcept { return labels_[1]; }
    const TimeLabel& Clock() const noexcept { return labels_[0]; }
    const TimeLabel& Watch() const noexcept { return labels_[1]; }
    // While the window cannot be seen the labels keep their texts without repainting.
    void Hold(bool held);
    // A point of the client area on a label that shows.
    bool OnTimeLabel(POINT client) const;
    // A label's owner drawing, colours swapped while an alarm rings; false for another control.
    bool Draw(const DRAWITEMSTRUCT& item, bool swapped) const;
    void RepaintLabels() const;
    void EraseBackground(HDC dc) const;
    // The colour behind the text, the colour key while the background is see-through.
    COLORREF BackColor() const noexcept { return appearance_.BackColor(); }
    // The four buttons, whose keys the window takes too.
    std::array<HWND, 4> Buttons() const noexcept { return {options_, mode_, startStop_, reset_}; }

private:
    LayoutSizes Sizes() const;
    // The pattern's width with every digit the widest one, in the labels' font.
    int WidestWidth(std::wstring pattern) const;

    HWND parent_ = nullptr;
    MainAppearance appearance_;
    UniqueFont buttonFont_;
    std::array<TimeLabel, 2> labels_;
    HWND mode_ = nullptr;
    HWND startStop_ = nullptr;
    HWND reset_ = nullptr;
    HWND options_ = nullptr;
};

}  // namespace quillet
