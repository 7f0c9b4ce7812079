/*
 * Checks how the settings record is read from an INI profile and written back, byte for byte where
 * the layout matters. Most tests put bytes into a rig of fakes, load a record, let time pass or
 * change a field, save the same record and look at the stored bytes. The record carries the
 * outcome of its load into the save, so a record must be loaded before it is saved. The rest
 * covers the message for files that were not kept, the stopwatch's carry-over between runs, and
 * keys that are written only when needed.
 */
#include "core/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include "Fakes.h"
#include "core/clock/ClockReadings.h"

namespace quillet {
namespace {

using test::SettingsRig;

// The profile a save of first-run values writes: every key, in order.
const std::string kFirstRunProfile =
    "[FONT]\r\n"
    "Name=\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\r\n"  // ＭＳ Ｐゴシック
    "Size=12\r\nBold=False\r\nItalic=False\r\nUnderLine=False\r\nColor=65280\r\n"
    "[Window]\r\n"
    "BackColor=0\r\nTransparent=0\r\nNotButton=0\r\nFore=0\r\n"
    "Title=\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x96\xBC\r\n"  // プログラム名
    "SCREEN_X=6720\r\nSCREEN_Y=4972.5\r\nSCREEN_W=1920\r\nSCREEN_H=1575\r\n"
    "TIME=0\r\nDoubleRun=0\r\n"
    "WindowWaku=0\r\nWindowWakuAX=0\r\nWindowWakuAY=0\r\nWindowWakuAW=0\r\nWindowWakuAH=0\r\n"
    "[ShortCut]\r\n"
    "ModeChange=00000,00000000000\r\nStStart=00000,00000000000\r\nStReset=00000,00000000000\r\n"
    "CallOption=00000,00000000000\r\n"
    "[Option]\r\nCallOption=1\r\n"
    "[Rayout]\r\nMode=0\r\n"
    "[StopWatch]\r\nExitOption=0\r\nWatching=0\r\nExitRecord=0\r\n";

// A drive root or a share given with its trailing backslash must not get a second one, while a
// plain folder needs one added.
TEST(PathJoin, PutsExactlyOneBackslashBetween) {
    EXPECT_EQ(PathJoin("C:\\", "Quillet.ini"), "C:\\Quillet.ini");
    EXPECT_EQ(PathJoin("C:\\Tools", "Quillet.ini"), "C:\\Tools\\Quillet.ini");
    EXPECT_EQ(PathJoin("\\\\server\\share\\", "Quillet.ini"), "\\\\server\\share\\Quillet.ini");
}

// No profile exists in this rig, and that case has defaults of its own: the colours are 65280 on
// 0, where an existing profile without those keys gives two negative codes.
TEST(LoadSettings, FirstRunTakesTheDesignAndAFirstSaveWritesEveryKeyInOrder) {
    SettingsRig rig;
    rig.geometry.screenHeight = 11520.0f;
    // The window is centred: (11520 - 1575) / 2 = 4972.5. The half must survive as text, whereas a
    // whole result such as 6720 is written without a decimal point.
    rig.geometry.windowHeight = 1575.0f;  // odd difference: .5
    AppSettings s = rig.Load();
    EXPECT_EQ(rig.keys.Flushes(), 1);
    EXPECT_EQ(s.ProfilePath, "");  // left as it was
    EXPECT_EQ(s.FontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(s.FontColor, "65280");
    EXPECT_EQ(s.BackColor, "0");
    EXPECT_EQ(s.ScreenX, "6720");
    EXPECT_EQ(s.ScreenY, "4972.5");

    EXPECT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    // The load left the path empty because there was no file, and the save fills it in once it has
    // created one.
    EXPECT_EQ(s.ProfilePath, SettingsRig::kIni);
    EXPECT_EQ(rig.Profile(), kFirstRunProfile);
    EXPECT_EQ(rig.storage.replaceCount, 1);  // one step, not key by key
}

TEST(LoadSettings, AnEmptyProfileGivesTheMissingKeyDefaults) {
    SettingsRig rig;
    // Assigning even an empty text makes the file exist, so this is no first run: the path is set
    // at once and the colours come from the missing-key defaults.
    rig.Profile() = "";
    const AppSettings s = rig.Load();
    EXPECT_EQ(s.ProfilePath, SettingsRig::kIni);
    EXPECT_EQ(s.FontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(s.FontSize, "12");
    EXPECT_EQ(s.FontBold, "False");
    EXPECT_EQ(s.FontColor, "-2147483630");
    EXPECT_EQ(s.BackColor, "-2147483633");
    EXPECT_EQ(s.CaptionItem, "プログラム名");
    EXPECT_EQ(s.ScreenX, "6720");
    EXPECT_EQ(s.ScreenW, "1920");
    EXPECT_EQ(s.OptionsClickChoice, "1");
    EXPECT_EQ(s.Shortcut[3], "00000,00000000000");
    EXPECT_EQ(s.LayoutMode, "0");
    EXPECT_EQ(s.StopwatchReading, "0");
}

// Loading does not validate. A clock format of "x" or a layout of "9" stays in the record as text,
// and making sense of it is left to the code that reads the record later.
TEST(LoadSettings, ValuesAreTakenAsTheyStandAndEmptyOnesAsMissing) {
    SettingsRig rig;
    rig.Profile() =
        "[FONT]\r\nSize=\r\nName=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\n"  // ＭＳ 明朝
        "[Window]\r\nTitle=abc\r\nSCREEN_X=-1\r\nTIME=x\r\n"
        "[Option]\r\nCallOption=0\r\n[ShortCut]\r\nCallOption=00002,00000000065\r\n"
        "[Rayout]\r\nMode=9\r\n[StopWatch]\r\nExitRecord=12abc\r\n";
    const AppSettings s = rig.Load();
    EXPECT_EQ(s.FontSize, "12");
    // The profile holds this name as Shift_JIS bytes, so the value has to pass through the codec.
    // It also stands after Size here, which shows that keys are found by name and not by position.
    EXPECT_EQ(s.FontName, "ＭＳ 明朝");
    EXPECT_EQ(s.CaptionItem, "abc");
    EXPECT_EQ(s.ScreenX, "-1");
    EXPECT_EQ(s.ClockFormat, "x");
    EXPECT_EQ(s.OptionsClickChoice, "0");  // the two CallOption keys are kept apart
    EXPECT_EQ(s.Shortcut[3], "00002,00000000065");
    EXPECT_EQ(s.LayoutMode, "9");
    EXPECT_EQ(s.StopwatchReading, "12abc");
}

TEST(SaveSettings, KeepsUnknownSectionsKeysAndComments) {
    SettingsRig rig;
    rig.Profile() = "; kept\r\n[Mine]\r\nA=1\r\n[Window]\r\nExtra=yes\r\nFore=1\r\n";
    AppSettings s = rig.Load();
    SaveSettings(s, rig.Context());
    const std::string& out = rig.Profile();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Fore keeps its place and its value, and BackColor, the first key missing from [Window],
    // follows the last line that was already there.
    EXPECT_EQ(out.rfind("; kept\r\n[Mine]\r\nA=1\r\n[Window]\r\nExtra=yes\r\nFore=1\r\nBackColor=", 0), 0u) << out;
    EXPECT_NE(out.find("[StopWatch]\r\nExitOption=0\r\nWatching=0\r\nExitRecord=0\r\n"), std::string::npos);
}

// Keys go into their own sections, after what each already holds; missing
// sections follow in the order of the first key written to each.
TEST(SaveSettings, WritesEveryKeyIntoItsSectionInOrder) {
    SettingsRig rig;
    rig.Profile() = "[X]\r\nY=1\r\n[Window]\r\nTitle=t\r\n";
    AppSettings s = rig.Load();
    ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    // [FONT] comes first in a new profile but after [Window] here, because an existing section is
    // not moved. Title likewise stays ahead of BackColor. The colours are the missing-key
    // defaults, since this profile was there at the load.
    EXPECT_EQ(rig.Profile(),
              "[X]\r\nY=1\r\n"
              "[Window]\r\nTitle=t\r\n"
              "BackColor=-2147483633\r\nTransparent=0\r\nNotButton=0\r\nFore=0\r\n"
              "SCREEN_X=6720\r\nSCREEN_Y=4972.5\r\nSCREEN_W=1920\r\nSCREEN_H=1575\r\n"
              "TIME=0\r\nDoubleRun=0\r\n"
              "WindowWaku=0\r\nWindowWakuAX=0\r\nWindowWakuAY=0\r\nWindowWakuAW=0\r\nWindowWakuAH=0\r\n"
              "[FONT]\r\n"
              "Name=\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\r\n"
              "Size=12\r\nBold=False\r\nItalic=False\r\nUnderLine=False\r\nColor=-2147483630\r\n"
              "[ShortCut]\r\n"
              "ModeChange=00000,00000000000\r\nStStart=00000,00000000000\r\nStReset=00000,00000000000\r\n"
              "CallOption=00000,00000000000\r\n"
              "[Option]\r\nCallOption=1\r\n"
              "[Rayout]\r\nMode=0\r\n"
              "[StopWatch]\r\nExitOption=0\r\nWatching=0\r\nExitRecord=0\r\n");
    EXPECT_EQ(rig.storage.replaceCount, 1);  // one step, not key by key
}

// A profile that is not to be written keeps every byte, whatever the run changed.
TEST(SaveSettings, KeepsAProfileItCouldNotReadMayNotChangeOrCouldNotReplace) {
    struct Case {
        const char* name;
        bool lockedAtStart, readOnly, lockedAtExit, replaceFails;
        SaveResult expected;
        // "0" after a failed read is only the default, while the file says Fore=1. Saving such a
        // record would replace the user's settings with defaults, which is why it is refused.
        const char* topmostAfterLoad;  // the value in force while the clock runs
    };
    // NotRead stands for a failure at the load and Failed for one at the save, so a file locked
    // only at exit gives Failed although it is a read that fails there too.
    const Case cases[] = {
        {"locked at start, free at exit", true, false, false, false, SaveResult::NotRead, "0"},
        {"read-only", false, true, false, false, SaveResult::ReadOnly, "1"},
        {"locked at exit", false, false, true, false, SaveResult::Failed, "1"},
        {"replace fails", false, false, false, true, SaveResult::Failed, "1"},
    };
    const std::string before = "[Window]\r\nFore=1\r\n[Mine]\r\nA=1\r\n";
    for (const Case& c : cases) {
        SettingsRig rig;
        rig.Profile() = before;
        if (c.readOnly) rig.storage.readOnly.insert(SettingsRig::kIni);
        rig.storage.failRead = c.lockedAtStart;
        AppSettings s = rig.Load();
        EXPECT_EQ(s.Topmost, c.topmostAfterLoad) << c.name;
        // For the first case this unlocks the file again. The save must still refuse, so the
        // failed load has to be remembered in the record and cannot be found out from the file at
        // exit.
        rig.storage.failRead = c.lockedAtExit;
        rig.storage.failReplace = c.replaceFails;
        // A changed value makes sure there is something to write; with nothing to change, even a
        // read-only file gives Unchanged.
        s.CaptionItem = "時刻";
        EXPECT_EQ(SaveSettings(s, rig.Context()), c.expected) << c.name;
        EXPECT_EQ(rig.Profile(), before) << c.name;
        // The count stays at 0 even when the replace itself fails, so it counts completed
        // replacements and not attempts.
        EXPECT_EQ(rig.storage.replaceCount, 0) << c.name;
    }
}

TEST(SaveSettings, WritesNothingWhenTheFileAlreadyHoldsTheSettings) {
    SettingsRig rig;
    rig.Profile() = "[Window]\r\nFore=1\r\n";
    AppSettings s = rig.Load();
    // The profile held one key, so this first save has all the others to add and does write.
    ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    const std::string saved = rig.Profile();
    // Read-only now, but nothing to change: nothing to tell either.
    rig.storage.readOnly.insert(SettingsRig::kIni);
    AppSettings again = rig.Load();
    // The comparison with the file has to come before the read-only check, or this would give
    // ReadOnly and the user would be warned about a loss that did not happen.
    EXPECT_EQ(SaveSettings(again, rig.Context()), SaveResult::Unchanged);
    EXPECT_EQ(rig.Profile(), saved);
    EXPECT_EQ(rig.storage.replaceCount, 1);
}

TEST(SaveSettings, AProfileThatAppearedSinceAFirstStartIsWrittenIntoNotOver) {
    SettingsRig rig;
    AppSettings s = rig.Load();
    // Missing lets the save go ahead, unlike a failed read: there was nothing in the file that the
    // record could have failed to take in.
    ASSERT_EQ(s.Loaded, ProfileLoad::Missing);
    rig.Profile() = "[Mine]\r\nA=1\r\n";  // another copy saved meanwhile
    EXPECT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    // The save must read the file again at exit. Relying on the Missing from the load would write
    // a new profile and lose the other copy's [Mine] section.
    EXPECT_EQ(rig.Profile().rfind("[Mine]\r\nA=1\r\n[FONT]\r\n", 0), 0u) << rig.Profile();
}

// What the user is told when the settings were not saved, naming the file;
// nothing when they were.
TEST(NotKeptText, ASettingsProblemNamesTheFileInJapaneseAndNothingWhenSaved) {
    const std::string path = "C:\\Tools\\Quillet\\Quillet.ini";
    EXPECT_EQ(NotKeptText({{KeptKind::Settings, SaveResult::Saved, path}}), "");
    EXPECT_EQ(NotKeptText({{KeptKind::Settings, SaveResult::Unchanged, path}}), "");
    for (SaveResult r : {SaveResult::ReadOnly, SaveResult::NotRead, SaveResult::Failed}) {
        const std::string text = NotKeptText({{KeptKind::Settings, r, path}});
        EXPECT_NE(text.find("保存"), std::string::npos) << text;
        // Comparing the tail shows that the path comes last, with nothing after it.
        EXPECT_EQ(text.substr(text.size() - path.size()), path) << text;
    }
    EXPECT_NE(NotKeptText({{KeptKind::Settings, SaveResult::ReadOnly, path}}).find("読み取り専用"), std::string::npos);
}

// One message for every file not kept, each with why and where, in the order given.
TEST(NotKeptText, TellsEveryFileNotKeptOnceInOneText) {
    const std::string ini = "C:\\Q\\Quillet.ini", laps = "C:\\Q\\Quillet_laps.txt";
    // Saved and Unchanged both add nothing to the text, so a run without problems gives an empty
    // string and no message.
    EXPECT_EQ(
        NotKeptText({{KeptKind::Settings, KeepResult::Saved, ini}, {KeptKind::Laps, KeepResult::Unchanged, laps}}), "");
    // Each part is a reason, a blank line and the path, and a blank line separates the parts.
    // NotWithSettings gives the laps a reason of their own: they were held back because the
    // settings were not saved.
    EXPECT_EQ(NotKeptText({{KeptKind::Settings, KeepResult::ReadOnly, ini},
                           {KeptKind::Laps, KeepResult::NotWithSettings, laps}}),
              "設定ファイルが読み取り専用のため、設定を保存しませんでした。\r\n\r\nC:\\Q\\Quillet.ini\r\n\r\n"
              "設定を保存できなかったため、今回のラップも保存されていません。ファイルはそのまま残してあります。"
              "\r\n\r\nC:\\Q\\Quillet_laps.txt");
    // The entry that went well leaves no trace, not even a separator, so the text begins directly
    // with the laps' reason.
    EXPECT_EQ(
        NotKeptText({{KeptKind::Settings, KeepResult::Unchanged, ini}, {KeptKind::Laps, KeepResult::NotRead, laps}}),
        "起動時にラップの記録を読み込めなかったため、ラップを保存しませんでした。ファイルはそのまま残してあります。"
        "\r\n\r\nC:\\Q\\Quillet_laps.txt");
    // Four reasons for two kinds make eight messages. The same path serves both kinds, as only the
    // wording may depend on the kind.
    for (KeepResult r : {KeepResult::ReadOnly, KeepResult::NotRead, KeepResult::Failed, KeepResult::TooLarge}) {
        for (KeptKind kind : {KeptKind::Settings, KeptKind::Laps}) {
            const std::string text = NotKeptText({{kind, r, laps}});
            EXPECT_NE(text.find(kind == KeptKind::Settings ? "設定" : "ラップ"), std::string::npos) << text;
            EXPECT_EQ(text.substr(text.size() - laps.size()), laps) << text;
        }
    }
}

// Reads one [StopWatch] key back out of the stored profile, so that the tests can tell what was
// written from what the record holds in memory.
std::string Saved(SettingsRig& rig, const char* key) {
    std::string value;
    ReadIni({rig.storage, rig.codec}, SettingsRig::kIni, "StopWatch", key, value);
    return value;
}

TEST(StopwatchCarryOver, ARunningStopwatchIsFoldedOnceHoweverOftenSaved) {
    SettingsRig rig;
    rig.Profile() = "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=10000\r\n";
    rig.ticks.now = 50'000;
    AppSettings s = rig.Load();
    // A stopwatch that was running is started afresh at the load's tick, with the 10000 from the
    // profile as its base. Time that passed between two runs is therefore not counted.
    EXPECT_EQ(s.StartTick, 50'000u);
    rig.ticks.now += 5000;
    SaveSettings(s, rig.Context());
    EXPECT_EQ(Saved(rig, "Watching"), "1");
    EXPECT_EQ(Saved(rig, "ExitRecord"), "15000");
    EXPECT_EQ(s.StopwatchOn, "1");  // still running in memory, same reading
    // Folding moves the elapsed 5000 into the reading, 10000 + 5000 = 15000, and has to move the
    // start to 55000 with it. With the old start the next save would add 5007 to 15000 and write
    // 20007 where 15007 is right.
    EXPECT_EQ(s.StartTick, 55'000u);
    rig.ticks.now += 7;
    SaveSettings(s, rig.Context());
    EXPECT_EQ(Saved(rig, "ExitRecord"), "15007");
}

TEST(StopwatchCarryOver, WithoutExitOptionTheProfileGetsAStoppedZero) {
    SettingsRig rig;
    rig.Profile() = "[StopWatch]\r\nExitOption=0\r\nWatching=1\r\nExitRecord=10000\r\n";
    AppSettings s = rig.Load();
    rig.ticks.now += 5000;
    SaveSettings(s, rig.Context());
    // Both keys are reset together: a profile that said "running" or kept the old record would
    // bring the stopwatch back at the next start, although carrying it over is off.
    EXPECT_EQ(Saved(rig, "Watching"), "0");
    EXPECT_EQ(Saved(rig, "ExitRecord"), "0");
    // Only the written copy is reset. A save in the middle of a run must not stop the stopwatch
    // the user is looking at.
    EXPECT_EQ(s.StopwatchOn, "1");  // memory untouched
    EXPECT_EQ(s.StopwatchReading, "10000");
}

TEST(StopwatchCarryOver, AStoppedStopwatchKeepsItsRecord) {
    SettingsRig rig;
    rig.Profile() = "[StopWatch]\r\nExitOption=1\r\nWatching=0\r\nExitRecord=4321\r\n";
    AppSettings s = rig.Load();
    rig.ticks.now += 5000;
    SaveSettings(s, rig.Context());
    EXPECT_EQ(Saved(rig, "Watching"), "0");
    // The 5000 ticks that went by are not added, as time counts only while the stopwatch runs;
    // otherwise this would be 9321.
    EXPECT_EQ(Saved(rig, "ExitRecord"), "4321");
}

TEST(StopwatchCarryOver, AHandEditedRecordStillSavesAValidProfile) {
    struct Case {
        const char* record;
        const char* saved;
    };
    // In the second case 2147483000 + 5000 = 2147488000 is above 2147483647 and is held there. The
    // third record is beyond that limit before anything is added. A negative record is taken as it
    // is: -100 + 5000 = 4900.
    const Case cases[] = {
        {"abc", "5000"},               // not a number: counts as 0
        {"2147483000", "2147483647"},  // the sum stays within 32 bits
        {"99999999999999", "2147483647"},
        {"-100", "4900"},
    };
    for (const Case& c : cases) {
        SettingsRig rig;
        rig.Profile() = std::string("[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=") + c.record + "\r\n";
        AppSettings s = rig.Load();
        rig.ticks.now += 5000;
        SaveSettings(s, rig.Context());
        EXPECT_EQ(Saved(rig, "ExitRecord"), c.saved) << c.record;
    }
}

// Opacity and ClickThrough came later: a profile without them reads their
// defaults, and a user who never touched them finds no new key.
TEST(LaterKeys, AnOldProfileReadsTheDefaultsAndASaveAddsNoKey) {
    SettingsRig rig;
    rig.Profile() = "[Window]\r\nFore=1\r\n";
    AppSettings s = rig.Load();
    EXPECT_EQ(s.Opacity, "100");
    EXPECT_EQ(s.ClickThrough, "0");
    // This save does write, since it fills in the other missing keys, so the two later keys are
    // absent by rule and not because nothing was saved.
    ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    EXPECT_EQ(rig.Profile().find("Opacity"), std::string::npos) << rig.Profile();
    EXPECT_EQ(rig.Profile().find("ClickThrough"), std::string::npos) << rig.Profile();

    // A first start takes its values by another way than an existing profile does, so the rule is
    // checked there as well.
    SettingsRig first;  // no profile at all: the first start
    AppSettings fresh = first.Load();
    EXPECT_EQ(fresh.Opacity, "100");
    EXPECT_EQ(fresh.ClickThrough, "0");
    EXPECT_EQ(SaveSettings(fresh, first.Context()), SaveResult::Saved);
    EXPECT_EQ(first.Profile(), kFirstRunProfile);
}

// Such a key is written when its value differs from the default or when the profile already has
// it. The second condition matters when a user goes back to the default: without it the old
// Opacity=80 would stay in the file and return at the next load.
TEST(LaterKeys, WrittenWhenChangedOrAlreadyThereAndReadAsTheyStand) {
    struct Case {
        const char* what;
        std::string profile;
        std::string opacity, clickThrough;  // set in memory before the save; empty: as read
        std::string readOpacity, readClickThrough;
        std::string window;  // the saved [Window] section's last lines
    };
    // WindowWakuAH is the last [Window] key that is written in every case. What follows it shows
    // whether a later key was appended: Opacity in the first case, the next section's header in
    // the last.
    const std::string tail = "WindowWakuAH=0\r\n";
    const Case cases[] = {
        {"changed", "[Window]\r\n", "80", "1", "100", "0", tail + "Opacity=80\r\nClickThrough=1\r\n"},
        {"back to the default while there", "[Window]\r\nOpacity=80\r\nClickThrough=1\r\n", "100", "0", "80", "1",
         "Opacity=100\r\nClickThrough=0\r\nBackColor="},
        {"hand-edited", "[Window]\r\nOpacity=abc\r\nClickThrough=yes\r\n", "", "", "abc", "yes",
         "Opacity=abc\r\nClickThrough=yes\r\nBackColor="},
        // An empty value reads as missing: the default, and the line stays as it was.
        {"empty values", "[Window]\r\nOpacity=\r\nClickThrough=\r\n", "", "", "100", "0",
         "Opacity=\r\nClickThrough=\r\nBackColor="},
        {"default alone", "[Window]\r\n", "100", "0", "100", "0", tail + "[FONT]"},
    };
    for (const Case& c : cases) {
        SettingsRig rig;
        rig.Profile() = c.profile;
        AppSettings s = rig.Load();
        EXPECT_EQ(s.Opacity, c.readOpacity) << c.what;
        EXPECT_EQ(s.ClickThrough, c.readClickThrough) << c.what;
        // This comes after the checks of what was read, so those see the profile's values and not
        // the ones set for the save.
        if (!c.opacity.empty()) s.Opacity = c.opacity;
        if (!c.clickThrough.empty()) s.ClickThrough = c.clickThrough;
        SaveSettings(s, rig.Context());
        EXPECT_NE(rig.Profile().find(c.window), std::string::npos) << c.what << ":\n" << rig.Profile();
    }
}

// Hour12 came later too: "1" on, anything else off, and written back as it was read.
TEST(LaterKeys, Hour12IsWrittenBackAsReadAndOnlyOnceThere) {
    struct Case {
        const char* what;
        std::string profile;
        const char* set;  // in memory before the save; null: as read
        const char* read;
        bool on;
        std::string window;  // what the saved [Window] section holds, or "" for no Hour12 key
    };
    const std::string tail = "WindowWakuAH=0\r\n";
    // "1.0" leaves this one off although the same text turns Topmost on, because here the text
    // itself is compared. An expected end in BackColor= shows that the existing line was kept in
    // its place, ahead of the keys the save adds.
    const Case cases[] = {
        {"never touched", "[Window]\r\nFore=1\r\n", nullptr, "0", false, ""},
        {"turned on", "[Window]\r\n", "1", "0", false, tail + "Hour12=1\r\n"},
        {"on", "[Window]\r\nHour12=1\r\n", nullptr, "1", true, "Hour12=1\r\nBackColor="},
        {"turned off while there", "[Window]\r\nHour12=1\r\n", "0", "1", true, "Hour12=0\r\nBackColor="},
        {"hand-edited", "[Window]\r\nHour12=on\r\n", nullptr, "on", false, "Hour12=on\r\nBackColor="},
        {"a number of another form", "[Window]\r\nHour12=1.0\r\n", nullptr, "1.0", false, "Hour12=1.0\r\nBackColor="},
        {"empty", "[Window]\r\nHour12=\r\n", nullptr, "0", false, "Hour12=\r\nBackColor="},
    };
    for (const Case& c : cases) {
        SettingsRig rig;
        rig.Profile() = c.profile;
        AppSettings s = rig.Load();
        EXPECT_EQ(s.TwelveHourClock, c.read) << c.what;
        // Checked before the change below, so "turned off while there" still expects the reading
        // to be on.
        EXPECT_EQ(ClockReadingsOf(s).hour12, c.on) << c.what;
        if (c.set) s.TwelveHourClock = c.set;
        ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved) << c.what;
        // Absence needs a branch of its own, since a search for an empty string succeeds in every
        // text.
        if (c.window.empty()) {
            EXPECT_EQ(rig.Profile().find("Hour12"), std::string::npos) << c.what << ":\n" << rig.Profile();
        } else {
            EXPECT_NE(rig.Profile().find(c.window), std::string::npos) << c.what << ":\n" << rig.Profile();
            // The first and the last match are the same one, so the save changed the existing line
            // and did not append a second.
            EXPECT_EQ(rig.Profile().find("Hour12"), rig.Profile().rfind("Hour12")) << c.what;  // once
        }
    }
}

}  // namespace
}  // namespace quillet
