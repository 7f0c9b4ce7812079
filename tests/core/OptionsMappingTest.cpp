// The options dialog's load rules and its OK store, without a window.
#include "core/dialogs/OptionsMapping.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quillet {
namespace {

// The record the tests below start from and then alter. Fields not set here, such as FontItalic,
// FontColor and HideButtons, keep what SettingsWith gives them, and some expectations rely on
// those values.
AppSettings Ordinary() {
    AppSettings s = test::SettingsWith({{&AppSettings::FontName, "ＭＳ ゴシック"},
                                        {&AppSettings::FontSize, "15.75"},
                                        {&AppSettings::FontBold, "True"},
                                        {&AppSettings::FontUnderline, "True"},
                                        {&AppSettings::BackColor, "-2147483633"},
                                        {&AppSettings::SeeThrough, "1"},
                                        {&AppSettings::Topmost, "1"},
                                        {&AppSettings::CaptionItem, "月日＋時刻"},
                                        {&AppSettings::ClockFormat, "1"},
                                        {&AppSettings::AllowSecondCopy, "1"},
                                        {&AppSettings::LayoutMode, "2"}});
    // Each text holds the modifiers, then the key code. In the modifier part the hundreds digit is
    // Shift, the tens digit Alt and the ones digit Ctrl, so "00100,00000000065" is Shift+A and
    // "00011,00000000027" is Alt+Ctrl+Esc. All zeros means no key.
    s.Shortcut = {"00000,00000000116", "00100,00000000065", "00000,00000000000", "00011,00000000027",
                  "00000,00000000000"};
    return s;
}

TEST(OptionsValuesFrom, ShowsEveryFieldOfAnOrdinaryRecord) {
    const OptionsValues v = OptionsValuesFrom(Ordinary(), ShortcutArrays{});
    EXPECT_EQ(v.sample.fontName, "ＭＳ ゴシック");
    EXPECT_FLOAT_EQ(v.sample.fontSize, 15.75f);
    EXPECT_TRUE(v.sample.bold);
    EXPECT_FALSE(v.sample.italic);
    EXPECT_TRUE(v.sample.underline);
    EXPECT_EQ(v.sample.fontColor, 0x00FF00);
    // The text -2147483633 is the signed form of 0x8000000F (-2147483648 + 15). The cast turns the
    // unsigned literal into the same 32-bit value, so the high bit has to survive the reading.
    EXPECT_EQ(v.sample.backColor, static_cast<std::int32_t>(0x8000000F));
    EXPECT_TRUE(v.seeThroughCheck);
    EXPECT_TRUE(v.topmostCheck);
    EXPECT_FALSE(v.hideButtonsCheck);
    EXPECT_FALSE(v.framelessCheck);
    // 月日＋時刻 is at index 3 of kTitleItems, counting from 0.
    EXPECT_EQ(v.titleList, 3);
    // The layout choice is not the LayoutMode number: modes "0" and "1" share choice 0, so mode
    // "2" is choice 1.
    EXPECT_EQ(v.layoutChoice, 1);
    EXPECT_TRUE(v.secondCopyCheck);
    EXPECT_EQ(v.optionsClickChoice, 1);
    EXPECT_FALSE(v.keepStopwatchCheck);
    EXPECT_EQ(v.clockFormatChoice, 1);
}

TEST(OptionsValuesFrom, OddValuesSelectAsTheDialogDoes) {
    struct Case {
        std::string clickChoice, layoutMode, clockFormat, title;
        int optionsClickChoice, layoutChoice, clockFormatChoice, titleList;
    };
    // These fields are compared as text, not as numbers. The click choice is 1 just for "1", so "
    // 1" gives 0. The clock format is 0 just for "0", so "00" gives 1. Layouts "0" and "1" give 0,
    // "2" gives 1 and the other texts here give 2. A title that doesn't match a list item exactly,
    // such as "月日 " with its trailing space, selects nothing (-1).
    const std::vector<Case> cases = {
        {"0", "0", "0", "プログラム名", 0, 0, 0, 0},
        {"1", "1", "1", "ストップウォッチ", 1, 0, 1, 6},
        {"2", "2", "", "時刻", 0, 1, 1, 1},
        {"abc", "3", "x", "0", 0, 2, 1, -1},
        {"", "7", "00", "", 0, 2, 1, -1},
        {" 1", "-1", "0", "月日 ", 0, 2, 0, -1},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.OptionsClickChoice = c.clickChoice;
        s.LayoutMode = c.layoutMode;
        s.ClockFormat = c.clockFormat;
        s.CaptionItem = c.title;
        const OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        EXPECT_EQ(v.optionsClickChoice, c.optionsClickChoice) << c.clickChoice;
        EXPECT_EQ(v.layoutChoice, c.layoutChoice) << c.layoutMode;
        EXPECT_EQ(v.clockFormatChoice, c.clockFormatChoice) << c.clockFormat;
        EXPECT_EQ(v.titleList, c.titleList) << c.title;
    }
}

TEST(OptionsValuesFrom, UnreadableSampleValuesTakeTheDesignValues) {
    struct Case {
        std::string fontSize, fontColor, backColor, bold;
        float size;
        std::int32_t text, back;
        bool isBold;
    };
    // A size that is no number, is negative or is "nan" becomes 12. A colour may have spaces
    // around it, and "12.5" comes out as 12, but "9999999999" does not fit 32 bits and "0x10" is
    // not read as hexadecimal, so both become the default. Bold ignores letter case and also takes
    // "-1" as true.
    const std::vector<Case> cases = {
        {"9", "255", "0", "true", 9.0f, 255, 0, true},
        {"", "", "", "", 12.0f, 0x00FF00, 0x000000, false},
        {"big", "red", "9999999999", "-1", 12.0f, 0x00FF00, 0x000000, true},
        {"-4", "12.5", " 16777215 ", "TRUE", 12.0f, 12, 0xFFFFFF, true},
        {"nan", "-2147483630", "0x10", "False", 12.0f, static_cast<std::int32_t>(0x80000012), 0x000000, false},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.FontSize = c.fontSize;
        s.FontColor = c.fontColor;
        s.BackColor = c.backColor;
        s.FontBold = c.bold;
        const OptionsSample sample = SampleFromSettings(s);
        EXPECT_FLOAT_EQ(sample.fontSize, c.size) << c.fontSize;
        EXPECT_EQ(sample.fontColor, c.text) << c.fontColor;
        EXPECT_EQ(sample.backColor, c.back) << c.backColor;
        EXPECT_EQ(sample.bold, c.isBold) << c.bold;
    }
}

// Each box shows what the program does with the text: the look flags are on for
// the number 1, the stopwatch is carried over only for "1", and a second copy is
// refused only for "0".
TEST(OptionsValuesFrom, CheckBoxesShowWhatTheProgramDoes) {
    struct Case {
        std::string text;
        bool lookFlag, carryStopwatch, allowSecondCopy;
    };
    // "1.0" separates the three rules: as a number it is 1, so the look flags are on; it is not
    // the text "1", so the stopwatch is not carried over; and it is not "0", so a second copy is
    // allowed.
    const std::vector<Case> cases = {
        {"1", true, true, true},      {"0", false, false, false}, {"", false, false, true},  {"2", false, false, true},
        {"True", false, false, true}, {"1.0", true, false, true}, {"+1", true, false, true}, {"-1", false, false, true},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        // One text in six fields lets a single row show how the three rules differ on the same
        // input.
        s.Topmost = s.HideButtons = s.Frameless = s.SeeThrough = s.CarryStopwatch = s.AllowSecondCopy = c.text;
        const OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        for (bool box : {v.topmostCheck, v.hideButtonsCheck, v.framelessCheck, v.seeThroughCheck}) {
            EXPECT_EQ(box, c.lookFlag) << c.text;
        }
        EXPECT_EQ(v.keepStopwatchCheck, c.carryStopwatch) << c.text;
        EXPECT_EQ(v.secondCopyCheck, c.allowSecondCopy) << c.text;

        // OK without a change keeps every text.
        AppSettings after = s;
        // The record passed in must still hold the old texts, because a box is written only when
        // it differs from what the old text shows. "True" in Topmost shows as an empty box and
        // stays "True" instead of turning into "0".
        StoreOptionsValues(v, after);
        EXPECT_EQ(after.Topmost, c.text);
        EXPECT_EQ(after.CarryStopwatch, c.text);
        EXPECT_EQ(after.AllowSecondCopy, c.text);
    }
}

TEST(OptionsValuesFrom, ShortcutCaptionsNameTheKeyOrSayNotSet) {
    struct Case {
        std::int16_t shift;
        std::int32_t code;
        std::string caption;
    };
    // The shift number is read digit by digit: 111 is 100 + 10 + 1, giving SHIFT + ALT + CTRL in
    // that order, and 1 is CTRL alone. A key code of 0 with no modifiers shows 未設定.
    const std::vector<Case> cases = {
        {0, 0, "未設定"},    {0, 116, "F5"}, {100, 65, "SHIFT + A"}, {111, 27, "SHIFT + ALT + CTRL + ESC"},
        {1, 49, "CTRL + 1"},
    };
    for (const Case& c : cases) {
        ShortcutArrays keys;
        keys.ShortcutShift[2] = c.shift;
        keys.ShortcutKeyCode[2] = c.code;
        EXPECT_EQ(ShortcutCaption(keys, 2), c.caption) << c.code;
        // The captions come from the arrays, not from the record: entry 2 is unset in Ordinary,
        // yet the caption follows the key placed in the arrays.
        EXPECT_EQ(OptionsValuesFrom(Ordinary(), keys).shortcutCaptions[2], c.caption);
    }
}

TEST(StoreOptionsValues, OrdinaryValuesRoundTrip) {
    // The lambda is called on the spot and returns its vector by value; the loop keeps that
    // temporary alive until it ends. It yields five records: Ordinary, one with the flags the
    // other way round and layout "3", and that one again with layouts "0", "1" and "2".
    for (const AppSettings& before : [] {
             std::vector<AppSettings> records{Ordinary()};
             AppSettings other = Ordinary();
             other.FontSize = "12";
             other.FontBold = other.FontUnderline = "False";
             other.FontItalic = "True";
             other.FontColor = "-2147483630";
             other.BackColor = "16777215";
             other.SeeThrough = other.Topmost = other.AllowSecondCopy = "0";
             other.HideButtons = other.Frameless = other.CarryStopwatch = "1";
             // An empty title matches no list item, so it shows as no selection, and storing no
             // selection must give the empty text back.
             other.CaptionItem = "";
             other.ClockFormat = other.OptionsClickChoice = "0";
             other.LayoutMode = "3";
             records.push_back(other);
             // Layouts "0" and "1" look the same in the dialog (choice 0), so both have to be
             // tried to prove that OK does not turn one into the other.
             for (const char* mode : {"0", "1", "2"}) {
                 other.LayoutMode = mode;
                 records.push_back(other);
             }
             return records;
         }()) {
        AppSettings after = before;
        StoreOptionsValues(OptionsValuesFrom(before, ShortcutArrays{}), after);
        // The first string of each tuple is just the label printed on a failure. A new field that
        // OK writes needs its own row here, or its round trip goes untested.
        for (const auto& [name, a, b] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"FontName", before.FontName, after.FontName},
                 {"FontSize", before.FontSize, after.FontSize},
                 {"FontBold", before.FontBold, after.FontBold},
                 {"FontItalic", before.FontItalic, after.FontItalic},
                 {"FontUnderLine", before.FontUnderline, after.FontUnderline},
                 {"FontColor", before.FontColor, after.FontColor},
                 {"BackColor", before.BackColor, after.BackColor},
                 {"Transparent", before.SeeThrough, after.SeeThrough},
                 {"NotButton", before.HideButtons, after.HideButtons},
                 {"Fore", before.Topmost, after.Topmost},
                 {"Title", before.CaptionItem, after.CaptionItem},
                 {"TimeFormat", before.ClockFormat, after.ClockFormat},
                 {"DoubleRun", before.AllowSecondCopy, after.AllowSecondCopy},
                 {"WindowWaku", before.Frameless, after.Frameless},
                 {"CallOption", before.OptionsClickChoice, after.OptionsClickChoice},
                 {"RayoutMode", before.LayoutMode, after.LayoutMode},
                 {"ExitOption", before.CarryStopwatch, after.CarryStopwatch},
             }) {
            EXPECT_EQ(a, b) << name << " with LayoutMode " << before.LayoutMode;
        }
        // The captions were built from empty arrays while the record holds three keys. Equality
        // here therefore shows that OK leaves the shortcut texts alone instead of writing back
        // what the captions say.
        EXPECT_EQ(after.Shortcut, before.Shortcut);
    }
}

