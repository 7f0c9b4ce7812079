// The alarms and the chime in the profile, through the one load and save of
// the settings: sections [Alarm1], [Alarm2], ... and [Chime].
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Fakes.h"
#include "core/alarms/AlarmSchedule.h"
#include "core/alarms/AlarmSettings.h"
#include "tests/support/FixedWallClock.h"

namespace quillet {
namespace {

using test::FixedWallClock;
using test::SettingsRig;

// Milliseconds that Tokyo is ahead of UTC. The helpers below subtract it from a local moment to
// get the UTC instant.
constexpr std::int64_t kTokyo = 9 * 3'600'000LL;

// Friday 2026-12-25 in Tokyo, as local time and in UTC.
std::int64_t Dec25Local(int hour, int minute) { return FixedWallClock::At(2026, 12, 25, hour, minute, 0); }
// The text a Next key holds for a moment given in Tokyo time: a UTC instant in milliseconds. 07:00
// on the 25th is written as 22:00 UTC on the 24th.
std::string Dec25Utc(int hour, int minute) { return std::to_string(Dec25Local(hour, minute) - kTokyo); }
// The UTC and local members must describe the same moment, because their difference is all that
// tells the schedule which zone it is in.
TimerNow Dec25(int hour, int minute) { return {42, Dec25Local(hour, minute) - kTokyo, Dec25Local(hour, minute)}; }

// A profile that holds every other setting already, as a first run's save
// leaves it: a save adds nothing but what the alarms change.
const std::string& Base() {
    // Built at the first call and shared by the tests after that. The lambda returns a plain
    // string, so the bytes are copied out before its rig is destroyed.
    static const std::string bytes = [] {
        SettingsRig rig;
        AppSettings s = rig.Load();
        SaveSettings(s, rig.Context());
        return rig.Profile();
    }();
    return bytes;
}

// One run of the program as far as the alarms go: load, restore, what the user
// does, keep, and the closing sequence's two saves.
std::pair<SaveResult, SaveResult> RunProgram(SettingsRig& rig, const TimerNow& now,
                                             const std::function<void(AlarmClock&)>& use = {}) {
    // The same settings object goes through the load, the store and both saves, so the second save
    // shows whether the first left it in step with the profile.
    AppSettings s = rig.Load();
    AlarmClock alarms;
    alarms.Restore(KeptAlarmsFrom(s), now);
    // Calling an empty std::function throws, so a run without user actions has to skip this.
    if (use) use(alarms);
    // What the user did lives only in the clock until this call. Without it the saves would write
    // the list as it was loaded.
    StoreKeptAlarms(alarms.ForKeeping(), s);
    const SaveResult first = SaveSettings(s, rig.Context());
    return {first, SaveSettings(s, rig.Context())};
}

std::vector<std::string> Rows(const AlarmClock& alarms) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < alarms.Count(); ++i) {
        const Alarm& a = alarms.At(i);
        // An empty name still gets its separators, so such a row has two spaces before "on" or
        // "off", as in "06:00 1回  off".
        rows.push_back(AlarmTimeText(a) + " " + RepeatText(a.days) + " " + a.name + (a.on ? " on" : " off"));
    }
    return rows;
}

