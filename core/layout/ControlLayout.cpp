#include "core/layout/ControlLayout.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

float NotNegative(float v) { return v < 0.0f ? 0.0f : v; }

void Span(ControlPlace& label, float width) {
    label.visible = true;
    label.left = 0.0f;
    label.width = width;
}

}  // namespace

Layout LayOutControls(const AppSettings& s, const LayoutSizes& z) {
    Layout out;
    const std::string& mode = s.LayoutMode;
    const float width = z.clientWidth;

    // Which labels show; every visible label spans the client width.
    if (mode == "0") {
        out.stop.visible = false;
        Span(out.clock, width);
    } else if (mode == "1") {
        out.clock.visible = false;
        Span(out.stop, width);
    } else if (mode == "2" || mode == "3") {
        Span(out.clock, width);
        Span(out.stop, width);
    }

    // Without buttons the labels go to the top; the flag read as the window reads it.
    if (ButtonsHidden(s)) {
        out.resetButton.visible = false;
        out.startStopButton.visible = false;
        if (mode == "0") {
            out.clock.top = 0.0f;
        } else if (mode == "1") {
            out.stop.top = 0.0f;
        } else if (mode == "2") {
            out.clock.top = 0.0f;
            out.stop.top = z.clockHeight;
        } else if (mode == "3") {
            out.stop.top = 0.0f;
            out.clock.top = z.stopwatchHeight;
        }
        return out;
    }

    // The bottom button rows.
    float optionsTop = 0.0f;
    if (mode == "0" || mode == "1") {
        const float modeTop = z.clientHeight - z.buttonHeight;
        out.modeButton = {true, 0.0f, modeTop, width};
        optionsTop = modeTop - z.buttonHeight;
        out.optionsButton.left = 0.0f;
        out.optionsButton.top = optionsTop;
    } else {
        out.modeButton.visible = false;
        optionsTop = z.clientHeight - z.buttonHeight;
        out.optionsButton = {std::nullopt, 0.0f, optionsTop, width};
    }

    // Start/stop and reset at the right end of the options row.
    if (mode == "0" && !CaptionShowsStopwatch(s)) {
        out.startStopButton.visible = false;
        out.resetButton.visible = false;
        out.optionsButton.width = width;
    } else {
        const float resetLeft = width - z.resetWidth;
        const float startStopLeft = resetLeft - z.startStopWidth;
        out.resetButton = {true, resetLeft, optionsTop, std::nullopt};
        out.startStopButton = {true, startStopLeft, optionsTop, std::nullopt};
        if (startStopLeft > 0.0f) {
            out.optionsButton.width = startStopLeft;
        } else {
            // Too narrow: a 10-pixel options button, the small buttons after it.
            out.optionsButton.width = 10.0f;
            out.startStopButton.left = 10.0f;
            out.resetButton.left = z.startStopWidth + 10.0f;
        }
    }

    // The labels centred in the space above the options row.
    const float above = optionsTop;
    if (mode == "0") {
        out.clock.top = NotNegative((above - z.clockHeight) / 2.0f);
    } else if (mode == "1") {
        out.stop.top = NotNegative((above - z.stopwatchHeight) / 2.0f);
    } else if (mode == "2") {
        out.clock.top = NotNegative((above - z.clockHeight - z.stopwatchHeight) / 2.0f);
        out.stop.top = *out.clock.top + z.clockHeight;
    } else if (mode == "3") {
        out.stop.top = NotNegative((above - z.stopwatchHeight - z.clockHeight) / 2.0f);
        out.clock.top = *out.stop.top + z.stopwatchHeight;
    }
    return out;
}

ClientSize ClientToFit(const AppSettings& s, const LayoutSizes& z, float clockTextWidth, float watchTextWidth,
                       float margin) {
    const std::string& mode = s.LayoutMode;
    const bool clock = mode == "0" || mode == "2" || mode == "3";
    const bool watch = mode == "1" || mode == "2" || mode == "3";
    float textWidth = 0.0f, labels = 0.0f;
    if (clock) {
        textWidth = std::max(textWidth, clockTextWidth);
        labels += z.clockHeight;
    }
    if (watch) {
        textWidth = std::max(textWidth, watchTextWidth);
        labels += z.stopwatchHeight;
    }
    if (!clock && !watch) return {z.clientWidth, z.clientHeight};
    const float rows = ButtonsHidden(s) ? 0.0f : (mode == "0" || mode == "1") ? 2.0f : 1.0f;
    // The margin is the text's, left and right; a label is as high as its line.
    const float height = labels + rows * z.buttonHeight;
    return {std::max(z.clientWidth, textWidth + 2.0f * margin), std::max(z.clientHeight, height)};
}

}  // namespace quillet
