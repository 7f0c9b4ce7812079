#include "window/Appearance.h"

#include "app/frmMainDesign.h"
#include "settings/SettingText.h"

namespace quillet {

namespace {

namespace design = frmMainDesign;

// Sizes a font dialog can give; anything else would make the clock unreadable or unusable.
constexpr float kMinFontPoints = 1.0f;
constexpr float kMaxFontPoints = 1000.0f;

bool IsExactlyOne(const std::string& text) {
    const std::optional<double> n = ToNumber(text);
    return n && *n == 1.0;
}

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
    a.fontName = s.FontName.empty() ? std::string(design::kFontName) : s.FontName;
    const std::optional<double> size = ToNumber(s.FontSize);
    a.fontSize = size && *size >= kMinFontPoints && *size <= kMaxFontPoints ? static_cast<float>(*size)
                                                                             : std::stof(std::string(design::kFontSize));
    a.bold = ToBoolean(s.FontBold).value_or(design::kFontBold);
    a.italic = ToBoolean(s.FontItalic).value_or(design::kFontItalic);
    a.underline = ToBoolean(s.FontUnderLine).value_or(design::kFontUnderLine);
    a.backColor = ToLong(s.BackColor).value_or(design::kBackColor);
    a.fontColor = ToLong(s.FontColor).value_or(design::kFontColor);
    a.buttonsHidden = IsExactlyOne(s.NotButton);
    a.frameless = s.WindowWaku == "1";
    a.versionCaption = s.Title == "0";
    a.topmost = IsExactlyOne(s.Fore);
    a.transparent = IsExactlyOne(s.Transparent);
    return a;
}

void ToggleFlag(std::string& flag) { flag = flag == "1" ? "0" : "1"; }

}  // namespace quillet