// Each section here has something a careless rewrite would spoil: a comment, spaces around an
// equals sign, quotes, unknown keys, a foreign section in between, a last line without a line end.
// The Next values are the instants the alarms would get anyway at 06:00 that Friday, and the two
// alarms that are off have no Next, so a correct run has nothing to change.
TEST(AlarmProfile, FiveAlarmsComeBackOutUnchangedWithTheirUnknownKeys) {
    SettingsRig rig;
    // Names are put in the profile's own encoding, since the file's bytes are compared, while the
    // rows further down are compared as UTF-8.
    const std::string wake = rig.codec.FromUtf8("起床");
    const std::string lunch = rig.codec.FromUtf8("昼休み");
    rig.Profile() = Base() + "[Alarm1]\r\nTime=07:00\r\nDays=1111111\r\nName=" + wake +
                    "\r\nColour=red\r\nOn=1\r\nSnooze=5\r\nSound=1\r\nSoundFile=\r\nNext=" + Dec25Utc(7, 0) +
                    "\r\n"
                    "[Alarm2]\r\n; mine\r\nTime=12:30\r\nDays=0111110\r\nName=" +
                    lunch +
                    "\r\nOn=1\r\nSnooze = 10\r\nSound=1\r\nSoundFile=C:\\Media\\lunch.wav\r\nNext=" + Dec25Utc(12, 30) +
                    "\r\nLater=yes\r\n\r\n"
                    "[Alarm3]\r\nTime=09:00\r\nDays=1000001\r\nName='run'\r\nOn=0\r\nSnooze=5\r\nSound=1\r\n"
                    "SoundFile=\r\n"
                    "[Mine]\r\nA=1\r\n"
                    "[Alarm4]\r\nTime=21:15\r\nDays=0101010\r\nName=\"  spaced  \"\r\nOn=1\r\nSnooze=60\r\n"
                    "Sound=0\r\nSoundFile=\r\nNext=" +
                    Dec25Utc(21, 15) +
                    "\r\n"
                    "[Alarm5]\r\nX=1\r\nTime=06:00\r\nDays=0000000\r\nName=\r\nOn=0\r\nSnooze=1\r\nSound=1\r\n"
                    "SoundFile=\r\nY=2";
    // A copy, taken before the run, because the rig's profile is what the saves write to.
    const std::string before = rig.Profile();

    AlarmClock shown;
    // The clock is local to RunProgram, so the lambda copies it out for the checks that follow.
    const auto [first, second] = RunProgram(rig, Dec25(6, 0), [&](AlarmClock& alarms) { shown = alarms; });
    // Quotes are taken off the names, but the spaces inside them count: "  spaced  " keeps two on
    // each side, next to the row's own separators.
    EXPECT_EQ(Rows(shown), (std::vector<std::string>{"07:00 毎日 起床 on", "12:30 平日 昼休み on", "09:00 週末 run off",
                                                     "21:15 月水金   spaced   on", "06:00 1回  off"}));
    EXPECT_EQ(shown.At(1).soundFile, "C:\\Media\\lunch.wav");
    EXPECT_EQ(shown.At(1).snoozeMinutes, 10);
    EXPECT_FALSE(shown.At(3).sound);
    EXPECT_EQ(first, SaveResult::Unchanged);
    EXPECT_EQ(second, SaveResult::Unchanged);
    EXPECT_EQ(rig.Profile(), before);
}

