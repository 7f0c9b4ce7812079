// One reading of the clock's font and colours for the window, the options
// dialog's sample and the record editor's preview, over the forms profiles hold.
#include "core/layout/ClockLook.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <optional>
#include <ostream>

#include "core/dialogs/RecordEditorRules.h"
#include "core/dialogs/OptionsMapping.h"
#include "core/settings/SettingText.h"
#include "core/layout/Appearance.h"

namespace quillet {
namespace {

// The top bit marks a system colour, so as a signed number this is -2147483633, the decimal form a
// profile may hold.
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);

struct LookCase {
    // Becomes part of the test's name, so it has to be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    const char* size;
    const char* style;  // Bold, Italic and UnderLine alike
    const char* color;  // Color and BackColor alike
    float points;
    bool on;
    std::optional<std::int32_t> colour;  // what both colours read as; none: the design's own two
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages; without
// it the struct would appear as raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

AppSettings WithLook(const LookCase& c) {
    return test::SettingsWith({{&AppSettings::FontName, "ＭＳ 明朝"},
                               {&AppSettings::FontSize, c.size},
                               {&AppSettings::FontBold, c.style},
                               {&AppSettings::FontItalic, c.style},
                               {&AppSettings::FontUnderline, c.style},
                               {&AppSettings::FontColor, c.color},
                               {&AppSettings::BackColor, c.color}});
}

// Carries no state: each form below runs once through every TEST_P of this suite, so a new row is
// checked for reading, for agreement between the views and for surviving OK.
class ClockLookForms : public ::testing::TestWithParam<LookCase> {};

TEST_P(ClockLookForms, ReadAsTheWindowShowsThem) {
    const LookCase& c = GetParam();
    const ClockLook look = ClockLookFrom(WithLook(c));
    EXPECT_EQ(look.fontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(look.fontSize, c.points);
    EXPECT_EQ(look.bold, c.on);
    EXPECT_EQ(look.italic, c.on);
    EXPECT_EQ(look.underline, c.on);
    // The two colours fall back separately when their text cannot be read: the font to 0x00FF00,
    // the background to 0x000000.
    EXPECT_EQ(look.fontColor, c.colour.value_or(0x00FF00));
    EXPECT_EQ(look.backColor, c.colour.value_or(0x000000));
}

// The window, the options dialog and the record editor show the same look.
TEST_P(ClockLookForms, AreTheSameInTheWindowAndBothDialogs) {
    const AppSettings s = WithLook(GetParam());
    const Appearance window = AppearanceFrom(s);
    const OptionsSample sample = SampleFromSettings(s);
    const ReadingPreviewLook preview = ReadingPreviewLookOf(s);
    // The window's look is the yardstick. All three are read from the same settings, so a dialog
    // that parsed a form in its own way, such as "1.0" for a style, would differ here.
    const ClockLook& shown = window.look;
    EXPECT_EQ(sample, shown);
    EXPECT_EQ(preview.fontName, shown.fontName);
    EXPECT_EQ(preview.fontPoints, shown.fontSize);
    EXPECT_EQ(preview.bold, shown.bold);
    EXPECT_EQ(preview.italic, shown.italic);
    EXPECT_EQ(preview.textColor, shown.fontColor);
    EXPECT_EQ(preview.backColor, shown.backColor);
}

// OK in the options dialog without a change keeps the texts, so what was saved
// means what it meant.
TEST_P(ClockLookForms, SurviveOkInTheOptionsDialogUnchanged) {
    const AppSettings before = WithLook(GetParam());
    AppSettings after = before;
    // Storing must compare values, not write them all back: a stored size of "2000" reads as 1000,
    // and OK without a change must still leave "2000" in place.
    StoreOptionsValues(OptionsValuesFrom(before, ShortcutArrays{}), after);
    EXPECT_EQ(after.FontName, before.FontName);
    EXPECT_EQ(after.FontSize, before.FontSize);
    EXPECT_EQ(after.FontBold, before.FontBold);
    EXPECT_EQ(after.FontItalic, before.FontItalic);
    EXPECT_EQ(after.FontUnderline, before.FontUnderline);
    EXPECT_EQ(after.FontColor, before.FontColor);
    EXPECT_EQ(after.BackColor, before.BackColor);
    EXPECT_EQ(ClockLookFrom(after), ClockLookFrom(before));
}

// Sizes over 1000 become 1000 and positive ones under 1 become 1; zero, negative and unreadable
// ones become 12. A style is on for True in any case and for any number but zero, so "2" is on and
// "yes" is off. Colours may be decimal, with a sign or a fraction, or &H hex with or without a
// closing &; 12.5 goes to the even 12. "0x10", a bare "&H" and values too large for 32 bits leave
// the design's colours.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ClockLookForms,
    ::testing::Values(LookCase{"as_written", "15.75", "True", "255", 15.75f, true, 255},
                      LookCase{"false_and_zero", "12", "False", "0", 12.0f, false, 0},
                      LookCase{"older_true_minus_one", "12", "-1", "+255", 12.0f, true, 255},
                      LookCase{"lower_case_and_decimal_colour", "12", "true", "255.0", 12.0f, true, 255},
                      LookCase{"one_point_zero", "12", "1.0", "&HFF", 12.0f, true, 255},
                      LookCase{"hex_system_colour", "12", "0", "&H8000000F", 12.0f, false, kButtonFace},
                      LookCase{"hex_with_type_mark", "12", "FALSE", "&hff&", 12.0f, false, 255},
                      LookCase{"blanks", " 20 ", " True ", " 65280 ", 20.0f, true, 0x00FF00},
                      LookCase{"signed_system_colour", "9", "0", "-2147483633", 9.0f, false, kButtonFace},
                      LookCase{"size_too_big", "2000", "yes", "red", 1000.0f, false, std::nullopt},
                      LookCase{"size_huge", "1e38", "", "99999999999", 1000.0f, false, std::nullopt},
                      LookCase{"size_tiny", "0.25", "x", "1.5e40", 1.0f, false, std::nullopt},
                      LookCase{"size_zero", "0", "0", "0x10", 12.0f, false, std::nullopt},
                      LookCase{"size_negative", "-3", "1", "&H", 12.0f, true, std::nullopt},
                      LookCase{"size_not_a_number", "nan", "2", "&H123456789", 12.0f, true, std::nullopt},
                      LookCase{"half_colour_rounds_to_even", "big", "0", "12.5", 12.0f, false, 12}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(StoreClockLook, WritesWhatChangedInTheProgramsOwnForm) {
    // WithLook reads only the texts of the case, so the last three values, which are expectations
    // elsewhere, do not matter here.
    AppSettings s = WithLook({"odd", "2000", "-1", "+255", 0, false, 0});
    ClockLook look = ClockLookFrom(s);
    look.bold = false;
    look.fontColor = kButtonFace;
    look.fontSize = 15.75f;
    // Each field is weighed against what its present text reads as. Bold, font colour and size now
    // differ and are rewritten; italic "-1" still reads as on and the background "+255" still as
    // 255, so both keep their texts.
    StoreClockLook(look, s);
    EXPECT_EQ(s.FontBold, "False");
    EXPECT_EQ(s.FontColor, "-2147483633");
    EXPECT_EQ(s.FontSize, "15.75");
    EXPECT_EQ(s.FontItalic, "-1");  // untouched
    EXPECT_EQ(s.BackColor, "+255");
    // What was written has to read back as the very same look, the untouched older forms included.
    EXPECT_EQ(ClockLookFrom(s), look);
}

}  // namespace
}  // namespace quillet
