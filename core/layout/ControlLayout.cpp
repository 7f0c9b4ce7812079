#include "core/layout/ControlLayout.h"
#include "core/settings/SettingReadings.h"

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
    const float W = z.clientWidth;

    // Which labels show; every visible label spans the client width.
    if (mode == "0") {
        out.stop.visible = false;
        Span(out.clock, W);
    } else if (mode == "1") {
        out.clock.visible = false;
        Span(out.stop, W);
    } else if (mode == "2" || mode == "3") {
        Span(out.clock, W);
        Span(out.stop, W);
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
            out.stop.top = z.hClock;
        } else if (mode == "3") {
            out.stop.top = 0.0f;
            out.clock.top = z.hStop;
        }
        return out;
    }

    // The bottom button rows.
    float optTop = 0.0f;
    if (mode == "0" || mode == "1") {
        const float modeTop = z.clientHeight - z.hOpt;
        out.modeButton = {true, 0.0f, modeTop, W};
        optTop = modeTop - z.hOpt;
        out.optionsButton.left = 0.0f;
        out.optionsButton.top = optTop;
    } else {
        out.modeButton.visible = false;
        optTop = z.clientHeight - z.hOpt;
        out.optionsButton = {std::nullopt, 0.0f, optTop, W};
    }

    // Start/stop and reset at the right end of the options row.
    if (mode == "0" && !CaptionShowsStopwatch(s)) {
        out.startStopButton.visible = false;
        out.resetButton.visible = false;
        out.optionsButton.width = W;
    } else {
        const float resetLeft = W - z.wReset;
        const float stLeft = resetLeft - z.wSt;
        out.resetButton = {true, resetLeft, optTop, std::nullopt};
        out.startStopButton = {true, stLeft, optTop, std::nullopt};
        if (stLeft > 0.0f) {
            out.optionsButton.width = stLeft;
        } else {
            // Too narrow: a 10-pixel options button, the small buttons after it.
            out.optionsButton.width = 10.0f;
            out.startStopButton.left = 10.0f;
            out.resetButton.left = z.wSt + 10.0f;
        }
    }

    // The labels centred in the space above the options row.
    const float A = optTop;
    if (mode == "0") {
        out.clock.top = NotNegative((A - z.hClock) / 2.0f);
    } else if (mode == "1") {
        out.stop.top = NotNegative((A - z.hStop) / 2.0f);
    } else if (mode == "2") {
        out.clock.top = NotNegative((A - z.hClock - z.hStop) / 2.0f);
        out.stop.top = *out.clock.top + z.hClock;
    } else if (mode == "3") {
        out.stop.top = NotNegative((A - z.hStop - z.hClock) / 2.0f);
        out.clock.top = *out.stop.top + z.hStop;
    }
    return out;
}

}  // namespace quillet