TEST(AlarmProfile, ADeletedAlarmsSectionGoesAndTheLaterOnesMoveUpWithTheirUnknownKeys) {
    SettingsRig rig;
    // The alarms are off, so no Next key is expected and the texts below need no instants. The
    // name carries the original number, which shows where a section came from once it is
    // renumbered.
    const auto section = [](int n, const char* time, const char* extra) {
        return "[Alarm" + std::to_string(n) + "]\r\nTime=" + time + "\r\nDays=1111111\r\nName=n" + std::to_string(n) +
               "\r\nOn=0\r\nSnooze=5\r\nSound=1\r\nSoundFile=\r\n" + extra;
    };
    rig.Profile() = Base() + section(1, "01:00", "K1=a\r\n") + "[Mine]\r\nA=1\r\n" + section(2, "02:00", "K2=b\r\n") +
                    section(3, "03:00", "; third\r\nK3=c\r\n") + section(4, "04:00", "K4=d");

    // Rows count from 0, so this deletes [Alarm2]. K2 has to go with it, while K3 and K4 follow
    // their alarms to the new numbers.
    const auto [first, second] = RunProgram(rig, Dec25(6, 0), [](AlarmClock& alarms) { alarms.Remove(1); });
    EXPECT_EQ(first, SaveResult::Saved);
    EXPECT_EQ(second, SaveResult::Unchanged) << "the second save finds the list where the first put it";
    // [Mine] keeps its place between the alarms, and the last line, K4=d, which had no line end,
    // gains one.
    EXPECT_EQ(rig.Profile(), Base() +
                                 "[Alarm1]\r\nTime=01:00\r\nDays=1111111\r\nName=n1\r\nOn=0\r\nSnooze=5\r\nSound=1\r\n"
                                 "SoundFile=\r\nK1=a\r\n"
                                 "[Mine]\r\nA=1\r\n"
                                 "[Alarm2]\r\nTime=03:00\r\nDays=1111111\r\nName=n3\r\nOn=0\r\nSnooze=5\r\nSound=1\r\n"
                                 "SoundFile=\r\n; third\r\nK3=c\r\n"
                                 "[Alarm3]\r\nTime=04:00\r\nDays=1111111\r\nName=n4\r\nOn=0\r\nSnooze=5\r\nSound=1\r\n"
                                 "SoundFile=\r\nK4=d\r\n");

    // A new alarm is the list's last section; on, it keeps its due instant.
    RunProgram(rig, Dec25(6, 0), [](AlarmClock& alarms) {
        // Only the name is set. The rest are the defaults the expected text spells out: 07:00, no
        // repeat, on, snooze 5. Added at 06:00, it is due at 07:00 the same day.
        Alarm a;
        a.name = "new";
        alarms.Add(a, Dec25(6, 0));
    });
    EXPECT_NE(rig.Profile().find("K4=d\r\n[Alarm4]\r\nTime=07:00\r\nDays=0000000\r\nName=new\r\nOn=1\r\nSnooze=5\r\n"
                                 "Sound=1\r\nSoundFile=\r\nNext=" +
                                 Dec25Utc(7, 0) + "\r\n"),
              std::string::npos)
        << rig.Profile();

    // Every alarm deleted: no alarm section is left, the rest stays.
    RunProgram(rig, Dec25(6, 0), [](AlarmClock& alarms) {
        while (alarms.Count() > 0) alarms.Remove(0);
    });
    // Removing row 0 until the count is zero also takes the alarm added above. The foreign section
    // is not the list's to delete.
    EXPECT_EQ(rig.Profile(), Base() + "[Mine]\r\nA=1\r\n");
}

