// The display layout as a pure function: settings and sizes in, places out.
#pragma once

#include <optional>

#include "core/settings/SettingsFile.h"

namespace quillet {

// Pixels, single precision, as the window reports them.
struct LayoutSizes {
    float clientWidth = 0, clientHeight = 0;
    float clockHeight = 0, stopwatchHeight = 0;  // label heights
    float buttonHeight = 0;                      // height of the options button (both button rows use it)
    float startStopWidth = 0, resetWidth = 0;
};

// What the layout sets on one control; a value left empty stays as it was.
struct ControlPlace {
    std::optional<bool> visible;
    std::optional<float> left, top, width;
};

struct Layout {
    ControlPlace clock, stop;  // clockLabel, stopwatchLabel
    ControlPlace optionsButton, modeButton, startStopButton, resetButton;
};

Layout LayOutControls(const AppSettings& s, const LayoutSizes& z);

struct ClientSize {
    float width = 0, height = 0;
};
// The client area in which each label that shows holds its widest text with
// `margin` left and right, its line's height above the rows of buttons: never smaller than the
// client area `z` has now, which the user may have sized.
ClientSize ClientToFit(const AppSettings& s, const LayoutSizes& z, float clockTextWidth, float watchTextWidth,
                       float margin);

}  // namespace quillet
