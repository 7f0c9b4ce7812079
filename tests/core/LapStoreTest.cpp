// The lap keys of the profile and the laps kept across runs.
#include "core/clock/LapStore.h"

#include <gtest/gtest.h>

#include "Fakes.h"

namespace quillet {
namespace {

using test::SettingsRig;

const std::string kLaps = "C:\\Tools\\Quillet\\Quillet_laps.txt";

// A user who never records a lap keeps the keys the profile always had; a lap
// key once set, or found in the file, is written from then on.
TEST(LapKeys, AreWrittenOnlyOnceSetOrAlreadyThere) {
    SettingsRig rig;
    rig.Profile() = "[ShortCut]\r\nModeChange=00000,00000000113\r\n";
    AppSettings s = rig.Load();
    EXPECT_EQ(s.Shortcut[4], kNoShortcut);
    EXPECT_EQ(s.LapListShow, "");
    SaveSettings(s, rig.Context());
    EXPECT_EQ(rig.Profile().find("StLap"), std::string::npos) << rig.Profile();
    EXPECT_EQ(rig.Profile().find("[LapList]"), std::string::npos) << rig.Profile();

    s.Shortcut[4] = "00100,00000000117";
    s.LapListShow = "0";
    s.LapListX = "1500";
    SaveSettings(s, rig.Context());
    const std::string& out = rig.Profile();
    EXPECT_NE(out.find("CallOption=00000,00000000000\r\nStLap=00100,00000000117\r\n"), std::string::npos) << out;
    // A section of its own, after the existing ones.
    EXPECT_NE(out.find("ExitRecord=0\r\n[LapList]\r\nShow=0\r\nX=1500\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\nY="), std::string::npos) << out;

    AppSettings back = rig.Load();
    EXPECT_EQ(back.Shortcut[4], "00100,00000000117");
    EXPECT_EQ(back.LapListShow, "0");
    EXPECT_EQ(back.LapListX, "1500");
    // Cleared again: the key stays, with the value that says "no key".
    back.Shortcut[4] = std::string(kNoShortcut);
    SaveSettings(back, rig.Context());
    EXPECT_NE(rig.Profile().find("StLap=00000,00000000000\r\n"), std::string::npos) << rig.Profile();
}

struct StoreRig {
    SettingsRig rig;
    AppSettings s;
    LapStore store;
    StoreRig(const char* carryStopwatch, const char* record) {
        rig.Profile() =
            std::string("[StopWatch]\r\nExitOption=") + carryStopwatch + "\r\nExitRecord=" + record + "\r\n";
        s = rig.Load();
    }
    std::vector<Lap> Load() { return store.Open(s, rig.storage, SettingsRig::kFolder); }
    KeepResult Save(const std::vector<Lap>& laps, SaveResult saved = SaveResult::Saved) {
        return store.Save(s, saved, laps, rig.storage, SettingsRig::kFolder);
    }
    bool Stored() const { return rig.storage.files.count(kLaps) != 0; }
    std::string& File() { return rig.storage.files[kLaps]; }
};

const std::vector<Lap> kThree{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}, {4000, 1500, "12:00:03"}};

TEST(LapStore, LapsGoAndComeBackExactlyWithTheCarriedReading) {
    StoreRig on("1", "4000");
    EXPECT_TRUE(on.Load().empty());
    EXPECT_EQ(on.Save(kThree), KeepResult::Saved);
    EXPECT_EQ(on.File(), LapStoreText(kThree));
    StoreRig next("1", "4000");
    next.rig.storage = on.rig.storage;
    EXPECT_EQ(next.Load(), kThree);
    const int writes = next.rig.storage.replaceCount;
    EXPECT_EQ(next.Save(kThree), KeepResult::Unchanged);  // the same laps again: nothing written
    EXPECT_EQ(next.rig.storage.replaceCount, writes);
    EXPECT_EQ(next.Save({}), KeepResult::Saved);  // cleared laps leave no store behind
    EXPECT_FALSE(next.Stored());

    // Without carry-over the laps are not shown, and the store goes at exit.
    StoreRig off("0", "4000");
    off.File() = LapStoreText(kThree);
    EXPECT_TRUE(off.Load().empty());
    EXPECT_EQ(off.Save(kThree), KeepResult::Saved);
    EXPECT_FALSE(off.Stored());
}

// A store that could not be read at start (a backup tool held it open) is never
// written over or removed, whatever the exit does, and the user is told.
TEST(LapStore, AStoreNotReadAtStartIsNeverReplacedOrRemoved) {
    for (const char* carryStopwatch : {"1", "0"}) {
        for (const std::vector<Lap>& laps : {kThree, std::vector<Lap>{}}) {
            StoreRig rig(carryStopwatch, "4000");
            rig.File() = "1000,12:00:00\r\n";
            rig.rig.storage.unreadable.insert(kLaps);
            EXPECT_TRUE(rig.Load().empty());
            rig.rig.storage.unreadable.clear();  // free again by the exit
            const KeepResult r = rig.Save(laps);
            EXPECT_EQ(rig.File(), "1000,12:00:00\r\n") << carryStopwatch << " " << laps.size();
            // Carried laps were not shown: the user hears why; a store that would go anyway is only left.
            EXPECT_EQ(r, *carryStopwatch == '1' ? KeepResult::NotRead : KeepResult::Unchanged);
        }
    }
    // A store never opened (a copy that ended before reading it) is the same.
    StoreRig never("1", "4000");
    never.File() = "1000,12:00:00\r\n";
    EXPECT_EQ(never.Save({}), KeepResult::NotRead);
    EXPECT_TRUE(never.Stored());
}

TEST(LapStore, AProfileNotWrittenLeavesTheStoreAndSaysSoWhenLapsAreLost) {
    for (SaveResult notWritten : {SaveResult::ReadOnly, SaveResult::NotRead, SaveResult::Failed}) {
        StoreRig rig("1", "4000");
        rig.File() = "1000,12:00:00\r\n";
        rig.Load();
        EXPECT_EQ(rig.Save(kThree, notWritten), KeepResult::NotWithSettings);
        EXPECT_EQ(rig.File(), "1000,12:00:00\r\n");
        // The laps the store holds already: nothing lost, nothing to tell.
        EXPECT_EQ(rig.Save({{1000, 1000, "12:00:00"}}, notWritten), KeepResult::Unchanged);
    }
    StoreRig full("1", "4000");
    full.Load();
    full.rig.storage.failReplace = true;
    EXPECT_EQ(full.Save(kThree), KeepResult::Failed);
    EXPECT_FALSE(full.Stored());
    EXPECT_EQ(NotKeptText({{KeptKind::Laps, KeepResult::Failed, LapStorePath(SettingsRig::kFolder)}}),
              "ラップの記録を保存できませんでした。\r\n\r\nC:\\Tools\\Quillet\\Quillet_laps.txt");
}

// A damaged store loses no setting and gives the laps that can be read; laps
// past the carried reading are not this reading's laps.
TEST(LapStore, ADamagedStoreGivesWhatCanBeRead) {
    StoreRig rig("1", "3000");
    rig.File() = "1000,12:00:00\r\n\xFF\xFE junk\r\n2500,12:00:01\r\n4000,12:00:03\r\n";
    EXPECT_EQ(rig.Load(), (std::vector<Lap>{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}}));
    EXPECT_EQ(rig.s.StopwatchReading, "3000");
}

