/*
 * Checks the clock and stopwatch logic without a window: ticks and local times are passed in by
 * hand, and the returned values and the settings' text fields are compared. The stopwatch's state
 * lives in AppSettings: StopwatchOn and StopwatchReading as text, and StartTick for the running
 * segment. OnStartStop opens a segment and, called again, adds its length to StopwatchReading,
 * while WatchReading only works out the sum so far. Since time is an argument, a hundred hours or
 * a tick wrap is reached at once, but each test must make its calls in the order a user would.
 */
#include "core/clock/Stopwatch.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/SettingsBuilder.h"

#include "core/clock/TitleText.h"

namespace quillet {
namespace {

// The default layout mode "1" has the stopwatch in view whatever the title, so OnStartStop and
// OnReset act. With "0" the title decides, so tests of the view rule pass both.
AppSettings Settings(const char* layoutMode = "1", const char* title = "プログラム名") {
    return test::SettingsWith({{&AppSettings::LayoutMode, layoutMode}, {&AppSettings::CaptionItem, title}});
}

// The local clock's milliseconds as the clock shows them: midnight, the last
// second of a year, leap days, and the years before 1970.
TEST(LocalTimeAt, ReadsEveryDateAndTimeOfDay) {
    struct Case {
        std::int64_t ms;
        LocalTime expected;
    };
    // Negative times must round down: -1 divided by 1000 with truncation gives second 0 of 1970,
    // not 23:59:59 of the day before. 2000 has a 29 February and 1900 has none, so the last case
    // fails if every fourth year counts as a leap year.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {999, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {-1000, {1969, 12, 31, 23, 59, 59}},
        {1709251199000, {2024, 2, 29, 23, 59, 59}},
        {951868800000 - 1, {2000, 2, 29, 23, 59, 59}},
        {1798761599999, {2026, 12, 31, 23, 59, 59}},
        {1798761600000, {2027, 1, 1, 0, 0, 0}},
        {-2203848000000, {1900, 3, 1, 12, 0, 0}},
    };
    for (const Case& c : cases) {
        const LocalTime t = LocalTimeAt(c.ms);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  (std::array{c.expected.year, c.expected.month, c.expected.day, c.expected.hour, c.expected.minute,
                              c.expected.second}))
            << c.ms;
    }
}

