#include "dialogs/LapRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

constexpr std::string_view kDefaultFontName = "ＭＳ Ｐゴシック";
constexpr float kDefaultFontPoints = 12.0f;
constexpr std::int32_t kDefaultFontColor = -2147483630;  // button text
constexpr std::int32_t kDefaultBackColor = -2147483633;  // button face

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A finite decimal number, or nothing. Spaces around it are allowed, as is a sign.
std::optional<double> ReadNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take "inf" and "nan"; a number starts with a digit or a point.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

bool ReadFlag(std::string_view text, bool fallback) {
    text = Trim(text);
    const auto equalsNoCase = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    if (equalsNoCase("True")) return true;
    if (equalsNoCase("False")) return false;
    if (const auto n = ReadNumber(text)) return *n != 0.0;
    return fallback;
}

std::int32_t ReadColor(std::string_view text, std::int32_t fallback) {
    const auto n = ReadNumber(text);
    if (!n) return fallback;
    const double rounded = std::nearbyint(*n);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(rounded);
}

// Characters [from, to) of `text`, counted from its start, cut to what exists.
std::string_view Part(std::string_view text, std::ptrdiff_t from, std::ptrdiff_t to) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    from = std::clamp<std::ptrdiff_t>(from, 0, size);
    to = std::clamp<std::ptrdiff_t>(to, from, size);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

}  // namespace

std::int32_t LapClampValue(int unit, std::int32_t value) noexcept {
    return std::clamp<std::int32_t>(value, 0, kLapUnit[static_cast<std::size_t>(unit)].max);
}

LapValues LapCutReading(std::string_view displayed) {
    const auto n = static_cast<std::ptrdiff_t>(displayed.size());
    const std::string_view parts[kLapUnits] = {
        Part(displayed, 0, n - 10),
        Part(displayed, n - 9, n - 7),
        Part(displayed, n - 6, n - 4),
        Part(displayed, n - 3, n),
    };
    LapValues values{};
    for (int i = 0; i < kLapUnits; ++i) values[static_cast<std::size_t>(i)] = LapReadEntry(i, parts[i]).value;
    return values;
}

LapEntry LapReadEntry(int unit, std::string_view text) {
    const std::int32_t max = kLapUnit[static_cast<std::size_t>(unit)].max;
    const auto number = ReadNumber(text);
    if (!number) return {0, "0"};
    const double whole = std::floor(*number);
    if (whole > max) return {max, LapBoxText(max)};
    if (whole < 0) return {0, "0"};
    return {static_cast<std::int32_t>(whole), std::nullopt};
}

std::string LapPreviewText(int unit, std::int32_t value) {
    std::string digits = LapBoxText(value);
    const std::size_t width = kLapUnit[static_cast<std::size_t>(unit)].pattern.size();
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string LapBoxText(std::int32_t value) { return std::to_string(value); }

std::int32_t LapRecordOf(const LapValues& v) noexcept { return v[3] + v[2] * 1000 + v[1] * 60'000 + v[0] * 3'600'000; }

LapPreviewLook LapPreviewLookOf(const AppSettings& s) {
    LapPreviewLook look;
    look.fontName = s.FontName.empty() ? std::string(kDefaultFontName) : s.FontName;
    const auto points = ReadNumber(s.FontSize);
    look.fontPoints = points && *points > 0 && *points <= std::numeric_limits<float>::max()
                          ? static_cast<float>(*points)
                          : kDefaultFontPoints;
    look.bold = ReadFlag(s.FontBold, false);
    look.italic = ReadFlag(s.FontItalic, false);
    look.textColor = ReadColor(s.FontColor, kDefaultFontColor);
    look.backColor = ReadColor(s.BackColor, kDefaultBackColor);
    return look;
}

std::optional<int> SystemColorIndex(std::int32_t color) noexcept {
    if (color >= 0) return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu);
}

std::uint32_t PlainColor(std::int32_t color) noexcept { return static_cast<std::uint32_t>(color) & 0x00FFFFFFu; }

LapPlaces LapLayout(const LapSizes& z) noexcept {
    LapPlaces p;
    int left = 0;
    for (std::size_t k = 0; k < z.lineWidths.size(); ++k) {
        p.lineLefts[k] = left;
        left += z.lineWidths[k];
    }
    p.okLeft = z.clientWidth - z.okWidth;
    p.cancelLeft = p.okLeft;
    p.boxLeft = p.okLeft - z.boxWidth;
    // A window narrower than designed leaves no room: the bars shrink to nothing.
    p.scrollWidth = std::max(0, p.boxLeft - z.captionWidth);
    return p;
}

}  // namespace quillet
