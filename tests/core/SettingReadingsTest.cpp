// The meanings the program reads from the settings' texts, hand-edited ones too.
#include "core/settings/SettingReadings.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

// One text goes into four fields and is read in four ways. Topmost is read as a number, so "1.0"
// and "+1" turn it on just as "1" does, while the other three compare the text itself. "2" is a
// number too, yet it leaves the flag off.
TEST(SettingReadings, FlagsTakeTheNumberOneAndExactTextsOnlyTheirOwn) {
    struct Case {
        const char* text;
        bool flag;     // a flag such as Topmost
        bool oneCopy;  // AllowSecondCopy
        bool carried;  // CarryStopwatch
        bool stopped;  // StopwatchOn
    };
    const Case cases[] = {
        {"1", true, false, true, false},    {"0", false, true, false, true},   {"1.0", true, false, false, false},
        {"+1", true, false, false, false},  {"", false, false, false, false},  {"yes", false, false, false, false},
        {"00", false, false, false, false}, {"2", false, false, false, false},
    };
    for (const Case& c : cases) {
        const AppSettings s = test::SettingsWith({{&AppSettings::Topmost, c.text},
                                                  {&AppSettings::AllowSecondCopy, c.text},
                                                  {&AppSettings::CarryStopwatch, c.text},
                                                  {&AppSettings::StopwatchOn, c.text}});
        EXPECT_EQ(AlwaysOnTop(s), c.flag) << c.text;
        // The sense is turned round here: only "0" asks for a single copy, so "00" or a word lets
        // a second one run.
        EXPECT_EQ(OneCopyOnly(s), c.oneCopy) << c.text;
        EXPECT_EQ(StopwatchCarried(s), c.carried) << c.text;
        EXPECT_EQ(StopwatchStopped(s), c.stopped) << c.text;
    }
}

TEST(SettingReadings, ChoicesReadAsTheirCodesAndAnythingElseAsNeither) {
    const auto opened = [](const char* t) {
        return OptionsOpenedBy(test::SettingsWith({{&AppSettings::OptionsClickChoice, t}}));
    };
    EXPECT_EQ(opened("0"), OptionsClick::Single);
    EXPECT_EQ(opened("1"), OptionsClick::Double);
    // A code outside the two known ones falls to Neither and not to the nearest choice, so "2"
    // does not pass for Double.
    EXPECT_EQ(opened("2"), OptionsClick::Neither);
    EXPECT_EQ(opened(""), OptionsClick::Neither);
    const auto list = [](const char* t) { return LapListWas(test::SettingsWith({{&AppSettings::LapListShow, t}})); };
    EXPECT_EQ(list("1"), LapListAtExit::Open);
    // "0" and a text without meaning are kept apart: "0" records a list the user closed, "x"
    // counts as no record.
    EXPECT_EQ(list("0"), LapListAtExit::ClosedByUser);
    EXPECT_EQ(list(""), LapListAtExit::NeverShown);
    EXPECT_EQ(list("x"), LapListAtExit::NeverShown);
}

}  // namespace
}  // namespace quillet