// Each case is checked twice: first as it is read, then after a neighbour is deleted and the list
// saved, when the odd section has to move to another number without being lost.
TEST(AlarmProfile, AHandEditedSectionReadsAsTheNearestSoundAlarmOrIsLeftOff) {
    struct Case {
        const char* lines;
        std::optional<const char*> row;  // time, repeat, name, on; nothing: left off the list
        // These two defaults are what a section without Snooze and Sound keys reads as, so a case
        // names them only where it tests them.
        int snooze = 5;
        bool sound = true;
    };
    // Numbers are rounded and then held to their range: 7.6 gives hour 8, and 25:70 gives 23:59.
    // Without two usable numbers in Time the section is left off. Days counts only the character 1
    // as set, takes missing places as unset and ignores places past the seventh. An empty On keeps
    // the default, on, while the word yes reads as off. Of two Time keys the first counts.
    const Case cases[] = {
        {"Time=7:5\r\n", "07:05 1回  on"},
        {"Time=25:70\r\n", "23:59 1回  on"},
        {"Time= 06 : 30 \r\n", "06:30 1回  on"},
        {"Time=7.6:0\r\n", "08:00 1回  on"},
        {"Time=-3:-3\r\n", "00:00 1回  on"},
        {"Time=0700\r\n", std::nullopt},
        {"Time=\r\nName=x\r\n", std::nullopt},
        {"Name=no time\r\n", std::nullopt},
        {"Time=nan:5\r\n", std::nullopt},
        {"Time=7:\r\n", std::nullopt},
        {"", std::nullopt},
        {"Time=07:00\r\nDays=1\r\n", "07:00 日  on"},
        {"Time=07:00\r\nDays=11111111111\r\n", "07:00 毎日  on"},
        {"Time=07:00\r\nDays=abcdefg\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nDays=0100000x\r\n", "07:00 月  on"},
        {"Time=07:00\r\nOn=yes\r\n", "07:00 1回  off"},
        {"Time=07:00\r\nOn=\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nOn=1.0\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nSnooze=0\r\n", "07:00 1回  on", 1},
        {"Time=07:00\r\nSnooze=99\r\n", "07:00 1回  on", 60},
        {"Time=07:00\r\nSnooze=abc\r\n", "07:00 1回  on", 5},
        {"Time=07:00\r\nSnooze=2.4\r\n", "07:00 1回  on", 2},
        {"Time=07:00\r\nSound=x\r\n", "07:00 1回  on", 5, true},
        {"Time=07:00\r\nSound=0\r\n", "07:00 1回  on", 5, false},
        {"Time=07:00\r\nNext=abc\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nNext=-5\r\nNext=6\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nNext=1e300\r\n", "07:00 1回  on"},
        {"Time=07:00\r\nTime=08:00\r\n", "07:00 1回  on"},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that no case starts from what an earlier one saved.
        SettingsRig rig;
        // The odd section between two sound ones.
        rig.Profile() = Base() + "[Alarm1]\r\nTime=05:00\r\n[Alarm2]\r\n" + c.lines + "[Alarm3]\r\nTime=05:30\r\n";
        // Kept beyond the restore, because the store and save further down work on these same
        // settings.
        AppSettings s = rig.Load();
        AlarmClock alarms;
        alarms.Restore(KeptAlarmsFrom(s), Dec25(4, 0));
        const std::vector<std::string> rows = Rows(alarms);
        if (!c.row) {
            // Both neighbours must still be there: a section that cannot be read does not end the
            // list, whereas a missing number does.
            EXPECT_EQ(rows, (std::vector<std::string>{"05:00 1回  on", "05:30 1回  on"})) << c.lines;
        } else {
            EXPECT_EQ(rows, (std::vector<std::string>{"05:00 1回  on", *c.row, "05:30 1回  on"})) << c.lines;
            EXPECT_EQ(alarms.At(1).snoozeMinutes, c.snooze) << c.lines;
            EXPECT_EQ(alarms.At(1).sound, c.sound) << c.lines;
            // Taken from NextDueUtc itself, so this checks that an unusable Next is replaced by a
            // freshly worked out instant, not the calendar arithmetic. With Next=abc at 04:00, the
            // alarm is due at 07:00 that day. An alarm that is off has no instant.
            const std::optional<std::int64_t> due =
                alarms.At(1).on ? std::optional(NextDueUtc(alarms.At(1), Dec25(4, 0))) : std::nullopt;
            EXPECT_EQ(alarms.NextDueUtcMs(1), due) << c.lines;
        }

        // Saved, no section is lost: one left off keeps every byte and its place.
        alarms.Remove(0);
        // With the 05:00 alarm deleted, the odd section becomes [Alarm1], the 05:30 one becomes
        // [Alarm2], and number 3 falls free.
        StoreKeptAlarms(alarms.ForKeeping(), s);
        ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved) << c.lines;
        // Searching backwards from position 0 can match only at the start. It is an assertion
        // because the cut on the next line relies on this prefix.
        ASSERT_EQ(rig.Profile().rfind(Base(), 0), 0u) << c.lines;
        const std::string out = rig.Profile().substr(Base().size());
        EXPECT_EQ(out.rfind("[Alarm1]\r\n", 0), 0u) << out;
        EXPECT_NE(out.find("[Alarm2]\r\nTime=05:30\r\n"), std::string::npos) << out;
        EXPECT_EQ(out.find("[Alarm3]"), std::string::npos) << out;
        if (!c.row) {
            // Byte for byte, with the next heading directly behind. For the case without lines,
            // the two headings stand one after the other.
            EXPECT_EQ(out.rfind(std::string("[Alarm1]\r\n") + c.lines + "[Alarm2]", 0), 0u) << out;
        }
        // Kept entries include sections that could not be read as alarms, so there are two whether
        // or not the odd one made the list.
        EXPECT_EQ(KeptAlarmsFrom(rig.Load()).size(), 2u) << out;
    }
}

