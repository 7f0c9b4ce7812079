// What the appearance settings ask of the main window, decided without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/SettingsFile.h"
#include "core/layout/ClockLook.h"

namespace quillet {

// A platform colour number: 0x00BBGGRR, or 0x80000000 plus a system-colour index.
struct ColorNumber {
    bool system = false;
    int systemIndex = 0;    // when system
    std::uint32_t rgb = 0;  // 0x00BBGGRR when not system
};
ColorNumber ToColorNumber(std::int32_t value);

struct Appearance {
    ClockLook look;               // font and colours, read as everywhere else
    bool buttonsHidden = false;   // modeButton and optionsButton
    bool frameless = false;       // no caption and no sizing border
    bool versionCaption = false;  // the caption becomes the version title at once
    bool topmost = false;
    bool transparent = false;   // the back colour is see-through
    int opacity = 100;          // percent, kMinOpacity to kMaxOpacity
    bool clickThrough = false;  // the mouse passes through to what lies below
};

inline constexpr int kMinOpacity = 20;
inline constexpr int kMaxOpacity = 100;

// A whole percent brought into kMinOpacity..kMaxOpacity; text that is no number: fully opaque.
int OpacityPercent(std::string_view text);

// The options shortcut is the way back from a window the mouse cannot reach:
// without one, click-through waits.
bool OptionsShortcutSet(const AppSettings& s);
bool ClickThroughInForce(const AppSettings& s);

// What the main window's layered style and attributes are to be.
struct Layering {
    bool layered = false;       // WS_EX_LAYERED; without it nothing below applies
    bool clickThrough = false;  // WS_EX_TRANSPARENT
    bool colourKey = false;     // LWA_COLORKEY: the painted key colour is see-through
    bool alphaUsed = false;     // LWA_ALPHA, with `alpha`
    std::uint8_t alpha = 255;
    friend bool operator==(const Layering&, const Layering&) = default;
};
Layering LayeringFor(const Appearance& a);

// Settings that do not convert (a hand-edited profile) take the window's design values.
Appearance AppearanceFrom(const AppSettings& s);

// The toggles' flip: a flag that is on becomes "0", any other text "1".
void ToggleFlag(std::string& flag);

}  // namespace quillet
