/*
 * Pins down how the text values of a settings record become the typed look of the window. Most
 * tests start from one ordinary record, overwrite the fields under test with hand-edited or odd
 * texts, and check what AppearanceFrom makes of them. The rest check the smaller rules by
 * themselves: number and colour conversion, flag toggling, opacity, and when clicks may pass
 * through. The last test goes one step further along the path, from a finished Appearance to the
 * layering the window needs.
 */
#include "core/layout/Appearance.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

AppSettings Ordinary() { return test::SettingsWith({{&AppSettings::CaptionItem, "時刻"}}); }

// A flag is compared as a number, not as text: "1.0", " 1 " and "+1" equal one and are on, while
// "2", "-1" and "True" are off. The same text goes into four fields, so they must share one
// reading.
TEST(Appearance, FlagsAreOnForTheNumberOne) {
    struct Case {
        const char* value;
        bool on;
    };
    const Case cases[] = {
        {"1", true},   {"0", false}, {"2", false},   {"", false},   {"1.0", true},
        {" 1 ", true}, {"+1", true}, {"abc", false}, {"-1", false}, {"True", false},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.HideButtons = s.Topmost = s.SeeThrough = s.Frameless = c.value;
        const Appearance a = AppearanceFrom(s);
        EXPECT_EQ(a.buttonsHidden, c.on) << c.value;
        EXPECT_EQ(a.topmost, c.on) << c.value;
        EXPECT_EQ(a.transparent, c.on) << c.value;
        EXPECT_EQ(a.frameless, c.on) << c.value;
    }
}

// Unlike the flags above, these take the words True and False in either case, and any number here
// other than zero is on, so "-1" means true. A word that is neither gives false.
TEST(Appearance, FontStylesAreBooleansWithNumbersAllowed) {
    struct Case {
        const char* value;
        bool expected;
    };
    const Case cases[] = {{"True", true}, {"False", false}, {"true", true}, {"FALSE", false},
                          {"1", true},    {"-1", true},     {"0", false},   {"maybe", false}};
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.FontBold = s.FontItalic = s.FontUnderline = c.value;
        const Appearance a = AppearanceFrom(s);
        EXPECT_EQ(a.look.bold, c.expected) << c.value;
        EXPECT_EQ(a.look.italic, c.expected) << c.value;
        EXPECT_EQ(a.look.underline, c.expected) << c.value;
    }
}

// Each field falls back by itself, so one bad text doesn't disturb the others. A size of "0" is
// readable but still gives 12 points. The sizes compare exactly because 12 and 20.25 have exact
// float forms.
TEST(Appearance, UnreadableNumbersTakeTheDesignValues) {
    AppSettings s = Ordinary();
    s.FontSize = "big";
    s.BackColor = "black";
    s.FontColor = "99999999999";  // beyond 32 bits
    s.FontName = "";
    const Appearance a = AppearanceFrom(s);
    EXPECT_EQ(a.look.fontSize, 12.0f);
    EXPECT_EQ(a.look.backColor, 0);
    EXPECT_EQ(a.look.fontColor, 0x00FF00);
    EXPECT_EQ(a.look.fontName, "ＭＳ Ｐゴシック");

    s.FontSize = "0";
    EXPECT_EQ(AppearanceFrom(s).look.fontSize, 12.0f);
    s.FontSize = "20.25";
    EXPECT_EQ(AppearanceFrom(s).look.fontSize, 20.25f);
}

// -2147483633 is 0x8000000F: the top bit marks a system colour and the low byte, 15, is its index.
// 16711680 is 0xFF0000, which is blue because red sits in the lowest byte.
TEST(Appearance, ColoursAreThePlatformsNumbers) {
    AppSettings s = Ordinary();
    s.BackColor = "-2147483633";  // button face
    s.FontColor = "16711680";     // blue
    const Appearance a = AppearanceFrom(s);
    const ColorNumber back = ToColorNumber(a.look.backColor);
    EXPECT_TRUE(back.system);
    EXPECT_EQ(back.systemIndex, 15);
    const ColorNumber text = ToColorNumber(a.look.fontColor);
    EXPECT_FALSE(text.system);
    EXPECT_EQ(text.rgb, 0xFF0000u);
    EXPECT_EQ(ToColorNumber(-2147483630).systemIndex, 18);  // button text
    EXPECT_EQ(ToColorNumber(0x7F00FF00).rgb, 0x00FF00u);    // stray high byte
}

