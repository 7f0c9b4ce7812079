/*
 * Checks the lap list, the texts made from it and the reading of a lap store. Laps enter a LapList
 * through Record, which takes the total reading and works out the lap from the split before, or
 * through Assign, which takes finished laps; both must lead to the same fastest and slowest marks.
 * The text tests share the two laps of Two(), so the clipboard, CSV and store forms can be
 * compared. PrintTo stands outside the unnamed namespace, where googletest can find it by the type
 * of its argument.
 */
#include "core/clock/Laps.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <ostream>

namespace quillet {
namespace {}  // namespace

// A failing comparison shows the lap, not its bytes.
void PrintTo(const Lap& lap, std::ostream* os) {
    *os << "{" << lap.split << ", " << lap.lap << ", " << lap.timeOfDay << "}";
}

namespace {

AppSettings Running(bool running) { return test::SettingsWith({{&AppSettings::StopwatchOn, running ? "1" : "0"}}); }

TEST(LapList, RecordsLapAndSplitOnlyWhileRunningAndTheSplitsAddUp) {
    LapList list;
    EXPECT_FALSE(list.Record(Running(false), 500, "12:00:00"));  // stopped: nothing
    const AppSettings s = Running(true);
    // Readings are totals since the start, not lap times: 3'000 after 1'234 is a lap of 1'766. The
    // repeated 3'000 is still recorded, as a lap of 0.
    for (const std::int32_t reading : {1'234, 3'000, 3'000, 10'500}) EXPECT_TRUE(list.Record(s, reading, "12:00:01"));
    const std::vector<Lap>& laps = list.Laps();
    ASSERT_EQ(laps.size(), 4u);
    EXPECT_EQ(laps[0], (Lap{1'234, 1'234, "12:00:01"}));
    EXPECT_EQ(laps[1], (Lap{3'000, 1'766, "12:00:01"}));
    EXPECT_EQ(laps[2], (Lap{3'000, 0, "12:00:01"}));
    EXPECT_EQ(laps[3], (Lap{10'500, 7'500, "12:00:01"}));
    std::int32_t sum = 0;
    for (const Lap& lap : laps) sum += lap.lap;
    EXPECT_EQ(sum, laps.back().split);  // to the millisecond
    // Results are indexes from 0, not the numbers shown to the user: index 2 holds the lap of 0
    // and index 3 the lap of 7'500.
    EXPECT_EQ(list.Fastest(), 2u);
    EXPECT_EQ(list.Slowest(), 3u);
    list.Clear();
    EXPECT_TRUE(list.Laps().empty());
}

TEST(LapList, FastestAndSlowestNeedTwoLapsAndTakeTheFirstOfEquals) {
    LapList list;
    const AppSettings s = Running(true);
    list.Record(s, 1000, "");
    EXPECT_EQ(list.Fastest(), std::nullopt);
    EXPECT_EQ(list.Slowest(), std::nullopt);
    list.Record(s, 2000, "");
    list.Record(s, 2500, "");
    // The laps are 1000, 1000 and 500.
    EXPECT_EQ(list.Fastest(), 2u);
    EXPECT_EQ(list.Slowest(), 0u);  // 1000 and 1000: the first
    EXPECT_EQ(LapMark(list, 2), kFastestMark);
    EXPECT_EQ(LapMark(list, 0), kSlowestMark);
    EXPECT_EQ(LapMark(list, 1), "");

    // Laps read back mark the same laps as the laps recorded; a clear forgets the marks.
    LapList back;
    back.Assign(list.Laps());
    EXPECT_EQ(back.Laps(), list.Laps());
    EXPECT_EQ(back.Fastest(), list.Fastest());
    EXPECT_EQ(back.Slowest(), list.Slowest());
    back.Clear();
    // After Clear the next lap counts from 0 again, so these laps are 4000 and 500. A mark kept
    // from the old list would point at index 2, which is gone.
    back.Record(s, 4000, "");
    back.Record(s, 4500, "");
    EXPECT_EQ(back.Fastest(), 1u);
    EXPECT_EQ(back.Slowest(), 0u);

    // All equal: the first is both, and shows as the fastest.
    LapList even;
    for (const std::int32_t reading : {100, 200, 300}) even.Record(s, reading, "");
    EXPECT_EQ(even.Fastest(), 0u);
    EXPECT_EQ(even.Slowest(), 0u);
    EXPECT_EQ(LapMark(even, 0), kFastestMark);
}

// The second lap is 3'723'004 - 1'234 = 3'721'770 ms, shown as 01:02:01.770.
std::vector<Lap> Two() { return {{1'234, 1'234, "09:05:01"}, {3'723'004, 3'721'770, "10:07:08"}}; }

TEST(LapTexts, ClipboardIsATableWithAHeaderAndCrLf) {
    EXPECT_EQ(LapsClipboardText(Two()),
              "No.\tラップ\tスプリット\t時刻\r\n"
              "1\t00:00:01.234\t00:00:01.234\t09:05:01\r\n"
              "2\t01:02:01.770\t01:02:03.004\t10:07:08\r\n");
    // The second argument picks rows by index from 0. The row keeps its number from the full list,
    // so index 1 still prints as 2.
    EXPECT_EQ(LapsClipboardText(Two(), {1}),
              "No.\tラップ\tスプリット\t時刻\r\n"
              "2\t01:02:01.770\t01:02:03.004\t10:07:08\r\n");
    EXPECT_EQ(LapsClipboardText({}), "No.\tラップ\tスプリット\t時刻\r\n");
}

TEST(LapTexts, CsvIsUtf8WithAByteOrderMarkAndCommas) {
    EXPECT_EQ(LapsCsv(Two()),
              "\xEF\xBB\xBF"
              "No.,ラップ,スプリット,時刻\r\n"
              "1,00:00:01.234,00:00:01.234,09:05:01\r\n"
              "2,01:02:01.770,01:02:03.004,10:07:08\r\n");
    EXPECT_EQ(LapsCsvFileName({2026, 12, 22, 9, 5, 1}), "Quillet_laps_20261222_090501.csv");
}

TEST(LapStore, WhatIsStoredReadsBackAndDamagedLinesAreLeftOut) {
    EXPECT_EQ(ParseLapStore(LapStoreText(Two())), Two());
    const std::vector<Lap> read = ParseLapStore(
        "1000,12:00:00\r\n"
        "garbage\r\n"
        "2000,25:xx\r\n"          // no time of day
        "-5,12:00:01\r\n"         // no reading
        "500,12:00:02\r\n"        // before the last split
        "3000,12:00:03\n"         // a line end without CR
        "999999999,12:00:04\r\n"  // past the 100-hour limit
        "4000,12:00\r\n");        // a clock without seconds
    // A line left out does not count as the last split: 3000 follows 1000, so its lap is 2000,
    // although a damaged line starting with 2000 stands between them.
    EXPECT_EQ(read, (std::vector<Lap>{{1000, 1000, "12:00:00"}, {3000, 2000, "12:00:03"}, {4000, 1000, "12:00"}}));
    EXPECT_TRUE(ParseLapStore("").empty());
}

}  // namespace
}  // namespace quillet