// Both ends are included. The alarms are off and so need no Next, and each name holds the number
// the section was made with.
std::string Sections(int from, int to) {
    std::string out;
    for (int n = from; n <= to; ++n) {
        out += "[Alarm" + std::to_string(n) + "]\r\nTime=07:00\r\nDays=0000000\r\nName=a" + std::to_string(n) +
               "\r\nOn=0\r\nSnooze=5\r\nSound=1\r\nSoundFile=\r\n";
    }
    return out;
}

TEST(AlarmProfile, ReadsInOrderUpToTheFirstMissingNumberAndAtMostFifty) {
    SettingsRig rig;
    rig.Profile() = Base() + Sections(1, 52);
    const auto [first, second] = RunProgram(rig, Dec25(6, 0), [](AlarmClock& alarms) {
        // Sections 51 and 52 exist but are past the limit. Row 49 is the fiftieth alarm, and a
        // full list refuses another.
        EXPECT_EQ(alarms.Count(), 50u);
        EXPECT_EQ(alarms.At(49).name, "a50");
        EXPECT_FALSE(alarms.CanAdd());
        alarms.Remove(0);
    });
    EXPECT_EQ(first, SaveResult::Saved);
    EXPECT_EQ(second, SaveResult::Unchanged);
    // The list moved up; the sections it never read stay as they were.
    std::string want;
    // [Alarm1] now holds a2 and [Alarm49] holds a50. Number 50 is left free, with 51 and 52
    // untouched behind it.
    for (int n = 1; n <= 49; ++n) {
        want += "[Alarm" + std::to_string(n) + "]\r\nTime=07:00\r\nDays=0000000\r\nName=a" + std::to_string(n + 1) +
                "\r\nOn=0\r\nSnooze=5\r\nSound=1\r\nSoundFile=\r\n";
    }
    EXPECT_EQ(rig.Profile(), Base() + want + Sections(51, 52));

    SettingsRig gap;
    // Reading stops at the missing number 3, so [Alarm4] is not part of the list.
    gap.Profile() = Sections(1, 2) + Sections(4, 4);
    EXPECT_EQ(KeptAlarmsFrom(gap.Load()).size(), 2u);
}

// Only [Alarm1] is read here, and the two added alarms need numbers 2 and 3. The stray [Alarm3]
// therefore has to give way, while [Alarm6] is in nobody's way and stays.
TEST(AlarmProfile, ASectionPastAMissingNumberIsNeverWrittenOver) {
    SettingsRig rig;
    rig.Profile() = Base() + Sections(1, 1) + "[Alarm3]\r\nTime=03:00\r\nStray=1\r\n" + "[Alarm6]\r\nTime=06:00\r\n";
    RunProgram(rig, Dec25(6, 0), [](AlarmClock& alarms) {
        // A failed assertion leaves only this lambda. RunProgram would still go on to store and
        // save.
        ASSERT_EQ(alarms.Count(), 1u);
        Alarm a;
        a.on = false;
        alarms.Add(a, Dec25(6, 0));
        alarms.Add(a, Dec25(6, 0));
    });
    const std::string& out = rig.Profile();
    // The stray moves to 5 and not to 4. Directly behind the new [Alarm3] it would be read as a
    // fourth alarm at the next load, and the count of three below would fail.
    EXPECT_NE(out.find("[Alarm5]\r\nTime=03:00\r\nStray=1\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[Alarm6]\r\nTime=06:00\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Alarm4]"), std::string::npos) << "the number between stays free:\n" << out;
    EXPECT_EQ(KeptAlarmsFrom(rig.Load()).size(), 3u) << out;
    // New alarms, off, are the last sections, with every key but the due instant.
    const std::string added = "Name=\r\nOn=0\r\nSnooze=5\r\nSound=1\r\nSoundFile=\r\n";
    // New sections go to the end of the file, behind [Alarm6], so the order in the file need not
    // follow the numbers.
    const std::string tail =
        "[Alarm2]\r\nTime=07:00\r\nDays=0000000\r\n" + added + "[Alarm3]\r\nTime=07:00\r\nDays=0000000\r\n" + added;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
}