TEST(ColorNumbers, NegativeNumbersNameSystemColours) {
    EXPECT_EQ(ToColorNumber(-2147483633).systemIndex, 15);  // 0x8000000F button face
    EXPECT_EQ(ToColorNumber(-2147483630).systemIndex, 18);  // 0x80000012 button text
    EXPECT_FALSE(ToColorNumber(0).system);
    EXPECT_FALSE(ToColorNumber(0x00FF00).system);
    EXPECT_EQ(ToColorNumber(0x00FF00).rgb, 0x00FF00u);
    EXPECT_EQ(ToColorNumber(0x01123456).rgb, 0x123456u);
}

// The title is compared as text, so "00" doesn't count although it equals zero as a number.
TEST(Appearance, VersionCaptionOnlyForTitleZero) {
    AppSettings s = Ordinary();
    s.CaptionItem = "0";
    EXPECT_TRUE(AppearanceFrom(s).versionCaption);
    s.CaptionItem = "00";
    EXPECT_FALSE(AppearanceFrom(s).versionCaption);
}

// The toggle flips what the window shows, so a flag that reads as on turns off.
TEST(Appearance, ToggleTurnsOnIntoZeroAndAnythingElseIntoOne) {
    // Only the first entry names std::pair; the list takes its element type from that one and the
    // others convert to it. "1.0" reads as on and so becomes "0", while "2" and "-1" read as off
    // and become "1".
    for (const auto& [before, after] :
         {std::pair{"1", "0"}, {"0", "1"}, {"2", "1"}, {"", "1"}, {"yes", "1"}, {"1.0", "0"}, {"-1", "1"}}) {
        std::string flag = before;
        ToggleFlag(flag);
        EXPECT_EQ(flag, after) << before;
    }
}