TEST(StoreOptionsValues, LayoutModeFollowsTheChosenLayout) {
    struct Case {
        std::string before;
        int layoutChoice;
        std::string after;
    };
    // Choice 0 stands for two modes, so the old text decides: "1" stays "1", and each other old
    // text here becomes "0". Choices 1 and 2 store "2" and "3" whatever was there before.
    const std::vector<Case> cases = {
        {"0", 0, "0"},  {"1", 0, "1"}, {"2", 0, "0"}, {"3", 0, "0"}, {"abc", 0, "0"}, {"", 0, "0"},
        {"-1", 0, "0"}, {"0", 1, "2"}, {"1", 1, "2"}, {"3", 1, "2"}, {"1", 2, "3"},   {"2", 2, "3"},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.LayoutMode = c.before;
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        v.layoutChoice = c.layoutChoice;
        StoreOptionsValues(v, s);
        EXPECT_EQ(s.LayoutMode, c.after) << c.before << " with layout " << c.layoutChoice;
    }
}

TEST(StoreOptionsValues, OddTextIsStoredAsTheSelectionShowsIt) {
    struct Case {
        std::string field;
        std::string odd;
        std::string stored;
    };
    // The first six rows are rewritten to what the dialog selected: "7" for TimeFormat shows
    // choice 1 and is stored as "1", and an unknown title shows no selection and is stored empty.
    // The last four are written only on a change, so their odd texts survive.
    const std::vector<Case> cases = {
        {"CallOption", "2", "0"},
        {"CallOption", "abc", "0"},
        {"CallOption", "", "0"},
        {"Title", "0", ""},
        {"Title", "時計", ""},
        {"TimeFormat", "7", "1"},
        // What the look and the check boxes show is what these already mean: kept as written.
        {"Fore", "2", "2"},
        {"FontBold", "yes", "yes"},
        {"FontSize", "huge", "huge"},
        {"BackColor", "blue", "blue"},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        // Maps the row's label to a member pointer. The last branch takes BackColor for any label
        // not listed, so a row for a new field needs a branch of its own or it would silently test
        // the wrong one.
        std::string AppSettings::*const field = c.field == "CallOption"   ? &AppSettings::OptionsClickChoice
                                                : c.field == "Title"      ? &AppSettings::CaptionItem
                                                : c.field == "TimeFormat" ? &AppSettings::ClockFormat
                                                : c.field == "Fore"       ? &AppSettings::Topmost
                                                : c.field == "FontBold"   ? &AppSettings::FontBold
                                                : c.field == "FontSize"   ? &AppSettings::FontSize
                                                                          : &AppSettings::BackColor;
        s.*field = c.odd;
        // The values are read from s in full before the call starts writing to it, so using the
        // same record on both sides is sound.
        StoreOptionsValues(OptionsValuesFrom(s, ShortcutArrays{}), s);
        EXPECT_EQ(s.*field, c.stored) << c.field << " = " << c.odd;
    }
}

