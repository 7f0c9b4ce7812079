/*
 * Checks how long the clock's and the caption's ticks wait, given the settings and the
 * milliseconds into the present second: short fixed waits while a running stopwatch is in view,
 * otherwise until just after the next second.
 */
#include "core/clock/ClockCadence.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

AppSettings Record(const char* title, const char* mode, const char* stopwatchOn) {
    AppSettings s;
    s.CaptionItem = title;
    s.LayoutMode = mode;
    s.StopwatchOn = stopwatchOn;
    s.StopwatchReading = "0";
    return s;
}

// Only a running stopwatch that shows (in a label or the caption) needs the short ticks.
TEST(ClockCadence, ShortTicksOnlyForARunningStopwatchInView) {
    struct Case {
        const char* title;
        const char* mode;
        const char* stopwatchOn;
        bool running;
    };
    // With mode "0" only the caption can show the stopwatch, so the caption item decides; in the
    // other modes listed it shows whatever the caption says.
    const Case cases[] = {
        {"時刻", "1", "1", true},
        {"ストップウォッチ", "0", "1", true},
        {"時刻", "2", "1", true},
        {"時刻", "3", "1", true},
        {"時刻", "0", "1", false},
        {"時刻", "1", "0", false},
        {"ストップウォッチ", "0", "0", false},
        {"プログラム名", "0", "0", false},
    };
    for (const Case& c : cases) {
        const ClockCadence cadence = ClockCadenceFor(Record(c.title, c.mode, c.stopwatchOn), 400);
        EXPECT_EQ(cadence.running, c.running) << c.title << " " << c.mode << " " << c.stopwatchOn;
        if (c.running) {
            EXPECT_EQ(cadence.clockMs, 50u);
            EXPECT_EQ(cadence.titleMs, 250u);
        }
    }
}

TEST(ClockCadence, OtherwiseBothTicksWaitForTheNextSecond) {
    const AppSettings s = Record("時刻", "0", "0");
    struct Case {
        int ms;
        std::uint32_t wait;
    };
    // The wait is 1002 less the milliseconds, so the tick lands 2 ms after the second changes: 400
    // gives 602. Readings outside 0 to 999 count as the nearest end, so 1500 waits 3 like 999.
    for (const Case& c : {Case{0, 1002}, Case{400, 602}, Case{998, 4}, Case{999, 3}, Case{1500, 3}, Case{-5, 1002}}) {
        const ClockCadence cadence = ClockCadenceFor(s, c.ms);
        EXPECT_EQ(cadence.clockMs, c.wait) << c.ms;
        EXPECT_EQ(cadence.titleMs, c.wait) << c.ms;
    }
}

}  // namespace
}  // namespace quillet
