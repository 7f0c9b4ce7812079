#include "core/layout/Appearance.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/keys/KeyCapture.h"
#include "core/keys/ShortcutText.h"
#include "core/settings/SettingText.h"
#include "core/layout/ClockLook.h"

namespace quillet {
namespace {

constexpr std::size_t kOptionsShortcut = 3;  // the entry that opens the options dialog

}  // namespace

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
    a.buttonsHidden = ButtonsHidden(s);
    a.frameless = FrameHidden(s);
    a.versionCaption = CaptionShowsVersion(s);
    a.topmost = AlwaysOnTop(s);
    a.transparent = BackgroundSeeThrough(s);
    a.opacity = OpacityPercent(s.Opacity);
    a.clickThrough = ClickThroughInForce(s);
    return a;
}

int OpacityPercent(std::string_view text) {
    const std::optional<double> n = ToNumber(text);
    if (!n || std::isnan(*n)) return kMaxOpacity;
    const double clamped = std::clamp(*n, static_cast<double>(kMinOpacity), static_cast<double>(kMaxOpacity));
    return static_cast<int>(std::lround(clamped));
}

// The way back from click-through: only a shortcut the user can press counts.
bool OptionsShortcutSet(const AppSettings& s) { return CanBePressed(s.Shortcut[kOptionsShortcut]); }

bool ClickThroughInForce(const AppSettings& s) { return ClickThroughChosen(s) && OptionsShortcutSet(s); }

Layering LayeringFor(const Appearance& a) {
    Layering l;
    const bool translucent = a.opacity < kMaxOpacity;
    // Fully opaque, keyed by nothing and reached by the mouse: a plain window draws cheapest.
    l.layered = a.transparent || translucent || a.clickThrough;
    if (!l.layered) return l;
    l.clickThrough = a.clickThrough;
    l.colourKey = a.transparent;
    // A layered window shows only what its attributes say: without a key it needs the alpha.
    l.alphaUsed = translucent || !a.transparent;
    l.alpha = static_cast<std::uint8_t>(std::lround(a.opacity * 255.0 / 100.0));
    return l;
}

// What the window shows flips, whatever form the text had.
void ToggleFlag(std::string& flag) { flag = FlagOn(flag) ? "0" : "1"; }

}  // namespace quillet