TEST(StoreOptionsValues, WritesTheControlsValues) {
    AppSettings s = Ordinary();
    OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
    // Filled by position: name, size, bold, italic, underline, text colour, back colour.
    // Reordering the members of OptionsSample would swap the three flags or the two colours
    // without a compile error.
    v.sample = {"Arial", 10.5f, false, true, false, 255, 0xFFFFFF};
    v.seeThroughCheck = false;
    v.topmostCheck = false;
    v.hideButtonsCheck = true;
    v.framelessCheck = true;
    v.titleList = 6;  // ストップウォッチ
    v.layoutChoice = 2;
    v.secondCopyCheck = false;
    v.optionsClickChoice = 0;
    v.keepStopwatchCheck = true;
    v.clockFormatChoice = 0;
    StoreOptionsValues(v, s);
    EXPECT_EQ(s.FontName, "Arial");
    // The size is written without trailing zeros: 10.5, not 10.50.
    EXPECT_EQ(s.FontSize, "10.5");
    // The font flags are stored as "True" and "False", while the check boxes below are stored as
    // "1" and "0".
    EXPECT_EQ(s.FontBold, "False");
    EXPECT_EQ(s.FontItalic, "True");
    EXPECT_EQ(s.FontUnderline, "False");
    EXPECT_EQ(s.FontColor, "255");
    // Colours are stored as decimal numbers, so 0xFFFFFF becomes 16777215.
    EXPECT_EQ(s.BackColor, "16777215");
    EXPECT_EQ(s.SeeThrough, "0");
    EXPECT_EQ(s.Topmost, "0");
    EXPECT_EQ(s.HideButtons, "1");
    EXPECT_EQ(s.Frameless, "1");
    EXPECT_EQ(s.CaptionItem, "ストップウォッチ");
    EXPECT_EQ(s.LayoutMode, "3");
    EXPECT_EQ(s.AllowSecondCopy, "0");
    EXPECT_EQ(s.OptionsClickChoice, "0");
    EXPECT_EQ(s.CarryStopwatch, "1");
    EXPECT_EQ(s.ClockFormat, "0");
}

