// The record editor's rules, without a window: the units of a reading, what typed
// text counts as, the preview texts, OK's sum and the placement of the controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/SettingsFile.h"

namespace quillet {

// The units share an index: 0 hours, 1 minutes, 2 seconds, 3 milliseconds.
inline constexpr int kReadingUnits = 4;

struct ReadingUnit {
    std::int32_t max;          // the scroll bar runs from 0 to this
    std::int32_t largeChange;  // a click beside the thumb
    std::string_view pattern;  // LapFormat: the digits of the preview
    std::string_view caption;  // the row's unitCaption label
};

// Indexed like the units.
inline constexpr std::array<ReadingUnit, kReadingUnits> kReadingUnit = {{
    {99, 10, "00", "時"},
    {59, 10, "00", "分"},
    {59, 10, "00", "秒"},
    {999, 100, "000", "ミリ秒"},
}};

// separatorLabel(0..2): the separators of the preview line.
inline constexpr std::array<std::string_view, 3> kUnitSeparator = {":", ":", "."};

using ReadingValues = std::array<std::int32_t, kReadingUnits>;

// A value brought into unit i's range.
std::int32_t ClampUnitValue(int unit, std::int32_t value) noexcept;

// A reading as the main window shows it ("01:02:03.004") cut into its units:
// milliseconds the last 3 characters, seconds the 2 before the last 4, minutes the
// 2 before the last 7, hours all before the last 10. Parts that are missing or not
// numbers count 0; values beyond a unit's range count as its end.
ReadingValues CutReading(std::string_view displayed);

// What the text of box i comes to. When `replaceText` is set the box is given that
// text (which then reads as `value`); otherwise the text stays as typed.
struct UnitEntry {
    std::int32_t value = 0;
    std::optional<std::string> replaceText;
};
// A decimal number's integer part (rounded down): above the maximum becomes the
// maximum, below 0 becomes "0"; text that is no number becomes "0".
UnitEntry ReadUnitEntry(int unit, std::string_view text);

// A value written with the unit's pattern: at least its digits, leading zeros.
std::string ReadingPreviewText(int unit, std::int32_t value);
// A value as the text box shows it: plain decimal, no leading zeros.
std::string UnitBoxText(std::int32_t value);

// OK: the reading in milliseconds. Values come from the scroll bars, in range.
std::int32_t EditedReadingOf(const ReadingValues& values) noexcept;

// The preview line's look, converted from the settings record.
struct ReadingPreviewLook {
    std::string fontName;
    float fontPoints = 12.0f;
    bool bold = false, italic = false;
    std::int32_t textColor = 0, backColor = 0;  // the platform's colour numbers
};
// The clock's font and colours as the main window reads them.
ReadingPreviewLook ReadingPreviewLookOf(const AppSettings& s);

// Pixel sizes the layout works from.
struct RecordEditorSizes {
    int clientWidth = 0;
    // The preview line in order: unitPreview(0), separatorLabel(0), unitPreview(1), ..., unitPreview(3).
    std::array<int, 7> lineWidths{};
    int okWidth = 0;
    int boxWidth = 0;      // every unitBox
    int captionWidth = 0;  // unitCaption(0)
};

// Where RecordEditorLayout puts things; tops and heights stay as designed.
struct UnitPlaces {
    std::array<int, 7> lineLefts{};
    int okLeft = 0, cancelLeft = 0;
    int boxLeft = 0;
    int scrollWidth = 0;  // every unitScroll; never negative
};

UnitPlaces RecordEditorLayout(const RecordEditorSizes& z) noexcept;

}  // namespace quillet
