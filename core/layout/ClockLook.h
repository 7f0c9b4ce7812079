// The clock's font and colours, read from the settings' texts the one way the
// main window, the options dialog's sample and the record editor's preview share.
#pragma once

#include <cstdint>
#include <string>

#include "core/settings/SettingsFile.h"

namespace quillet {

struct ClockLook {
    std::string fontName;
    float fontSize = 12;  // points
    bool bold = false, italic = false, underline = false;
    std::int32_t fontColor = 0, backColor = 0;  // colour numbers: 0x00BBGGRR, or 0x80000000 + a system colour index
    friend bool operator==(const ClockLook&, const ClockLook&) = default;
};

// Sizes a font dialog can give; a hand-edited size beyond them is brought back in.
inline constexpr float kMinFontPoints = 1.0f;
inline constexpr float kMaxFontPoints = 1000.0f;

// Text that does not convert (a hand-edited profile) takes the window's design values.
ClockLook ClockLookFrom(const AppSettings& s);

// Stores `look` back into the texts. A text that already reads as the value it
// would get keeps its own form, so an unchanged look changes no text.
void StoreClockLook(const ClockLook& look, AppSettings& s);

}  // namespace quillet