TEST(AlarmProfile, TheDueInstantIsKeptWhileTheAlarmIsOn) {
    Alarm on;
    Alarm off;
    off.on = false;
    AppSettings s;
    // Works on the settings alone, without a profile. The alarm that is off loses its 456, and an
    // alarm that is on without an instant gets empty text, not a zero.
    StoreKeptAlarms({{on, 123, {}}, {off, 456, {}}, {on, std::nullopt, {}}}, s);
    ASSERT_EQ(s.Alarms.size(), 3u);
    EXPECT_EQ(s.Alarms[0].Next, "123");
    EXPECT_EQ(s.Alarms[1].Next, "");
    EXPECT_EQ(s.Alarms[2].Next, "");
}

TEST(AlarmProfile, AUserWhoNeverSetsAnAlarmOrTheChimeFindsNoNewKey) {
    SettingsRig rig;
    // Unlike Base, this profile lacks the other settings, so the save does write. That gives the
    // two searches at the end a freshly written file to look through.
    rig.Profile() = "[Window]\r\nFore=1\r\n";
    AppSettings s = rig.Load();
    EXPECT_TRUE(s.Alarms.empty());
    EXPECT_EQ(ChimeSetupFrom(s), ChimeSetup{});
    StoreKeptAlarms({}, s);
    // Storing the defaults just read must not count as a change, or the chime's section would
    // appear here.
    StoreChimeSetup(ChimeSetupFrom(s), s);
    ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    EXPECT_EQ(rig.Profile().find("Alarm"), std::string::npos) << rig.Profile();
    EXPECT_EQ(rig.Profile().find("Chime"), std::string::npos) << rig.Profile();
}

TEST(ChimeProfile, WrittenOnceChangedAndReadAsTheNearestSoundValues) {
    SettingsRig rig;
    rig.Profile() = "[Window]\r\nFore=1\r\n";
    AppSettings s = rig.Load();
    ChimeSetup chime;
    chime.on = true;
    chime.halfHours = true;
    // Minutes since midnight: 23 * 60 + 30 is 1410, written to the profile as 23:30.
    chime.quietFrom = 23 * 60 + 30;
    chime.soundFile = "C:\\Media\\ding.wav";
    StoreChimeSetup(chime, s);
    ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
    // Quiet and QuietTo were left at their defaults and are not in the expected text. Only what
    // was changed gets a key.
    EXPECT_NE(rig.Profile().find("[Chime]\r\nOn=1\r\nEvery=30\r\nQuietFrom=23:30\r\nSoundFile=C:\\Media\\ding.wav\r\n"),
              std::string::npos)
        << rig.Profile();
    EXPECT_EQ(ChimeSetupFrom(rig.Load()), chime);

    struct Case {
        const char* lines;
        ChimeSetup want;
    };
    // Starts from the defaults and applies one change, so each case states just what its lines
    // should alter.
    const auto with = [](auto change) {
        ChimeSetup c;
        change(c);
        return c;
    };
    // Times are held to range as an alarm's are: 25:00 becomes 23:00, and 6:5 is 6 * 60 + 5, or
    // 365 minutes. Text that is no time, or an empty value, leaves the default, and an Every of 15
    // does not turn on the half hours.
    const Case cases[] = {
        {"On=yes\r\nEvery=15\r\n", ChimeSetup{}},
        {"On=1\r\nEvery=30.0\r\n", with([](ChimeSetup& c) { c.on = c.halfHours = true; })},
        {"Quiet=0\r\n", with([](ChimeSetup& c) { c.quiet = false; })},
        {"Quiet=x\r\nQuietFrom=25:00\r\nQuietTo=abc\r\n", with([](ChimeSetup& c) { c.quietFrom = 23 * 60; })},
        {"QuietFrom=6:5\r\nQuietTo=\r\n", with([](ChimeSetup& c) { c.quietFrom = 6 * 60 + 5; })},
    };
    for (const Case& c : cases) {
        SettingsRig edited;
        edited.Profile() = std::string("[Chime]\r\n") + c.lines;
        EXPECT_EQ(ChimeSetupFrom(edited.Load()), c.want) << c.lines;
    }
}

}  // namespace
}  // namespace quillet