// The refusal names the entry that holds the key already.
TEST(ShortcutUnique, TheRefusalNamesTheEntryThatHasTheKey) {
    // Entries 2 and 4 share F6. Asked about 4, the text names entry 2 (リセット); asked about 2, it
    // must skip entry 2 itself and name entry 4 (ラップ).
    std::array<std::string, kShortcutCount> captions = {"F5", "未設定", "F6", "未設定", "F6"};
    EXPECT_EQ(DuplicateShortcutText(captions, 4), "同一キーがあります。\r\n「リセット」で使われています。");
    EXPECT_EQ(DuplicateShortcutText(captions, 2), "同一キーがあります。\r\n「ラップ」で使われています。");
    // Now entries 0, 2 and 4 all hold F6, and the lowest index is the one named. The unset caption
    // is matched like any other text, so entry 1 is told about entry 3.
    captions[0] = "F6";
    EXPECT_EQ(DuplicateShortcutText(captions, 4), "同一キーがあります。\r\n「機能変更」で使われています。");
    EXPECT_EQ(DuplicateShortcutText(captions, 1), "同一キーがあります。\r\n「オプション画面」で使われています。");
}

TEST(ShortcutUnique, ComparesTheDisplayTexts) {
    // One pair per entry, unset past the ones a case names: never read past its end.
    using Entries = std::array<std::pair<std::int16_t, std::int32_t>, kShortcutCount>;
    // Goes through ShortcutCaption instead of writing the captions by hand, so the comparison
    // works on the texts the user sees.
    const auto captionsFor = [](const Entries& entries) {
        ShortcutArrays keys;
        std::array<std::string, kShortcutCount> captions;
        for (int i = 0; i < kShortcutCount; ++i) {
            keys.ShortcutShift[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)].first;
            keys.ShortcutKeyCode[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)].second;
            captions[static_cast<std::size_t>(i)] = ShortcutCaption(keys, i);
        }
        return captions;
    };
    struct Case {
        const char* what;
        Entries entries;
        int entry;
        bool unique;
    };
    // Equal captions clash even when the key codes differ: the numpad minus (109) and the main
    // minus (189) read the same, so the second is refused. A modifier changes the caption, so
    // SHIFT + A may stand beside A. Two unset entries clash as well, but just the asked entry
    // counts: in the last row entries 1 to 3 are all unset and entry 4 is still unique.
    const std::vector<Case> cases = {
        {"F5 twice", {{{0, 116}, {0, 116}, {0, 0}, {0, 117}}}, 1, false},
        {"F6 beside F5", {{{0, 116}, {0, 117}, {0, 0}, {0, 118}}}, 1, true},
        {"numpad minus and main minus", {{{0, 109}, {0, 0}, {0, 189}, {0, 0}}}, 2, false},
        {"SHIFT + A beside A", {{{0, 65}, {100, 65}, {0, 0}, {0, 112}}}, 1, true},
        {"two unset entries", {{{0, 0}, {0, 0}, {0, 65}, {0, 66}}}, 0, false},
        {"the options entry against the first", {{{1, 70}, {0, 0}, {0, 65}, {1, 70}}}, 3, false},
        {"the lap entry against the mode entry", {{{0, 116}, {0, 0}, {0, 0}, {0, 0}, {0, 116}}}, 4, false},
        {"the lap entry alone", {{{0, 116}, {0, 0}, {0, 0}, {0, 0}, {0, 119}}}, 4, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortcutUnique(captionsFor(c.entries), c.entry), c.unique) << c.what;
}

