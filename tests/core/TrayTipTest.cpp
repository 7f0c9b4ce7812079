// The notification-area icon: when it shows, and how often its tip is written.
#include "core/layout/TrayTip.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dialogs/OptionsMapping.h"
#include "core/settings/SettingReadings.h"
#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

TEST(TrayTipPacer, WritesAChangedTipAtMostOnceASecond) {
    TrayTipPacer pacer;
    EXPECT_TRUE(pacer.Due("12:00:00", 5000));  // nothing shown yet
    pacer.Written("12:00:00", 5000);
    EXPECT_FALSE(pacer.Due("12:00:00", 9000));  // unchanged
    EXPECT_FALSE(pacer.Due("12:00:01", 5999));  // changed, too soon
    EXPECT_TRUE(pacer.Due("12:00:01", 6000));
    pacer.Written("12:00:01", 6000);
    EXPECT_TRUE(pacer.Due("12:00:02", 100));  // a clock that went back never holds the tip for good
    pacer.Forget();
    EXPECT_TRUE(pacer.Due("12:00:01", 6001));  // a new icon shows nothing yet
}

// The caption, and the timer's line below it whole, within the tip's room.
TEST(TrayTipText, PutsTheTimersLineBelowTheCaptionAndCutsOnlyTheCaption) {
    const std::string line = "タイマー 00:02:59";  // 13 units and its line break
    const std::string room = std::string(kTrayTipUnits - 14, 'a');
    struct Case {
        std::string caption, line, tip;
    };
    const Case cases[] = {
        {"12:34:56", "", "12:34:56"},
        {"12:34:56", line, "12:34:56\n" + line},
        {"", line, "\n" + line},
        {room, line, room + "\n" + line},
        {room + "b", line, room + "\n" + line},
        // Cut at a whole character: a kana is one unit of three bytes, 😀 two units of four.
        {room.substr(1) + "ク" + "イ", line, room.substr(1) + "ク\n" + line},
        {room.substr(1) + "😀", line, room.substr(1) + "\n" + line},
        {room.substr(2) + "😀", line, room.substr(2) + "😀\n" + line},
        // A byte that starts no character still takes its room.
        {room.substr(1) + "\x80\x80", line, room.substr(1) + "\x80\n" + line},
        {std::string(200, 'a'), "", std::string(kTrayTipUnits, 'a')},
    };
    std::string tip;
    for (const Case& c : cases) {
        TrayTipText(c.caption, c.line, tip);
        EXPECT_EQ(tip, c.tip) << c.caption.size();
    }
}

TEST(TrayIcon, ShowsAsChosenElseAsTheProgramsDefaultAndOkKeepsAnUntouchedKeyEmpty) {
    struct Case {
        const char* text;
        bool byDefault;
        bool shown;
    };
    const Case cases[] = {{"", false, false}, {"", true, true},     {"1", false, true},
                          {"0", true, false}, {"1.0", false, true}, {"x", true, false}};
    for (const Case& c : cases) {
        AppSettings s = test::SettingsWith({{&AppSettings::TrayIcon, c.text}});
        s.trayIconByDefault = c.byDefault;
        EXPECT_EQ(TrayIconShown(s), c.shown) << c.text << c.byDefault;
        // The dialog shows it so; OK without a change keeps the text, a change stores the choice.
        OptionsValues v = OptionsValuesFrom(s, ShortcutArrays{});
        EXPECT_EQ(v.trayIconCheck, c.shown);
        AppSettings kept = s;
        StoreOptionsValues(v, kept);
        EXPECT_EQ(kept.TrayIcon, c.text);
        v.trayIconCheck = !v.trayIconCheck;
        StoreOptionsValues(v, kept);
        EXPECT_EQ(kept.TrayIcon, c.shown ? "0" : "1");
    }
}

}  // namespace
}  // namespace quillet
