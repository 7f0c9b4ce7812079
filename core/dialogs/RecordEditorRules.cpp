/*
 * Cuts a displayed reading into four unit values, judges typed text, and works out the previews,
 * the sum in milliseconds and the control positions. CutReading passes each piece through
 * ReadUnitEntry, so a displayed reading and a typed entry obey the same limits. Nothing here keeps
 * state. The unit index goes unchecked into kReadingUnit, so callers must pass 0 to 3.
 */
#include "core/dialogs/RecordEditorRules.h"

#include "core/settings/SettingText.h"
#include "core/layout/ClockLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

// Characters [from, to) of `text`, counted from its start, cut to what exists.
std::string_view Part(std::string_view text, std::ptrdiff_t from, std::ptrdiff_t to) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    // `from` is settled first because it is the lower bound for `to`; substr would throw on a
    // start past the end. With "5.004" the seconds range [-1, 1) becomes "5", and the minutes
    // range [-4, -2) becomes empty.
    from = std::clamp<std::ptrdiff_t>(from, 0, size);
    to = std::clamp<std::ptrdiff_t>(to, from, size);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

}  // namespace

std::int32_t ClampUnitValue(int unit, std::int32_t value) noexcept {
    return std::clamp<std::int32_t>(value, 0, kReadingUnit[static_cast<std::size_t>(unit)].max);
}

ReadingValues CutReading(std::string_view displayed) {
    // Signed, because n - 10 goes below zero for a short text and would wrap around in an unsigned
    // type.
    const auto n = static_cast<std::ptrdiff_t>(displayed.size());
    const std::string_view parts[kReadingUnits] = {
        Part(displayed, 0, n - 10),
        Part(displayed, n - 9, n - 7),
        Part(displayed, n - 6, n - 4),
        Part(displayed, n - 3, n),
    };
    ReadingValues values{};
    for (int i = 0; i < kReadingUnits; ++i) values[static_cast<std::size_t>(i)] = ReadUnitEntry(i, parts[i]).value;
    return values;
}

UnitEntry ReadUnitEntry(int unit, std::string_view text) {
    const std::int32_t max = kReadingUnit[static_cast<std::size_t>(unit)].max;
    const auto number = ToNumber(text);
    if (!number) return {0, "0"};
    // Rounding down comes before the range checks: 59.7 seconds counts as 59 and stays as typed,
    // while -0.5 becomes -1 and is replaced by "0".
    const double whole = std::floor(*number);
    if (whole > max) return {max, UnitBoxText(max)};
    if (whole < 0) return {0, "0"};
    return {static_cast<std::int32_t>(whole), std::nullopt};
}

std::string ReadingPreviewText(int unit, std::int32_t value) {
    std::string digits = UnitBoxText(value);
    const std::size_t width = kReadingUnit[static_cast<std::size_t>(unit)].pattern.size();
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string UnitBoxText(std::int32_t value) { return std::to_string(value); }

std::int32_t EditedReadingOf(const ReadingValues& v) noexcept {
    // The largest reading in range, 99:59:59.999, comes to 359,999,999, which fits in 32 bits.
    return v[3] + v[2] * 1000 + v[1] * 60'000 + v[0] * 3'600'000;
}

ReadingPreviewLook ReadingPreviewLookOf(const AppSettings& s) {
    // The clock's own reading; the underline is not carried over.
    const ClockLook clock = ClockLookFrom(s);
    return {clock.fontName, clock.fontSize, clock.bold, clock.italic, clock.fontColor, clock.backColor};
}

UnitPlaces RecordEditorLayout(const RecordEditorSizes& z) noexcept {
    UnitPlaces p;
    int left = 0;
    for (std::size_t k = 0; k < z.lineWidths.size(); ++k) {
        p.lineLefts[k] = left;
        left += z.lineWidths[k];
    }
    // Placed from the right edge inwards. A client width of 352 with OK 72, box 48 and caption 60
    // gives okLeft 280, boxLeft 232 and scrollWidth 172.
    p.okLeft = z.clientWidth - z.okWidth;
    p.cancelLeft = p.okLeft;
    p.boxLeft = p.okLeft - z.boxWidth;
    // A window narrower than designed leaves no room: the bars shrink to nothing.
    p.scrollWidth = std::max(0, p.boxLeft - z.captionWidth);
    return p;
}

}  // namespace quillet