TEST(DeleteShortcut, ClearsTheEntryEverywhere) {
    AppSettings s = Ordinary();
    ShortcutArrays keys;
    // Fills the arrays from the record first, so that entry 1 holds Shift+A in both places. With
    // arrays still at zero, the checks for a cleared entry would pass even if nothing had been
    // cleared.
    for (int i = 0; i < kShortcutCount; ++i) {
        const ParsedShortcut p = ParseShortcutText(s.Shortcut[static_cast<std::size_t>(i)]);
        keys.ShortcutShift[static_cast<std::size_t>(i)] = p.shift;
        keys.ShortcutKeyCode[static_cast<std::size_t>(i)] = p.keyCode;
    }
    const ShortcutArrays before = keys;
    // The return value is the caption to show from now on, the same text ShortcutCaption gives for
    // the cleared entry.
    EXPECT_EQ(DeleteShortcut(s, keys, 1), "未設定");
    EXPECT_EQ(s.Shortcut[1], "00000,00000000000");
    EXPECT_EQ(keys.ShortcutShift[1], 0);
    EXPECT_EQ(keys.ShortcutKeyCode[1], 0);
    EXPECT_EQ(ShortcutCaption(keys, 1), "未設定");
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(keys.ShortcutKeyCode[i], before.ShortcutKeyCode[i]);
        EXPECT_EQ(s.Shortcut[i], Ordinary().Shortcut[i]);
    }
}

