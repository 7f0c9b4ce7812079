// What the appearance settings ask of the main window, decided without a window.
#pragma once

#include <cstdint>
#include <string>

#include "settings/modTokei.h"
#include "window/ClockLook.h"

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
    bool buttonsHidden = false;   // cmdMode and cmdOpt
    bool frameless = false;       // border style 0 instead of 5
    bool versionCaption = false;  // the caption becomes the version title at once
    bool topmost = false;
    bool transparent = false;     // the back colour is see-through
};

// Settings that do not convert (a hand-edited profile) take the window's design values.
Appearance AppearanceFrom(const AppSettings& s);

// The toggles' flip: a flag that is on becomes "0", any other text "1".
void ToggleFlag(std::string& flag);

}  // namespace quillet
