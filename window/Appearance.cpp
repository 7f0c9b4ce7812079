#include "window/Appearance.h"

#include "window/ClockLook.h"
#include "settings/SettingText.h"

namespace quillet {

ColorNumber ToColorNumber(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The index is the low byte; every system colour lies below 0x100.
    if (bits & 0x80000000u) return {true, static_cast<int>(bits & 0xFFu), 0};
    // The high byte of a plain colour is not part of it.
    return {false, 0, bits & 0x00FFFFFFu};
}

Appearance AppearanceFrom(const AppSettings& s) {
    Appearance a;
    a.look = ClockLookFrom(s);
    a.buttonsHidden = FlagOn(s.NotButton);
    a.frameless = FlagOn(s.WindowWaku);
    a.versionCaption = s.Title == "0";
    a.topmost = FlagOn(s.Fore);
    a.transparent = FlagOn(s.Transparent);
    return a;
}

// What the window shows flips, whatever form the text had.
void ToggleFlag(std::string& flag) { flag = FlagOn(flag) ? "0" : "1"; }

}  // namespace quillet