TEST(SettingText, NumberConversions) {
    // Halves round to the even neighbour: 2.5 goes down to 2, 3.5 up to 4.
    EXPECT_EQ(ToLong("2.5"), 2);
    EXPECT_EQ(ToLong("3.5"), 4);
    // The lowest 32-bit value still fits, but 2147483648 is one past the highest and gives no
    // value instead of wrapping.
    EXPECT_EQ(ToLong("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToLong("2147483648"), std::nullopt);
    EXPECT_EQ(ToLong("12abc"), std::nullopt);
    EXPECT_EQ(ToNumber(" +7 "), 7.0);
    EXPECT_EQ(ToNumber(""), std::nullopt);
    EXPECT_EQ(ToBoolean("2"), true);
    EXPECT_EQ(ToBoolean("x"), std::nullopt);
}

TEST(Appearance, OpacityIsAWholePercentFromTwentyToAHundred) {
    struct Case {
        const char* text;
        int percent;
    };
    // Readable numbers are rounded and held to 20 to 100, so "0" and "-3" give 20 and "500" gives
    // 100. Unreadable text, such as "50%" or an empty one, gives fully opaque. "54.5" gives 55,
    // where ToLong's rounding to even would give 54.
    const Case cases[] = {{"100", 100}, {"20", 20},    {"55", 55},   {" 75 ", 75}, {"0", 20},
                          {"19", 20},   {"-3", 20},    {"500", 100}, {"101", 100}, {"20.4", 20},
                          {"54.5", 55}, {"99.6", 100}, {"abc", 100}, {"", 100},    {"50%", 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpacityPercent(c.text), c.percent) << c.text;
        AppSettings s = Ordinary();
        s.Opacity = c.text;
        EXPECT_EQ(AppearanceFrom(s).opacity, c.percent) << c.text;
    }
}

// The mouse passes through only while the options shortcut can bring the dialog back.
TEST(Appearance, ClickThroughNeedsTheOptionsShortcut) {
    struct Case {
        const char* flag;
        const char* optionsKey;
        bool inForce;
    };
    // The text before the comma is the modifier field, the one after it the key code. Ones and
    // zeros are accepted as modifiers, as in 00011 and 00111; 00200 is not. Code 3 is accepted
    // although mouse button codes lie on both sides of it.
    const Case cases[] = {
        {"1", "00000,00000000117", true},
        {"1", "00011,00000000027", true},
        {"1", "00000,00000000000", false},
        {"1", "", false},
        {"1", "garbage", false},
        {"0", "00000,00000000117", false},
        {"yes", "00000,00000000117", false},
        {"1.0", "00000,00000000117", true},
        {"", "00000,00000000117", false},
        // Hand-edited keys no one can press: out of range, a mouse button, no key, a modifier alone,
        // a modifier field that is no combination.
        {"1", "00000,00000000300", false},
        {"1", "00000,00000099999", false},
        {"1", "00000,00000000007", false},
        {"1", "00000,00000000001", false},
        {"1", "00100,00000000016", false},
        {"1", "99999,00000000117", false},
        {"1", "00200,00000000117", false},
        {"1", "00111,00000000254", true},
        {"1", "00000,00000000003", true},
    };
    for (const Case& c : cases) {
        AppSettings s = Ordinary();
        s.ClickThrough = c.flag;
        // The options key is the fourth entry. The first always holds a usable key, so the refused
        // cases also show that it doesn't stand in for the fourth.
        s.Shortcut = {"00000,00000000116", "00000,00000000000", "00000,00000000000", c.optionsKey};
        EXPECT_EQ(ClickThroughInForce(s), c.inForce) << c.flag << " / " << c.optionsKey;
        EXPECT_EQ(AppearanceFrom(s).clickThrough, c.inForce) << c.flag << " / " << c.optionsKey;
    }
    // Another entry's key is no way back to the options.
    AppSettings s = Ordinary();
    s.ClickThrough = "1";
    // 117 was accepted as the fourth entry above; here it is the second, and the fourth is empty.
    s.Shortcut = {"00000,00000000116", "00000,00000000117", "00000,00000000118", "00000,00000000000"};
    EXPECT_FALSE(ClickThroughInForce(s));
    EXPECT_FALSE(OptionsShortcutSet(s));
}

TEST(Appearance, LayeringOnlyWhatTheLookNeeds) {
    struct Case {
        const char* what;
        bool transparent;
        int opacity;
        bool clickThrough;
        Layering expected;  // layered, click-through, key, alpha used, alpha
    };
    // Alpha is the percentage of 255, rounded: 50 gives 127.5 and so 128, 99 gives 252.45 and so
    // 252. Click-through asks for layering with alpha in use even at 100 percent, whereas the key
    // alone leaves alpha unused.
    const Case cases[] = {
        {"opaque", false, 100, false, {false, false, false, false, 255}},
        {"key alone", true, 100, false, {true, false, true, false, 255}},
        {"translucent", false, 50, false, {true, false, false, true, 128}},
        {"translucent key", true, 50, false, {true, false, true, true, 128}},
        {"least", false, 20, false, {true, false, false, true, 51}},
        {"almost opaque", false, 99, false, {true, false, false, true, 252}},
        {"click-through", false, 100, true, {true, true, false, true, 255}},
        {"everything", true, 80, true, {true, true, true, true, 204}},
    };
    for (const Case& c : cases) {
        Appearance a;
        a.transparent = c.transparent;
        a.opacity = c.opacity;
        a.clickThrough = c.clickThrough;
        EXPECT_EQ(LayeringFor(a), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace quillet
