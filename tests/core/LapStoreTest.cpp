// The lap keys of the profile and the laps kept across runs.
#include "clock/LapStore.h"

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
    EXPECT_EQ(s.ShortCut[4], kNoShortCut);
    EXPECT_EQ(s.LapListShow, "");
    SaveSettings(s, rig.Context());
    EXPECT_EQ(rig.Profile().find("StLap"), std::string::npos) << rig.Profile();
    EXPECT_EQ(rig.Profile().find("[LapList]"), std::string::npos) << rig.Profile();

    s.ShortCut[4] = "00100,00000000117";
    s.LapListShow = "0";
    s.LapListX = "1500";
    SaveSettings(s, rig.Context());
    const std::string& out = rig.Profile();
    EXPECT_NE(out.find("CallOption=00000,00000000000\r\nStLap=00100,00000000117\r\n"), std::string::npos) << out;
    // A section of its own, after the existing ones.
    EXPECT_NE(out.find("ExitRecord=0\r\n[LapList]\r\nShow=0\r\nX=1500\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\nY="), std::string::npos) << out;

    AppSettings back = rig.Load();
    EXPECT_EQ(back.ShortCut[4], "00100,00000000117");
    EXPECT_EQ(back.LapListShow, "0");
    EXPECT_EQ(back.LapListX, "1500");
    // Cleared again: the key stays, with the value that says "no key".
    back.ShortCut[4] = std::string(kNoShortCut);
    SaveSettings(back, rig.Context());
    EXPECT_NE(rig.Profile().find("StLap=00000,00000000000\r\n"), std::string::npos) << rig.Profile();
}

struct StoreRig {
    SettingsRig rig;
    AppSettings s;
    StoreRig(const char* exitOption, const char* record) {
        rig.Profile() = std::string("[StopWatch]\r\nExitOption=") + exitOption + "\r\nExitRecord=" + record + "\r\n";
        s = rig.Load();
    }
    std::vector<Lap> Load() { return LoadLapStore(s, rig.storage, SettingsRig::kFolder); }
    bool Save(const std::vector<Lap>& laps, SaveResult saved = SaveResult::Saved) {
        return SaveLapStore(s, saved, laps, rig.storage, SettingsRig::kFolder);
    }
    bool Stored() const { return rig.storage.files.count(kLaps) != 0; }
};

const std::vector<Lap> kThree{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}, {4000, 1500, "12:00:03"}};

TEST(LapStore, LapsGoAndComeBackExactlyWithTheCarriedReading) {
    StoreRig on("1", "4000");
    EXPECT_TRUE(on.Save(kThree));
    EXPECT_EQ(on.rig.storage.files[kLaps], LapStoreText(kThree));
    EXPECT_EQ(on.Load(), kThree);
    const int writes = on.rig.storage.replaceCount;
    EXPECT_TRUE(on.Save(kThree));  // the same laps again: nothing written
    EXPECT_EQ(on.rig.storage.replaceCount, writes);
    EXPECT_TRUE(on.Save({}));  // cleared laps leave no store behind
    EXPECT_FALSE(on.Stored());

    // Without carry-over the laps are not read, and the store goes at exit.
    StoreRig off("0", "4000");
    off.rig.storage.files[kLaps] = LapStoreText(kThree);
    EXPECT_TRUE(off.Load().empty());
    EXPECT_TRUE(off.Save(kThree));
    EXPECT_FALSE(off.Stored());
}

TEST(LapStore, AProfileNotWrittenLeavesTheStoreAndAFailureIsTold) {
    for (SaveResult notWritten : {SaveResult::ReadOnly, SaveResult::NotRead, SaveResult::Failed}) {
        StoreRig rig("1", "4000");
        rig.rig.storage.files[kLaps] = "1000,12:00:00\r\n";
        EXPECT_TRUE(rig.Save(kThree, notWritten));
        EXPECT_EQ(rig.rig.storage.files[kLaps], "1000,12:00:00\r\n");
    }
    StoreRig full("1", "4000");
    full.rig.storage.failReplace = true;
    EXPECT_FALSE(full.Save(kThree));
    EXPECT_FALSE(full.Stored());
    EXPECT_EQ(LapStoreProblemText(SettingsRig::kFolder),
              "ラップの記録を保存できませんでした。\r\n\r\nC:\\Tools\\Quillet\\Quillet_laps.txt");
}

// A damaged store loses no setting and gives the laps that can be read; laps
// past the carried reading are not this reading's laps.
TEST(LapStore, ADamagedStoreGivesWhatCanBeRead) {
    StoreRig rig("1", "3000");
    rig.rig.storage.files[kLaps] = "1000,12:00:00\r\n\xFF\xFE junk\r\n2500,12:00:01\r\n4000,12:00:03\r\n";
    EXPECT_EQ(rig.Load(), (std::vector<Lap>{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}}));
    EXPECT_EQ(rig.s.ExitRecord, "3000");

    StoreRig unreadable("1", "3000");
    unreadable.rig.storage.files[kLaps] = "1000,12:00:00\r\n";
    unreadable.rig.storage.failRead = true;
    EXPECT_TRUE(unreadable.Load().empty());
}

}  // namespace
}  // namespace quillet