TEST(OptionsDialogCaption, IsThePrefixWithAnIdeographicSpaceAndTheVersionTitle) {
    // The escapes are the three UTF-8 bytes of the ideographic space U+3000, spelled out because
    // it is easily mistaken for an ordinary space in the source.
    EXPECT_EQ(OptionsDialogCaption(), "オプション画面\xE3\x80\x80クイレット Ver1.06");
}

TEST(OptionsValuesFrom, OpacityAndClickThroughShowAsTheWindowReadsThem) {
    struct Case {
        const char* opacity;
        const char* clickThrough;
        int slider;
        bool box;
    };
    // Opacity is held between 20 and 100: "0" shows as 20 and "900" as 100, while "abc", being no
    // number, shows as fully opaque. Click-through is read as a number, so "1.0" ticks the box and
    // "yes" does not.
    for (const Case& c : {Case{"100", "0", 100, false}, Case{"35", "1", 35, true}, Case{"abc", "yes", 100, false},
                          Case{"0", "1.0", 20, true}, Case{"900", "", 100, false}}) {
        AppSettings s = Ordinary();
        s.Opacity = c.opacity;
        s.ClickThrough = c.clickThrough;
        const OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        EXPECT_EQ(v.opacitySlider, c.slider) << c.opacity;
        EXPECT_EQ(v.clickThroughCheck, c.box) << c.clickThrough;
    }
}

// Like the check boxes, the slider writes only a value the user moved it to.
TEST(StoreOptionsValues, OpacityAndClickThroughKeepTheirTextUnlessChanged) {
    struct Case {
        const char* opacity;
        int slider;
        const char* stored;
        const char* clickThrough;
        bool box;
        const char* storedFlag;
    };
    // The slider is compared with what the old text shows, not with the text itself. "0" shows as
    // 20, so leaving it at 20 keeps "0", while "abc" shows as 100 and stays "abc". A moved slider
    // is brought into range before it is stored: 5 becomes "20" and 150 becomes "100".
    for (const Case& c : {Case{"abc", 100, "abc", "yes", false, "yes"}, Case{"0", 20, "0", "1.0", true, "1.0"},
                          Case{"100", 64, "64", "0", true, "1"}, Case{"64", 100, "100", "1", false, "0"},
                          Case{"50", 5, "20", "0", false, "0"}, Case{"50", 150, "100", "0", false, "0"}}) {
        AppSettings s = Ordinary();
        s.Opacity = c.opacity;
        s.ClickThrough = c.clickThrough;
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        v.opacitySlider = c.slider;
        v.clickThroughCheck = c.box;
        StoreOptionsValues(v, s);
        EXPECT_EQ(s.Opacity, c.stored) << c.opacity << " -> " << c.slider;
        EXPECT_EQ(s.ClickThrough, c.storedFlag) << c.clickThrough;
    }
    EXPECT_EQ(OpacityText(20), "20%");
    EXPECT_EQ(OpacityText(100), "100%");
}