// A store edited or copied elsewhere keeps every lap: any line ends, a BOM.
TEST(LapStore, ReadsEveryLineEndAndAByteOrderMark) {
    const std::vector<Lap> expected{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}, {4000, 1500, "12:00"}};
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"CRLF", "1000,12:00:00\r\n2500,12:00:01\r\n4000,12:00\r\n"},
        {"LF", "1000,12:00:00\n2500,12:00:01\n4000,12:00\n"},
        {"CR", "1000,12:00:00\r2500,12:00:01\r4000,12:00\r"},
        {"mixed, no final line end", "1000,12:00:00\r2500,12:00:01\n\r\n\r4000,12:00"},
        {"BOM",
         "\xEF\xBB\xBF"
         "1000,12:00:00\r\n2500,12:00:01\r\n4000,12:00\r\n"},
        {"BOM and CR",
         "\xEF\xBB\xBF"
         "1000,12:00:00\r2500,12:00:01\r4000,12:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLapStore(c.text), expected) << c.name;
    // A damaged line goes alone, never a good neighbour.
    EXPECT_EQ(ParseLapStore("1000,12:00:00\r1x00,12:00:01\r\n2500,12:00:01\r4000,12:00"), expected);
}

TEST(LapStore, TheListStopsAtItsLimitWithAStoreThatCanBeReadBack) {
    AppSettings running;
    running.StopwatchOn = "1";
    LapList list;
    std::vector<Lap> many(kMaxLaps - 1, Lap{359'999'999, 0, "23:59:59"});
    list.Assign(std::move(many));
    EXPECT_FALSE(list.Full());
    EXPECT_TRUE(list.Record(running, 359'999'999, "23:59:59"));
    EXPECT_TRUE(list.Full());
    EXPECT_FALSE(list.Record(running, 359'999'999, "23:59:59"));
    EXPECT_EQ(list.Laps().size(), kMaxLaps);
    // The longest lines a full list writes stay within what is read back.
    EXPECT_LE(LapStoreText(list.Laps()).size(), kMaxKeptFileBytes);
    EXPECT_EQ(LapLimitText(), "ラップは 1,000,000 件まで記録できます。これより後のラップは記録されません。");
    EXPECT_EQ(ClearLapsQuestion(10'000), "ラップ 10,000 件をすべて消去しますか？");
    EXPECT_EQ(ClearLapsQuestion(3), "ラップ 3 件をすべて消去しますか？");
}

// Laps taken while the clock showed the 12-hour form come back as they were shown.
TEST(LapStore, ReadsTheTwelveHourForm) {
    EXPECT_EQ(
        ParseLapStore("1000,午前 9:05:07\r\n2500,午後 11:59\r\n3000,午後 12:00\r\n4000,午前 0:00:01\r\n"),
        (std::vector<Lap>{{1000, 1000, "午前 9:05:07"}, {2500, 1500, "午後 11:59"}, {4000, 1500, "午前 0:00:01"}}));
}

}  // namespace
}  // namespace quillet
