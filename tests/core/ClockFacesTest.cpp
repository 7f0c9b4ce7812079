// The clock's faces: the 12-hour form on the label and in the caption, and the
// caption's weekday and era items, read from the settings as the ticks read them.
#include "core/clock/TitleText.h"
#include "core/clock/TimeOfDayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

AppSettings Faces(const char* title, const char* clockFormat, const char* hour12) {
    return test::SettingsWith({{&AppSettings::CaptionItem, title},
                               {&AppSettings::ClockFormat, clockFormat},
                               {&AppSettings::TwelveHourClock, hour12}});
}

TEST(ClockFaces, TheTwelveHourFormOnTheLabel) {
    struct Case {
        int hour, minute, second;
        const char* withSeconds;
        const char* without;
    };
    const Case cases[] = {
        {0, 0, 0, "午前 0:00:00", "午前 0:00"},     {0, 59, 59, "午前 0:59:59", "午前 0:59"},
        {9, 5, 7, "午前 9:05:07", "午前 9:05"},     {11, 59, 59, "午前 11:59:59", "午前 11:59"},
        {12, 0, 0, "午後 0:00:00", "午後 0:00"},    {15, 4, 9, "午後 3:04:09", "午後 3:04"},
        {22, 30, 1, "午後 10:30:01", "午後 10:30"}, {23, 59, 59, "午後 11:59:59", "午後 11:59"},
    };
    for (const Case& c : cases) {
        const LocalTime t{2027, 1, 3, c.hour, c.minute, c.second};
        EXPECT_EQ(ClockText(Faces("", "0", "1"), t), c.withSeconds);
        EXPECT_EQ(ClockText(Faces("", "1", "1"), t), c.without);
        EXPECT_EQ(ClockText(Faces("", "x", "1"), t), c.without);  // any TIME but "0" has no seconds
    }
}

// Only "1" chooses it: missing, "0" and hand-edited texts keep the 24-hour clock.
TEST(ClockFaces, OnlyOneChoosesTheTwelveHourForm) {
    const LocalTime t{2027, 1, 3, 15, 4, 9};
    struct Case {
        const char* hour12;
        const char* label;
    };
    for (const Case& c : {Case{"1", "午後 3:04:09"}, Case{"0", "15:04:09"}, Case{"", "15:04:09"},
                          Case{"1.0", "15:04:09"}, Case{" 1", "15:04:09"}, Case{"yes", "15:04:09"}}) {
        const AppSettings s = Faces("時刻", "0", c.hour12);
        EXPECT_EQ(ClockReadingsOf(s).hour12, std::string(c.hour12) == "1") << c.hour12;
        EXPECT_EQ(ClockText(s, t), c.label) << c.hour12;
        EXPECT_EQ(ClockText(ClockReadingsOf(s), t), c.label) << c.hour12;
    }
}

// Every item the caption can show, with the 24-hour and the 12-hour clock, with
// and without the clock's seconds. The 24-hour caption has its seconds always.
TEST(ClockFaces, EachCaptionItemInEachForm) {
    const LocalTime t{2027, 1, 3, 15, 4, 9};
    struct Case {
        const char* title;
        const char* clockFormat;
        const char* hour12;
        const char* caption;
    };
    const Case cases[] = {
        {"時刻", "0", "0", "15:04:09"},
        {"時刻", "1", "0", "15:04:09"},
        {"時刻", "0", "1", "午後 3:04:09"},
        {"時刻", "1", "1", "午後 3:04"},
        {"月日＋時刻", "1", "0", "2027/01/03 15:04:09"},
        {"月日＋時刻", "0", "1", "2027/01/03 午後 3:04:09"},
        {"月日＋時刻", "1", "1", "2027/01/03 午後 3:04"},
        {"月日", "0", "1", "2027/01/03"},
        {"月日(曜日)", "0", "0", "2027/01/03(日)"},
        {"月日(曜日)", "1", "1", "2027/01/03(日)"},
        {"和暦", "0", "0", "令和9年1月3日(日)"},
        {"和暦", "1", "1", "令和9年1月3日(日)"},
        {"ストップウォッチ", "0", "1", "00:01:02.300"},
        {"プログラム名", "0", "1", "クイレット Ver1.06"},
        {"月日（曜日）", "0", "0", "クイレット Ver1.06"},  // exact texts only
        {"和暦 ", "0", "0", "クイレット Ver1.06"},
    };
    for (const Case& c : cases) {
        const AppSettings s = Faces(c.title, c.clockFormat, c.hour12);
        const std::string what = std::string(c.title) + " TIME=" + c.clockFormat + " Hour12=" + c.hour12;
        EXPECT_EQ(TitleText(s, t, "00:01:02.300"), c.caption) << what;
        std::string reused = "a longer caption that was shown before this one, longer than any";
        TitleText(ClockReadingsOf(s), t, "00:01:02.300", JapaneseEras::BuiltIn(), reused);
        EXPECT_EQ(reused, c.caption) << what;
    }
}