// The caption's two date items come after 「月日＋時刻」; each item reads back as it was stored.
TEST(OptionsMapping, EveryCaptionItemIsOfferedInOrderAndStoredAsItsText) {
    // Copied into strings so that the whole list is compared in one go, order included. The order
    // matters because the dialog's selection is an index into it.
    const std::vector<std::string> offered(kTitleItems.begin(), kTitleItems.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"プログラム名", "時刻", "月日", "月日＋時刻", "月日(曜日)", "和暦",
                                                 "ストップウォッチ"}));
    for (int k = 0; k < static_cast<int>(kTitleItems.size()); ++k) {
        AppSettings s = Ordinary();
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        v.titleList = k;
        StoreOptionsValues(v, s);
        EXPECT_EQ(s.CaptionItem, kTitleItems[static_cast<std::size_t>(k)]);
        // Reads the record back after storing, so two items with the same text, or one that is
        // stored differently from how it is looked up, would show up here.
        EXPECT_EQ(OptionsValuesFrom(s, ShortcutArrays{}).titleList, k) << s.CaptionItem;
        EXPECT_EQ(TitleListIndex(s.CaptionItem), k);
    }
    // The match is exact; a trailing space is enough to find nothing.
    EXPECT_EQ(TitleListIndex("和暦 "), -1);
}

// The 12-hour box shows what the clock does with the text, and stores only a change.
TEST(OptionsMapping, TheTwelveHourBoxKeepsItsTextUnlessChanged) {
    struct Case {
        const char* hour12;
        bool shown;
        bool box;  // as the user leaves it
        const char* stored;
    };
    // This box goes by the exact text "1", so "1.0" shows as off, unlike the look flags. "abc"
    // also shows as off: left alone it stays "abc", and ticking the box stores "1".
    for (const Case& c : {Case{"1", true, true, "1"}, Case{"0", false, false, "0"}, Case{"abc", false, false, "abc"},
                          Case{"1.0", false, false, "1.0"}, Case{"abc", false, true, "1"}, Case{"1", true, false, "0"},
                          Case{"0", false, true, "1"}}) {
        AppSettings s = Ordinary();
        s.TwelveHourClock = c.hour12;
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        // Checked before the next line overwrites it with the user's choice.
        EXPECT_EQ(v.hour12Check, c.shown) << c.hour12;
        v.hour12Check = c.box;
        StoreOptionsValues(v, s);
        EXPECT_EQ(s.TwelveHourClock, c.stored) << c.hour12 << " -> " << c.box;
    }
}

// The 時報 tab: what a profile says shows; OK rewrites the [Chime] texts only
// when the chime shown was changed, so hand-written texts that read the same stay.
TEST(StoreOptionsValues, TheChimeIsWrittenOnlyWhenItChanged) {
    struct Case {
        const char* what;
        std::string on, every, quietFrom;
        bool turnOn;  // the user's change in the dialog
        std::string storedOn, storedEvery, storedQuietFrom;
        bool quietToRewritten;
    };
    // Both rows start from the same hand-written texts and differ only in the user's change.
    // Turning the chime on rewrites the other texts as well, so "30.0" becomes "30" and "7:5"
    // becomes "07:05" although neither value was touched.
    const std::vector<Case> cases = {
        {"unchanged, odd texts stay", "0", "30.0", "7:5", false, "0", "30.0", "7:5", false},
        {"turned on, every text in its form", "0", "30.0", "7:5", true, "1", "30", "07:05", true},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.ChimeOn = c.on;
        s.ChimeEvery = c.every;
        s.ChimeQuietFrom = c.quietFrom;
        // No row sets the end of the quiet time, so the text from Ordinary is kept here to tell
        // later whether OK left it alone.
        const std::string quietToBefore = s.ChimeQuietTo;
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        EXPECT_TRUE(v.chime.halfHours) << c.what;
        // Times are held as minutes after midnight: "7:5" is 7 * 60 + 5 = 425, so the one-digit
        // minute means five past, not fifty past.
        EXPECT_EQ(v.chime.quietFrom, 7 * 60 + 5) << c.what;
        if (c.turnOn) v.chime.on = true;
        StoreOptionsValues(v, s);
        EXPECT_EQ(s.ChimeOn, c.storedOn) << c.what;
        EXPECT_EQ(s.ChimeEvery, c.storedEvery) << c.what;
        EXPECT_EQ(s.ChimeQuietFrom, c.storedQuietFrom) << c.what;
        // The end of the quiet time is rewritten together with the rest, and "07:00" is the padded
        // form of the time Ordinary holds.
        EXPECT_EQ(s.ChimeQuietTo, c.quietToRewritten ? "07:00" : quietToBefore) << c.what;
    }
}

}  // namespace
}  // namespace quillet