TEST(WatchFormat, WritesTheReading) {
    struct Case {
        std::int32_t ms;
        const char* text;
    };
    // 3'723'004 is 3'600'000 + 120'000 + 3'000 + 4, so one hour, two minutes, three seconds and 4
    // ms. Below zero the text stays at zero, and from 360'000'000 (100 hours) on it stays at the
    // last one that fits. The smallest 32-bit value is spelled as a subtraction because 2147483648
    // does not fit in an int.
    const Case cases[] = {
        {0, "00:00:00.000"},           {-1, "00:00:00.000"},          {-2147483647 - 1, "00:00:00.000"},
        {1, "00:00:00.001"},           {3'723'004, "01:02:03.004"},   {59'999, "00:00:59.999"},
        {359'999'999, "99:59:59.999"}, {360'000'000, "99:59:59.999"}, {2147483647, "99:59:59.999"},
    };
    for (const Case& c : cases) {
        AppSettings s = Settings();
        EXPECT_EQ(WatchFormat(c.ms), c.text) << c.ms;
        EXPECT_FALSE(StopAtLimit(s, c.ms)) << c.ms;  // a stopped stopwatch stays as it is
        EXPECT_EQ(s.StopwatchOn, "0");
        EXPECT_EQ(s.StopwatchReading, "0");
    }
}

// The limit is 359'999'999, one millisecond short of 100 hours, and only a reading beyond it stops
// the stopwatch. What is stored then is the limit itself, neither the reading passed in nor the
// "123" from before.
TEST(StopAtLimit, StopsARunningStopwatchAtTheLimitOnly) {
    AppSettings s = Settings();
    s.StopwatchOn = "1";
    s.StopwatchReading = "123";
    EXPECT_FALSE(StopAtLimit(s, 359'999'999));
    EXPECT_EQ(WatchFormat(359'999'999), "99:59:59.999");
    EXPECT_EQ(s.StopwatchOn, "1");  // the last millisecond still runs
    EXPECT_TRUE(StopAtLimit(s, 360'000'000));
    EXPECT_EQ(WatchFormat(360'000'000), "99:59:59.999");
    EXPECT_EQ(s.StopwatchOn, "0");
    EXPECT_EQ(s.StopwatchReading, "359999999");
}

// The first segment is 3500 - 1000 = 2500 and the second 10'250 - 10'000 = 250, together 2750. The
// pause between them, from 3500 to 10'000, must not count.
TEST(Stopwatch, StartStopTwiceSumsBothSegments) {
    AppSettings s = Settings();
    EXPECT_EQ(OnStartStop(s, 1000), StResult::Started);
    EXPECT_EQ(WatchReading(s, 1500), 500);
    EXPECT_EQ(OnStartStop(s, 3500), StResult::Stopped);
    EXPECT_EQ(s.StopwatchReading, "2500");
    EXPECT_EQ(WatchReading(s, 9999), 2500);  // stopped: time passing changes nothing
    EXPECT_EQ(OnStartStop(s, 10'000), StResult::Started);
    EXPECT_EQ(OnStartStop(s, 10'250), StResult::Stopped);
    EXPECT_EQ(s.StopwatchReading, "2750");
    EXPECT_EQ(WatchFormat(WatchReading(s, 20'000)), "00:00:02.750");
}

// The start lies 0x100 ms before 2^32, so the first reading is taken 44 ms past the wrap and must
// still give 300. Ticks cut to 32 bits and compared as they stand would put the end before the
// start.
TEST(Stopwatch, ASegmentAcrossThe32BitTickWrapIsMeasuredRight) {
    AppSettings s = Settings();
    const std::uint64_t beforeWrap = 0xFFFF'FF00ull;  // 49.7 days of uptime
    OnStartStop(s, beforeWrap);
    EXPECT_EQ(WatchReading(s, beforeWrap + 0x100 + 44), 0x100 + 44);
    OnStartStop(s, beforeWrap + 1000);
    EXPECT_EQ(s.StopwatchReading, "1000");
}

// A tick of 4000 against a start of 5000 counts as an empty segment. Subtracted as unsigned
// numbers it would be huge, and as signed ones it would give 500 - 1000 = -500.
TEST(Stopwatch, ATickBeforeTheStartNeverGivesANegativeReading) {
    AppSettings s = Settings();
    s.StopwatchReading = "500";
    OnStartStop(s, 5000);
    EXPECT_EQ(WatchReading(s, 4000), 500);
}

TEST(Stopwatch, ResetOnlyWhileStoppedAndInView) {
    AppSettings s = Settings();
    s.StopwatchReading = "777";
    OnStartStop(s, 0);
    EXPECT_FALSE(OnReset(s));  // running: ignored, and the reading goes on from where it was
    EXPECT_EQ(s.StopwatchOn, "1");
    EXPECT_EQ(WatchReading(s, 10), 787);
    OnStartStop(s, 10);
    EXPECT_EQ(s.StopwatchReading, "787");
    EXPECT_TRUE(OnReset(s));
    EXPECT_EQ(s.StopwatchReading, "0");
}

TEST(Stopwatch, StartStopAndResetActOnlyWhileInView) {
    struct Case {
        const char* layoutMode;
        const char* title;
        bool inView;
    };
    // Only layout mode "0" depends on the title. The other texts listed, even the unknown "9" and
    // the empty one, count as having the stopwatch in view.
    const Case cases[] = {
        {"0", "プログラム名", false},
        {"0", "時刻", false},
        {"0", "ストップウォッチ", true},
        {"1", "プログラム名", true},
        {"2", "月日", true},
        {"3", "プログラム名", true},
        {"9", "プログラム名", true},
        {"", "ストップウォッチ", true},
    };
    for (const Case& c : cases) {
        AppSettings s = Settings(c.layoutMode, c.title);
        s.StopwatchReading = "42";
        EXPECT_EQ(StopwatchInView(s), c.inView) << c.layoutMode << " " << c.title;
        // The reset is tried before the start because a running stopwatch refuses it, which would
        // hide the effect of the view.
        EXPECT_EQ(OnReset(s), c.inView);
        EXPECT_EQ(s.StopwatchReading, c.inView ? "0" : "42");
        EXPECT_EQ(OnStartStop(s, 100), c.inView ? StResult::Started : StResult::Ignored);
        EXPECT_EQ(s.StopwatchOn, c.inView ? "1" : "0");
    }
}

// 359'999'000 + 5000 is 360'004'000, past the limit, so the stop itself has to cap the sum;
// StopAtLimit is not called here.
TEST(Stopwatch, AStopAtOrPastTheLimitKeepsTheLimit) {
    AppSettings s = Settings();
    s.StopwatchReading = "359999000";
    OnStartStop(s, 0);
    OnStartStop(s, 5000);
    EXPECT_EQ(s.StopwatchReading, "359999999");
}

TEST(Stopwatch, HandEditedRecordsShowByTheirValueOrAsZero) {
    struct Case {
        const char* record;
        const char* shown;
    };
    // A fraction is dropped, and text that is no number reads as zero. Values too big for 32 bits
    // go to the nearer end of the range instead of wrapping round to some other reading.
    const Case cases[] = {
        {"abc", "00:00:00.000"},          {"", "00:00:00.000"},          {"1500.4", "00:00:01.500"},
        {"-20", "00:00:00.000"},          {"360000000", "99:59:59.999"}, {"99999999999", "99:59:59.999"},
        {"-99999999999", "00:00:00.000"},
    };
    for (const Case& c : cases) {
        AppSettings s = Settings();
        s.StopwatchReading = c.record;
        EXPECT_EQ(WatchFormat(WatchReading(s, 0)), c.shown) << c.record;
    }
}

// "2" is neither off nor the "1" of a running stopwatch. The press still counts as a stop, but
// StartTick is not used: otherwise the reading would become 100 + 1'000'000.
TEST(Stopwatch, AStopWithAHandEditedWatchingAddsNoSegment) {
    AppSettings s = Settings();
    s.StopwatchOn = "2";
    s.StopwatchReading = "100";
    s.StartTick = 0;
    EXPECT_EQ(OnStartStop(s, 1'000'000), StResult::Stopped);
    EXPECT_EQ(s.StopwatchReading, "100");
    EXPECT_EQ(s.StopwatchOn, "0");
}

TEST(ClockText, FollowsTimeFormat) {
    const LocalTime t{2006, 3, 7, 9, 5, 7};
    AppSettings s = Settings();
    EXPECT_EQ(ClockText(s, t), "09:05:07");
    s.ClockFormat = "1";
    EXPECT_EQ(ClockText(s, t), "09:05");
    // An empty format reads as "1", without seconds, not as "0".
    s.ClockFormat = "";
    EXPECT_EQ(ClockText(s, t), "09:05");
    s.ClockFormat = "0";
    EXPECT_EQ(ClockText(s, LocalTime{2006, 3, 7, 23, 59, 59}), "23:59:59");
}

TEST(Mode, SwitchesOnlyBetweenClockAndStopwatch) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Values other than "0" and "1" must come through unchanged, the empty one included.
    const Case cases[] = {{"0", "1"}, {"1", "0"}, {"2", "2"}, {"3", "3"}, {"9", "9"}, {"", ""}};
    for (const Case& c : cases) {
        AppSettings s = Settings(c.before);
        OnMode(s);
        EXPECT_EQ(s.LayoutMode, c.after);
    }
}

TEST(Mode, ApplyModeNamesTheOtherModeAndLeavesButtonsAloneWithoutButtons) {
    AppSettings s = Settings("0");
    auto b = ApplyMode(s);
    // The result is empty for modes other than "0" and "1", so it is checked before it is used.
    // The caption names the mode a press would lead to, not the current one.
    ASSERT_TRUE(b);
    EXPECT_EQ(b->modeCaption, "ストップウォッチ");
    EXPECT_EQ(b->stopwatchButtonsVisible, false);
    s.LayoutMode = "1";
    b = ApplyMode(s);
    EXPECT_EQ(b->modeCaption, "時計");
    EXPECT_EQ(b->stopwatchButtonsVisible, true);
    s.HideButtons = "1";
    // An empty optional means the buttons are left as they are, which differs from false, which
    // hides them.
    EXPECT_EQ(ApplyMode(s)->stopwatchButtonsVisible, std::nullopt);
    for (const char* other : {"2", "3", "9"}) {
        s.LayoutMode = other;
        EXPECT_FALSE(ApplyMode(s)) << other;
    }
}

TEST(TitleText, GivesEachItemsCaption) {
    const LocalTime t{2006, 3, 7, 21, 4, 9};
    struct Case {
        const char* title;
        const char* caption;
    };
    // The setting holds the item's Japanese name itself, and a text that matches none of them
    // gives the program's name.
    const Case cases[] = {
        {"プログラム名", "クイレット Ver1.06"},
        {"時刻", "21:04:09"},
        {"月日", "2006/03/07"},
        {"月日＋時刻", "2006/03/07 21:04:09"},
        {"ストップウォッチ", "00:01:02.300"},
        {"", "クイレット Ver1.06"},
        {"0", "クイレット Ver1.06"},
        {"ストップウォッチ ", "クイレット Ver1.06"},  // exact comparison
    };
    for (const Case& c : cases) {
        AppSettings s = Settings("0", c.title);
        EXPECT_EQ(TitleText(s, t, "00:01:02.300"), c.caption) << c.title;
        // Written over a caption that was there before, as every caption tick does.
        std::string reused = "a longer caption that was shown before this one";
        TitleText(ClockReadingsOf(s), t, "00:01:02.300", reused);
        EXPECT_EQ(reused, c.caption) << c.title;
    }
}

}  // namespace
}  // namespace quillet
