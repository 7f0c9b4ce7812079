/*
 * Carries the options dialog's values to and from the settings record, where everything is text.
 * OptionsLoad parses the fields into flags, indexes and a font sample, replacing unusable text
 * with defaults; OptionsStore writes them back in one fixed spelling, so odd text is normalised by
 * a round trip. Shortcuts take another path: OptionsLoad only captions them from the key arrays,
 * OptionsStore leaves them alone, and DeleteShortCut changes the arrays and the record together.
 */
#include "dialogs/OptionsMapping.h"

#include <charconv>
#include <cmath>

#include "app/TitleText.h"
#include "app/frmMainDesign.h"
#include "keys/modInputKey.h"
#include "settings/SettingText.h"

namespace quillet {
namespace {

namespace design = frmMainDesign;

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// Check boxes show "1" as ticked; a hand-edited profile's other text shows unticked.
bool Flag(const std::string& text) { return Trim(text) == "1"; }
std::string FlagText(bool on) { return on ? "1" : "0"; }

// Accepts "true" in any mix of cases, which covers the "True" that StyleText writes. The length
// test comes first because the loop reads four characters unchecked.
bool Style(std::string_view text) {
    text = Trim(text);
    if (text.size() != 4) return false;
    const char* want = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'T' is 0x54 and becomes
        // 0x74, 't'.
        if ((text[i] | 0x20) != want[i]) return false;
    }
    return true;
}
std::string StyleText(bool on) { return on ? "True" : "False"; }

float FontSizeOf(std::string_view text) {
    text = Trim(text);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12pt" stops before the end and gets the design's size.
    // from_chars also reads "inf" and "nan", hence the isfinite test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0.0f) {
        return std::stof(std::string(design::kFontSize));
    }
    return value;
}

// Decimal only, and all of it: "255" is taken, while "255x", empty text or a number beyond 32 bits
// gives the fallback. Negative values pass through.
std::int32_t ColourOf(std::string_view text, std::int32_t fallback) {
    text = Trim(text);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

}  // namespace

OptionsSample SampleFromSettings(const AppSettings& s) {
    OptionsSample sample;
    sample.FontName = s.FontName.empty() ? std::string(design::kFontName) : s.FontName;
    sample.FontSize = FontSizeOf(s.FontSize);
    sample.FontBold = Style(s.FontBold);
    sample.FontItalic = Style(s.FontItalic);
    sample.FontUnderLine = Style(s.FontUnderLine);
    sample.FontColor = ColourOf(s.FontColor, design::kFontColor);
    sample.BackColor = ColourOf(s.BackColor, design::kBackColor);
    return sample;
}

std::string ShortCutCaption(const ShortCutArrays& keys, int i) {
    const std::string text =
        ShiftText(keys, i) + KeyName(keys.ShortCutKeyCode[static_cast<std::size_t>(i)]);
    // With neither a modifier nor a key name there would be nothing to read, so the caption says
    // it is not set.
    return Trim(text).empty() ? std::string(kNotSet) : text;
}

OptionsValues OptionsLoad(const AppSettings& s, const ShortCutArrays& keys) {
    OptionsValues v;
    v.sample = SampleFromSettings(s);
    v.chkForeGamen = Flag(s.Fore);
    v.chkNotButton = Flag(s.NotButton);
    v.chkWindowWaku = Flag(s.WindowWaku);
    // Stays -1, no selection, when the stored title matches none of the items; OptionsStore turns
    // that back into empty text.
    v.cmbTitle = -1;
    for (std::size_t k = 0; k < kTitleItems.size(); ++k) {
        if (s.Title == kTitleItems[k]) v.cmbTitle = static_cast<int>(k);
    }
    for (int j = 0; j < kShortCutCount; ++j) v.cmdShortCut[static_cast<std::size_t>(j)] = ShortCutCaption(keys, j);
    v.chkBackInvisible = Flag(s.Transparent);
    v.optOption = s.CallOption == "1" ? 1 : 0;
    // "0" and "1" are two states of the one switching layout and share choice 0; "2" is choice 1.
    // Everything else, empty text included, is choice 2, which is stored as "3".
    v.optRayout = (s.RayoutMode == "0" || s.RayoutMode == "1") ? 0 : s.RayoutMode == "2" ? 1 : 2;
    v.chkExitStapWatch = Flag(s.ExitOption);
    v.chkDoubleStart = Flag(s.DoubleRun);
    // Only "0" selects the first format, so empty or unknown text selects the second.
    v.optTime = s.TimeFormat == "0" ? 0 : 1;
    return v;
}

void OptionsStore(const OptionsValues& v, AppSettings& s) {
    s.FontName = v.sample.FontName;
    s.FontSize = SingleText(v.sample.FontSize);
    s.FontBold = StyleText(v.sample.FontBold);
    s.FontItalic = StyleText(v.sample.FontItalic);
    s.FontUnderLine = StyleText(v.sample.FontUnderLine);
    s.BackColor = std::to_string(v.sample.BackColor);
    s.FontColor = std::to_string(v.sample.FontColor);
    s.Transparent = FlagText(v.chkBackInvisible);
    s.Fore = FlagText(v.chkForeGamen);
    // The range test keeps -1 from being used as an index.
    s.Title = (v.cmbTitle >= 0 && v.cmbTitle < static_cast<int>(kTitleItems.size()))
                  ? std::string(kTitleItems[static_cast<std::size_t>(v.cmbTitle)])
                  : std::string();
    s.NotButton = FlagText(v.chkNotButton);
    s.WindowWaku = FlagText(v.chkWindowWaku);
    s.CallOption = v.optOption == 0 ? "0" : "1";
    if (v.optRayout == 0) {
        // The switching layout remembers which of the two is showing; a value
        // from another layout, or odd text, starts it on the clock.
        if (s.RayoutMode != "0" && s.RayoutMode != "1") s.RayoutMode = "0";
    } else {
        s.RayoutMode = v.optRayout == 1 ? "2" : "3";
    }
    s.ExitOption = FlagText(v.chkExitStapWatch);
    s.DoubleRun = FlagText(v.chkDoubleStart);
    s.TimeFormat = v.optTime == 0 ? "0" : "1";
}

// Compares captions as text and skips only entry i itself, so two entries that both read kNotSet
// count as equal.
bool ShortCutUnique(const std::array<std::string, kShortCutCount>& captions, int i) {
    for (int k = 0; k < kShortCutCount; ++k) {
        if (k != i && captions[static_cast<std::size_t>(k)] == captions[static_cast<std::size_t>(i)]) return false;
    }
    return true;
}

// Clears the key code and shift state in the arrays as well as the record's text, so that the two
// stay in step, and returns the caption to show. The index must be from 0 to kShortCutCount - 1.
std::string DeleteShortCut(AppSettings& s, ShortCutArrays& keys, int i) {
    const auto j = static_cast<std::size_t>(i);
    keys.ShortCutKeyCode[j] = 0;
    keys.ShortCutShift[j] = 0;
    s.ShortCut[j] = std::string(kNoShortCut);
    return std::string(kNotSet);
}

std::string frmOptCaption() { return "オプション画面　" + std::string(kVersionTitle); }

}  // namespace quillet
