/*
 * Converts between the text in which settings are kept and numbers or flags. The readers trim
 * spaces and tabs and must consume the whole text, so "12x" is no number. Numbers go through
 * from_chars and to_chars, which ignore the locale, so the decimal sign is a point on every
 * system. Bad text gives nullopt, except that ToWholeMs falls back to 0 and FlagOn to false.
 */
#include "settings/SettingText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quillet {

std::string SingleText(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0f) return "0";  // also for -0
    char buf[64];
    // Fixed form has no exponent, and the fewest digits that read back as the same float are
    // written: 0.1f gives 0.1. Every finite float fits in 64 characters.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Folds only A to Z; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// Takes up to 8 digits and an optional closing &. The 32 bits are reread as signed, so 80000012
// gives -2147483630.
std::optional<std::int32_t> HexLong(std::string_view text) {
    if (!text.empty() && text.back() == '&') text.remove_suffix(1);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ToLong(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) return HexLong(t.substr(2));
    const std::optional<double> number = ToNumber(text);
    if (!number) return std::nullopt;
    const double value = std::nearbyint(*number);  // the default rounding mode rounds half to even
    // Tested after rounding, so 2147483647.4 still passes while 2147483647.5 does not.
    if (value > 2147483647.0 || value < -2147483648.0) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ToBoolean(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (EqualsIgnoringCase(t, "True")) return true;
    if (EqualsIgnoringCase(t, "False")) return false;
    // Any number but 0 is true, -1 and 0.5 included.
    if (const std::optional<double> number = ToNumber(t)) return *number != 0.0;
    return std::nullopt;
}

// Stricter than ToBoolean: only the number 1 counts, so "1.0" is on while "2" and "True" are off.
bool FlagOn(std::string_view text) {
    const std::optional<double> number = ToNumber(text);
    return number && *number == 1.0;
}

// Has no failure result, so WatchReading can add to it unchecked: "12x" gives 0 and "3e9" gives
// 2147483647.
std::int32_t ToWholeMs(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return 0;
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? std::numeric_limits<std::int32_t>::min()
                                                                         : std::numeric_limits<std::int32_t>::max();
    if (ec != std::errc() || !std::isfinite(value)) return 0;
    value = std::nearbyint(value);  // the default rounding mode rounds half to even
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace quillet
