/*
 * Tests the rules behind editing a recorded reading, apart from any window. CutReading splits a
 * displayed time into four units, ReadUnitEntry turns what is typed for one unit into a value in
 * range, and EditedReadingOf sums the units back to milliseconds. The remaining tests cover the
 * preview, meaning its digits, font and colours, and the placing of the dialog's columns. Most
 * tests run a table of cases and print the input of a case that fails.
 */
#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include "core/clock/Stopwatch.h"
#include "core/dialogs/RecordEditorRules.h"

namespace quillet {
namespace {

// These are also the positions of the units in ReadingValues, so {1, 2, 3, 4} is 1 hour, 2
// minutes, 3 seconds and 4 ms.
constexpr int kHours = 0, kMinutes = 1, kSeconds = 2, kMilli = 3;

TEST(CutReading, CutsTheDisplayedReadingIntoUnits) {
    struct Case {
        const char* displayed;
        ReadingValues values;
    };
    const Case cases[] = {
        {"01:02:03.004", {1, 2, 3, 4}},
        {"00:00:00.000", {0, 0, 0, 0}},
        {"99:59:59.999", {99, 59, 59, 999}},
        {"10:20:30.400", {10, 20, 30, 400}},
        // Hours are all that stands before the last 10 characters.
        {"1:02:03.004", {1, 2, 3, 4}},
        {"123:02:03.004", {99, 2, 3, 4}},
        {"02:03.004", {0, 2, 3, 4}},
        // Not a reading at all: every unit counts 0, nothing is out of range.
        {"", {0, 0, 0, 0}},
        {"ab", {0, 0, 0, 0}},
        {"xx:75:99.abc", {0, 59, 59, 0}},
    };
    // The cut goes by position from the end, not by counting colons. \"123:02:03.004\" leaves 123
    // before its last 10 characters, which is limited to 99, while \"02:03.004\" has only 9
    // characters and so no hours. Each unit is read and limited by itself: in \"xx:75:99.abc\" the
    // letters give 0 and both 75 and 99 become 59.
    for (const Case& c : cases) EXPECT_EQ(CutReading(c.displayed), c.values) << c.displayed;
}

TEST(CutReading, ReadsBackWhatWatchFormatWrites) {
    // 3'723'004 is 3'600'000 + 120'000 + 3'000 + 4, so each unit is different and a swapped pair
    // would show. 359'999'999 is 99:59:59.999, the largest reading the units can hold.
    for (const std::int32_t ms : {0, 1, 3'723'004, 59'999, 3'599'999, 359'999'999}) {
        EXPECT_EQ(EditedReadingOf(CutReading(WatchFormat(ms))), ms) << ms;
    }
}

TEST(ReadUnitEntry, ClampsTypedText) {
    struct Case {
        int unit;
        const char* text;
        std::int32_t value;
        // Empty when the typed text may stay; otherwise the text that has to take its place.
        std::optional<std::string> replaced;
    };
    const Case cases[] = {
        {kMinutes, "75", 59, "59"},
        {kMinutes, "59", 59, std::nullopt},
        {kMinutes, "60", 59, "59"},
        {kMinutes, "-3", 0, "0"},
        {kMinutes, "5.9", 5, std::nullopt},  // counts as 5, the text stays as typed
        {kMinutes, "59.9", 59, std::nullopt},
        {kMinutes, "-0.5", 0, "0"},  // rounded down it is -1
        {kMinutes, "", 0, "0"},
        {kMinutes, "abc", 0, "0"},
        {kMinutes, "1a", 0, "0"},
        {kMinutes, "-", 0, "0"},
        {kMinutes, ".", 0, "0"},
        {kMinutes, "inf", 0, "0"},
        {kMinutes, "nan", 0, "0"},
        {kMinutes, " 7 ", 7, std::nullopt},
        {kMinutes, "+7", 7, std::nullopt},
        {kMinutes, "007", 7, std::nullopt},
        {kMinutes, "5.", 5, std::nullopt},
        {kMinutes, "1e1", 10, std::nullopt},
        {kMinutes, "1e999", 0, "0"},  // too large to convert
        {kMinutes, "99999999999999999999", 59, "59"},
        {kHours, "99", 99, std::nullopt},
        {kHours, "100", 99, "99"},
        {kHours, "75", 75, std::nullopt},
        {kSeconds, "75", 59, "59"},
        {kMilli, "1000", 999, "999"},
        {kMilli, "999", 999, std::nullopt},
        {kMilli, "75", 75, std::nullopt},
    };
    for (const Case& c : cases) {
        // The number is rounded down first and the range is checked after that. So 59.9 counts as
        // 59 and stays, whereas -0.5 becomes -1, is out of range and is replaced by 0. Text that
        // does not convert is replaced by 0 too, which is why 1e999 gives 0 while a long run of
        // nines, still a valid double, gives 59.
        const UnitEntry e = ReadUnitEntry(c.unit, c.text);
        EXPECT_EQ(e.value, c.value) << c.unit << " '" << c.text << "'";
        EXPECT_EQ(e.replaceText, c.replaced) << c.unit << " '" << c.text << "'";
        // A replacement is itself valid text of the same value: setting it settles.
        if (e.replaceText) {
            // If a replacement asked for another one, a box that reads its text again on each
            // change would not come to rest.
            const UnitEntry again = ReadUnitEntry(c.unit, *e.replaceText);
            EXPECT_EQ(again.value, e.value);
            EXPECT_FALSE(again.replaceText);
        }
    }
}

TEST(ReadingPreviewText, WritesThePatternsDigits) {
    struct Case {
        int unit;
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {kHours, 1, "01"},    {kHours, 0, "00"},  {kHours, 99, "99"},  {kMinutes, 5, "05"},
        {kSeconds, 59, "59"}, {kMilli, 4, "004"}, {kMilli, 40, "040"}, {kMilli, 999, "999"},
    };
    // The preview pads to the width of the displayed pattern, two digits or three for
    // milliseconds, so 4 ms is written 004. The text for a unit's box, checked below, has no
    // padding.
    for (const Case& c : cases) EXPECT_EQ(ReadingPreviewText(c.unit, c.value), c.text) << c.unit << " " << c.value;
    EXPECT_EQ(UnitBoxText(1), "1");
    EXPECT_EQ(UnitBoxText(0), "0");
}

TEST(EditedReadingOf, SumsTheUnits) {
    struct Case {
        ReadingValues values;
        std::int32_t ms;
    };
    const Case cases[] = {
        {{99, 59, 59, 999}, 359'999'999}, {{0, 0, 0, 0}, 0},         {{99, 59, 3, 4}, 359'943'004},
        {{1, 2, 3, 4}, 3'723'004},        {{0, 0, 0, 1}, 1},         {{0, 0, 1, 0}, 1000},
        {{0, 1, 0, 0}, 60'000},           {{1, 0, 0, 0}, 3'600'000},
    };
    // For example, 99:59:03.004 is 356'400'000 + 3'540'000 + 3'000 + 4 = 359'943'004. Even the
    // largest sum is well inside 32 bits.
    for (const Case& c : cases) EXPECT_EQ(EditedReadingOf(c.values), c.ms) << c.ms;
}

TEST(ClampUnitValue, KeepsEachUnitInItsRange) {
    EXPECT_EQ(ClampUnitValue(kHours, 100), 99);
    EXPECT_EQ(ClampUnitValue(kMinutes, 60), 59);
    EXPECT_EQ(ClampUnitValue(kSeconds, -1), 0);
    EXPECT_EQ(ClampUnitValue(kMilli, 1000), 999);
    EXPECT_EQ(ClampUnitValue(kMilli, 500), 500);
}

TEST(ReadingPreviewLookOf, ConvertsTheClockFontAndColours) {
    const AppSettings s = test::SettingsWith({{&AppSettings::FontName, "Arial"},
                                              {&AppSettings::FontSize, "15.75"},
                                              {&AppSettings::FontBold, "True"},
                                              {&AppSettings::FontUnderline, "True"},
                                              {&AppSettings::BackColor, "-2147483633"}});
    const ReadingPreviewLook look = ReadingPreviewLookOf(s);
    EXPECT_EQ(look.fontName, "Arial");
    EXPECT_FLOAT_EQ(look.fontPoints, 15.75f);
    EXPECT_TRUE(look.bold);
    EXPECT_FALSE(look.italic);
    // FontColor is not set above, so this is its default value.
    EXPECT_EQ(look.textColor, 0x00FF00);
    // -2147483633 is the same 32 bits as 0x8000000F. The value has to come through with its high
    // bit kept, not turned into a plain colour.
    EXPECT_EQ(look.backColor, static_cast<std::int32_t>(0x8000000Fu));
}

// Odd text reads as on the clock: its design values where it does not convert.
TEST(ReadingPreviewLookOf, OddTextReadsAsOnTheClock) {
    // The two defaults differ, so one colour text that does not convert must give two different
    // results.
    constexpr std::int32_t kDesignText = 0x00FF00, kDesignBack = 0x000000;
    struct Case {
        const char* size;
        const char* flag;
        const char* color;
        float points;
        bool flagValue;
        std::int32_t textColor, backColor;
    };
    const Case cases[] = {
        {"12", "true", "255", 12.0f, true, 255, 255},
        {"", "", "", 12.0f, false, kDesignText, kDesignBack},
        {"big", "yes", "red", 12.0f, false, kDesignText, kDesignBack},
        {"-3", "1", "99999999999", 12.0f, true, kDesignText, kDesignBack},
        {"0", "0", "1.5e40", 12.0f, false, kDesignText, kDesignBack},
        {"9", "-1", "0", 9.0f, true, 0, 0},
    };
    // Each flag and colour text goes into two settings, so bold and italic, and text and
    // background, are read by the same rule. A size must be a number above zero, or 12 is used:
    // \"big\", \"-3\" and \"0\" all end there. A colour that does not fit 32 bits, such as
    // 99999999999, falls back as \"red\" does.
    for (const Case& c : cases) {
        AppSettings s;
        s.FontSize = c.size;
        s.FontBold = c.flag;
        s.FontItalic = c.flag;
        s.FontColor = c.color;
        s.BackColor = c.color;
        const ReadingPreviewLook look = ReadingPreviewLookOf(s);
        EXPECT_EQ(look.fontName, "ＭＳ Ｐゴシック") << c.size;
        EXPECT_FLOAT_EQ(look.fontPoints, c.points) << c.size;
        EXPECT_EQ(look.bold, c.flagValue) << c.flag;
        EXPECT_EQ(look.italic, c.flagValue) << c.flag;
        EXPECT_EQ(look.textColor, c.textColor) << c.color;
        EXPECT_EQ(look.backColor, c.backColor) << c.color;
    }
}

TEST(RecordEditorLayout, PacksThePreviewAndPlacesTheColumnsFromTheRight) {
    RecordEditorSizes z;
    z.clientWidth = 352;
    z.lineWidths = {16, 4, 16, 4, 16, 4, 24};
    z.okWidth = 72;
    z.boxWidth = 48;
    z.captionWidth = 60;
    const UnitPlaces p = RecordEditorLayout(z);
    // Each left edge is the sum of the widths before it: 16, 16 + 4 = 20, 20 + 16 = 36 and so on.
    // The last width, 24, moves nothing.
    EXPECT_EQ(p.lineLefts, (std::array<int, 7>{0, 16, 20, 36, 40, 56, 60}));
    // The columns are taken off from the right: 352 - 72 = 280, then 280 - 48 = 232, and the
    // scroll bar gets 232 - 60 = 172.
    EXPECT_EQ(p.okLeft, 280);
    EXPECT_EQ(p.cancelLeft, 280);
    EXPECT_EQ(p.boxLeft, 232);
    EXPECT_EQ(p.scrollWidth, 172);
}

TEST(RecordEditorLayout, FollowsTheClientWidth) {
    struct Case {
        int clientWidth;
        int okLeft, boxLeft, scrollWidth;
    };
    const Case cases[] = {
        {528, 456, 408, 348},
        {180, 108, 60, 0},  // exactly no room left
        {100, 28, -20, 0},  // narrower than the columns: never a negative width
        {0, -72, -120, 0},
    };
    for (const Case& c : cases) {
        RecordEditorSizes z;
        z.clientWidth = c.clientWidth;
        z.okWidth = 72;
        z.boxWidth = 48;
        z.captionWidth = 60;
        // Only the width stops at zero; the left edges may go negative. At 100 they are 100 - 72 =
        // 28 and 28 - 48 = -20, and the width, which would be -80, is 0.
        const UnitPlaces p = RecordEditorLayout(z);
        EXPECT_EQ(p.okLeft, c.okLeft) << c.clientWidth;
        EXPECT_EQ(p.cancelLeft, c.okLeft) << c.clientWidth;
        EXPECT_EQ(p.boxLeft, c.boxLeft) << c.clientWidth;
        EXPECT_EQ(p.scrollWidth, c.scrollWidth) << c.clientWidth;
    }
}

}  // namespace
}  // namespace quillet
