/*
 * Holds the arithmetic behind editing a lap time: a displayed reading is cut into hours, minutes,
 * seconds and milliseconds, each entry is checked against its unit's limit, and the parts are
 * joined into one count of milliseconds. Units are indexes into kLapUnit and are not checked here,
 * so callers must pass valid ones. The preview's look and the window's layout are worked out here
 * as well.
 */
#include "dialogs/LapRules.h"

#include "settings/SettingText.h"
#include "window/ClockLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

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

// Cuts from the right, so the hours may have any number of digits. "12:34:56.789" has 12
// characters and gives [0, 2), [3, 5), [6, 8) and [9, 12); the separators are skipped unread. Part
// makes a text too short yield empty pieces rather than read outside it.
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
    const auto number = ToNumber(text);
    if (!number) return {0, "0"};
    // Rounds down, so "-0.5" becomes -1 and is replaced by "0", while "2.9" counts as 2 and
    // returns no replacement text.
    const double whole = std::floor(*number);
    if (whole > max) return {max, LapBoxText(max)};
    if (whole < 0) return {0, "0"};
    return {static_cast<std::int32_t>(whole), std::nullopt};
}

std::string LapPreviewText(int unit, std::int32_t value) {
    std::string digits = LapBoxText(value);
    const std::size_t width = kLapUnit[static_cast<std::size_t>(unit)].pattern.size();
    // Pads only: with a pattern three characters wide 7 becomes "007", and longer numbers stay
    // uncut.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string LapBoxText(std::int32_t value) { return std::to_string(value); }

// 1:02:03.004 gives 4 + 3'000 + 120'000 + 3'600'000 = 3'723'004. The sum is a signed 32-bit
// number, which more than 596 hours would overflow.
std::int32_t LapRecordOf(const LapValues& v) noexcept { return v[3] + v[2] * 1000 + v[1] * 60'000 + v[0] * 3'600'000; }

LapPreviewLook LapPreviewLookOf(const AppSettings& s) {
    // The clock's own reading; the underline is not carried over.
    const ClockLook clock = ClockLookFrom(s);
    return {clock.fontName, clock.fontSize, clock.bold, clock.italic, clock.fontColor, clock.backColor};
}

LapPlaces LapLayout(const LapSizes& z) noexcept {
    LapPlaces p;
    int left = 0;
    for (std::size_t k = 0; k < z.lineWidths.size(); ++k) {
        p.lineLefts[k] = left;
        left += z.lineWidths[k];
    }
    // Placed from the right edge inwards. With a client width of 300, buttons 60, boxes 50 and
    // captions 40, okLeft is 240, boxLeft 190 and scrollWidth 150.
    p.okLeft = z.clientWidth - z.okWidth;
    p.cancelLeft = p.okLeft;
    p.boxLeft = p.okLeft - z.boxWidth;
    // A window narrower than designed leaves no room: the bars shrink to nothing.
    p.scrollWidth = std::max(0, p.boxLeft - z.captionWidth);
    return p;
}

}  // namespace quillet