TEST(ClockFaces, TheEraItemNamesTheErasHandedIn) {
    const AppSettings s = Faces("和暦", "0", "0");
    const JapaneseEras system({{{2027, 1, 1}, "新元号"}});
    std::string caption;
    TitleText(ClockReadingsOf(s), LocalTime{2027, 1, 3, 9, 0, 0}, "", system, caption);
    EXPECT_EQ(caption, "新元号元年1月3日(日)");
    TitleText(ClockReadingsOf(s), LocalTime{2027, 1, 3, 9, 0, 0}, "", caption);
    EXPECT_EQ(caption, "令和9年1月3日(日)");  // the built-in table
}

// The longest label fits a string's own small buffer: the clock tick allocates nothing.
TEST(ClockFaces, TheLongestLabelFitsInsideTheString) {
    const std::size_t inside = std::string().capacity();
    for (const char* clockFormat : {"0", "1"}) {
        const ClockReadings r = ClockReadingsOf(Faces("", clockFormat, "1"));
        for (int hour = 0; hour < 24; ++hour) {
            EXPECT_LE(ClockText(r, LocalTime{2027, 1, 3, hour, 59, 59}).size(), inside) << hour;
        }
    }
}

// What the label is laid out for: each text of the form at its widest, the hour
// with two digits, as wide as the longest text the clock writes.
TEST(ClockFaces, TheWidestTextsOfEachForm) {
    EXPECT_EQ(WidestTimesOfDay({false, true}, '8'), (std::vector<std::string>{"88:88:88"}));
    EXPECT_EQ(WidestTimesOfDay({false, false}, '0'), (std::vector<std::string>{"00:00"}));
    EXPECT_EQ(WidestTimesOfDay({true, true}, '8'), (std::vector<std::string>{"午前 88:88:88", "午後 88:88:88"}));
    EXPECT_EQ(WidestTimesOfDay({true, false}, '4'), (std::vector<std::string>{"午前 44:44", "午後 44:44"}));
    for (const bool hour12 : {false, true}) {
        for (const bool seconds : {false, true}) {
            const std::string longest = [&] {
                std::string out;
                AppendTimeOfDay(LocalTime{2027, 1, 3, 23, 59, 59}, {hour12, seconds}, out);
                return out;
            }();
            for (const std::string& widest : WidestTimesOfDay({hour12, seconds}, '8')) {
                EXPECT_EQ(widest.size(), longest.size()) << widest;
            }
        }
    }
}

// A lap keeps the time of day as the clock showed it: every text the clock
// writes is one, and a hand-edited look-alike is not.
TEST(ClockFaces, EveryTextTheClockWritesIsATimeOfDayAndNothingElse) {
    for (const bool hour12 : {false, true}) {
        for (const bool seconds : {false, true}) {
            for (int hour = 0; hour < 24; ++hour) {
                std::string text;
                AppendTimeOfDay(LocalTime{2027, 1, 3, hour, 7, 9}, {hour12, seconds}, text);
                EXPECT_TRUE(IsTimeOfDayText(text)) << text;
            }
        }
    }
    for (const char* odd : {"", "12:00:0", "12:00:000", "12-00", "1:00", "午前 12:00", "午後 09:00", "午前  9:00",
                            "午前9:00", "午後 1:5", "午後 1:05:", "午後 :05", "午後", "午 1:00", "ｘ 1:00"}) {
        EXPECT_FALSE(IsTimeOfDayText(odd)) << odd;
    }
}

}  // namespace
}  // namespace quillet
