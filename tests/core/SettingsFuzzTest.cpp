// Seeded random settings and profiles through the whole record: whatever a
// profile holds, loading it and every reader of the record give sound values,
// and a record saved is the record loaded back.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Fakes.h"
#include "core/dialogs/OptionsMapping.h"
#include "core/menu/MenuRules.h"
#include "core/settings/SettingsFile.h"
#include "core/layout/Appearance.h"
#include "core/layout/ClockLook.h"
#include "core/layout/Placement.h"

namespace quillet {
namespace {

using test::SettingsRig;

// A fixed seed repeats the same cases on every run. Each test draws all its cases from one
// generator, so a failing case is reached again by running those before it, not by starting at its
// number.
constexpr std::uint32_t kSeed = 0x0511E7u;

using Field = std::string AppSettings::*;
// Every text of the record but the stopwatch state, which a save folds.
const Field kFields[] = {
    &AppSettings::FontName,
    &AppSettings::FontSize,
    &AppSettings::FontBold,
    &AppSettings::FontItalic,
    &AppSettings::FontUnderline,
    &AppSettings::FontColor,
    &AppSettings::BackColor,
    &AppSettings::SeeThrough,
    &AppSettings::HideButtons,
    &AppSettings::Topmost,
    &AppSettings::CaptionItem,
    &AppSettings::ScreenX,
    &AppSettings::ScreenY,
    &AppSettings::ScreenW,
    &AppSettings::ScreenH,
    &AppSettings::ClockFormat,
    &AppSettings::AllowSecondCopy,
    &AppSettings::Frameless,
    &AppSettings::FrameOffsetX,
    &AppSettings::FrameOffsetY,
    &AppSettings::FrameOffsetW,
    &AppSettings::FrameOffsetH,
    &AppSettings::OptionsClickChoice,
    &AppSettings::LayoutMode,
};

// What hand-edited profiles and older programs hold, and worse.
const char* const kOddTexts[] = {
    "0",         "1",      "1.0",   "-1",       "+255",  "&HFF", "&H8000000F", "True", "false", " 1 ",
    "1e38",      "-1e38",  "1e9",   "-32768",   "nan",   "inf",  "0x10",       "2000", "15.75", "",
    "ＭＳ 明朝", " 月日 ", "\"q\"", "'single'", "a=b;c", "[x]",  "\t",         "時刻", "-0",    "99999999999",
};

class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    // Gives 0 to n - 1. n must be at least 1, because n - 1 would wrap round for 0.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    // Three texts in four come from the odd list. The others are random characters from 0x20 to
    // 0x7E, at most 39 of them, or up to 999 one time in eight.
    std::string Text() {
        if (Below(4) != 0) return kOddTexts[Below(std::size(kOddTexts))];
        std::string s;
        const std::size_t n = Below(Below(8) == 0 ? 1000 : 40);
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(0x20 + Below(0x5F));  // printable ASCII
        return s;
    }

private:
    std::mt19937 gen_;
};

// Sound values from every reader, whatever the texts hold.
void ExpectSoundReadings(const AppSettings& s, const std::string& trace) {
    const ClockLook look = ClockLookFrom(s);
    EXPECT_GE(look.fontSize, kMinFontPoints) << trace;
    EXPECT_LE(look.fontSize, kMaxFontPoints) << trace;
    EXPECT_FALSE(look.fontName.empty()) << trace;
    const Appearance window = AppearanceFrom(s);
    const RightClickStates marks = MenuStates(s);
    // The menu's marks and the window's look are worked out by separate functions from the same
    // texts, and a mark must not say something other than what the window does.
    EXPECT_EQ(marks.topmost != 0, window.topmost) << trace;
    EXPECT_EQ(marks.frameless != 0, window.frameless) << trace;
    // Takes the record through the options dialog's values and back, as pressing OK without a
    // change would. Odd texts may be rewritten on the way, but the clock must look the same
    // afterwards. A copy is used so that the caller's record stays as it is.
    AppSettings afterOk = s;
    StoreOptionsValues(OptionsValuesFrom(s, ShortcutArrays{}), afterOk);
    EXPECT_EQ(ClockLookFrom(afterOk), look) << trace;
    const TwipsRect r = StartPlace(s, StartGeometry{15360, 11520, 1920, 1575});
    // Texts such as "nan", "inf" or "1e38" must not reach the window's place as a value that is
    // not finite.
    EXPECT_TRUE(std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height))
        << trace;
}

TEST(SettingsFuzz, ASavedRecordLoadsBackAndEveryReaderStaysSound) {
    Random rnd(kSeed);
    for (std::size_t n = 0; n < 400; ++n) {
        const std::string trace = "seed " + std::to_string(kSeed) + ", case " + std::to_string(n);
        SettingsRig rig;
        AppSettings s = rig.Load();
        for (Field f : kFields) s.*f = rnd.Text();
        for (std::string& key : s.Shortcut) key = rnd.Text();
        // kFields leaves out the stopwatch's texts, because a save may change them. With "0" the
        // profile gets a stopped zero.
        s.CarryStopwatch = "0";
        ExpectSoundReadings(s, trace);
        ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved) << trace;

        // The same rig is loaded again, so this reads the bytes just written. Texts with outer
        // spaces, quotes, brackets or a tab must come back unchanged, which a plain "key=value"
        // line does not ensure by itself.
        const AppSettings back = rig.Load();
        ASSERT_EQ(back.Loaded, ProfileLoad::Read) << trace;
        // An empty text reads as a missing key and takes its default.
        for (Field f : kFields) {
            if (!(s.*f).empty()) {
                EXPECT_EQ(back.*f, s.*f) << trace;
            }
        }
        for (std::size_t i = 0; i < s.Shortcut.size(); ++i) {
            if (!s.Shortcut[i].empty()) {
                EXPECT_EQ(back.Shortcut[i], s.Shortcut[i]) << trace;
            }
        }
        ExpectSoundReadings(back, trace);
    }
}

TEST(SettingsFuzz, AnyProfileBytesLoadIntoASoundRecord) {
    Random rnd(kSeed + 1);
    // Real headers, keys and line ends make it likely that random text lands where a value is
    // expected. The single byte \x83 begins a two-byte character in Shift_JIS, so it may arrive
    // without its second half.
    const char* const keys[] = {
        "[FONT]",        "[Window]",    "[StopWatch]", "Size=", "Color=", "Fore=", "SCREEN_X=", "SCREEN_W=",
        "WindowWakuAX=", "ExitRecord=", "Watching=",   "\r\n",  "\n",     "\x83",  "\xFF"};
    for (std::size_t n = 0; n < 400; ++n) {
        const std::string trace = "seed " + std::to_string(kSeed + 1) + ", case " + std::to_string(n);
        SettingsRig rig;
        std::string bytes;
        const std::size_t parts = rnd.Below(60);
        for (std::size_t i = 0; i < parts; ++i) {
            bytes += rnd.Below(2) ? std::string(keys[rnd.Below(std::size(keys))]) : rnd.Text();
            // About one part in eight is followed by a byte of any value, zero included.
            if (rnd.Below(8) == 0) bytes += static_cast<char>(rnd.Below(256));
        }
        rig.Profile() = bytes;
        AppSettings s = rig.Load();
        ExpectSoundReadings(s, trace);
        // What was read is saved, and reads again.
        ASSERT_NE(SaveSettings(s, rig.Context()), SaveResult::Failed) << trace;
        EXPECT_EQ(rig.Load().Loaded, ProfileLoad::Read) << trace;
    }
}

}  // namespace
}  // namespace quillet
