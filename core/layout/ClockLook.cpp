/*
 * Reads the settings' font and colour texts into typed values, and writes typed values back as
 * text. Reading falls back field by field, so one unreadable text costs only its own value.
 * Storing first reads the current settings through ClockLookFrom and compares the two looks, then
 * writes just the fields that differ.
 */
#include "core/layout/ClockLook.h"

#include <algorithm>
#include <string_view>

#include "core/settings/MainWindowDesign.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

namespace design = MainWindowDesign;

constexpr float kDesignPoints = 12.0f;

float FontPoints(const std::string& text) {
    const std::optional<double> n = ToNumber(text);
    // Zero and negative sizes count as unreadable and give 12, while 0.5 is positive and so is
    // raised to 1 below.
    if (!n || *n <= 0) return kDesignPoints;
    return static_cast<float>(std::clamp(*n, static_cast<double>(kMinFontPoints), static_cast<double>(kMaxFontPoints)));
}

std::string StyleText(bool on) { return on ? "True" : "False"; }

}  // namespace

ClockLook ClockLookFrom(const AppSettings& s) {
    ClockLook look;
    look.fontName = s.FontName.empty() ? std::string(design::kFontName) : s.FontName;
    look.fontSize = FontPoints(s.FontSize);
    look.bold = ToBoolean(s.FontBold).value_or(design::kFontBold);
    look.italic = ToBoolean(s.FontItalic).value_or(design::kFontItalic);
    look.underline = ToBoolean(s.FontUnderline).value_or(design::kFontUnderline);
    look.fontColor = ToLong(s.FontColor).value_or(design::kFontColor);
    look.backColor = ToLong(s.BackColor).value_or(design::kBackColor);
    return look;
}

void StoreClockLook(const ClockLook& look, AppSettings& s) {
    // The comparison is between values, not texts: a stored size of 5000 reads as 1000, so storing
    // a look of size 1000 leaves the 5000 in place.
    const ClockLook now = ClockLookFrom(s);
    if (now.fontName != look.fontName) s.FontName = look.fontName;
    if (now.fontSize != look.fontSize) s.FontSize = SingleText(look.fontSize);
    if (now.bold != look.bold) s.FontBold = StyleText(look.bold);
    if (now.italic != look.italic) s.FontItalic = StyleText(look.italic);
    if (now.underline != look.underline) s.FontUnderline = StyleText(look.underline);
    if (now.backColor != look.backColor) s.BackColor = std::to_string(look.backColor);
    if (now.fontColor != look.fontColor) s.FontColor = std::to_string(look.fontColor);
}

}  // namespace quillet
