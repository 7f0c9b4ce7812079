#include "core/alarms/AlarmClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Fakes.h"
#include "tests/support/FixedWallClock.h"

namespace quillet {
namespace {

using test::FixedWallClock;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kTokyo = 9 * kHour;

// December 2026 in Tokyo: the 25th is a Friday.
std::int64_t Dec(int day, int hour, int minute, int second = 0) {
    return FixedWallClock::At(2026, 12, day, hour, minute, second);
}

Alarm Named(const char* name, int hour, int minute, const char* sundayFirst = "1111111") {
    Alarm a;
    a.name = name;
    a.hour = hour;
    a.minute = minute;
    for (std::size_t d = 0; d < 7; ++d) a.days.set(d, sundayFirst[d] == '1');
    return a;
}
Alarm Once(const char* name, int hour, int minute) { return Named(name, hour, minute, "0000000"); }

// The alarms on a wall clock in Tokyo, woken only when they ask to be.
struct Rig {
    test::MovingClock clock;
    AlarmClock alarms;

    explicit Rig(std::int64_t local) {
        clock.offsetMs = kTokyo;
        clock.SetLocal(local);
    }
    TimerNow Now() const { return clock.Now(); }
    // As the program waits: for the wake-up asked for, no sooner and no later.
    bool WaitForWake() {
        const std::optional<std::int64_t> ms = alarms.UntilWake(Now());
        EXPECT_TRUE(ms) << "no wake-up asked for";
        clock.Pass(ms.value_or(0));
        return alarms.Wake(Now());
    }
    std::optional<std::int64_t> LocalDue(std::size_t row) const {
        const std::optional<std::int64_t> due = alarms.NextDueUtcMs(row);
        if (!due) return std::nullopt;
        return *due + clock.offsetMs;
    }
};

RingLine Ringing(const char* time, const char* name) { return {time, name, true, ""}; }
RingLine Missed(const char* time, const char* name, const char* note) { return {time, name, false, note}; }

TEST(AlarmClock, RingsAtItsMinuteAndStopEndsIt) {
    Rig rig(Dec(25, 6, 59, 30));
    ASSERT_TRUE(rig.alarms.Add(Named("起床", 7, 0), rig.Now()));
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 30 * kSecond);
    EXPECT_TRUE(rig.alarms.RingLines().empty());

    ASSERT_TRUE(rig.WaitForWake());
    EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, 0));
    EXPECT_EQ(rig.alarms.RingLines(), std::vector<RingLine>{Ringing("07:00", "起床")});
    EXPECT_TRUE(rig.alarms.Ringing());
    EXPECT_EQ(rig.alarms.RingSound(), "");  // the system's
    EXPECT_EQ(rig.alarms.BalloonText(), "07:00 起床");
    EXPECT_EQ(rig.alarms.SnoozeButtonText(), "スヌーズ (5分)(&Z)");
    EXPECT_FALSE(rig.alarms.Wake(rig.Now())) << "rings once for its minute";

    rig.clock.Pass(5 * kSecond);
    rig.alarms.Stop();
    EXPECT_TRUE(rig.alarms.RingLines().empty());
    EXPECT_FALSE(rig.alarms.Ringing());
    EXPECT_TRUE(rig.alarms.At(0).on) << "a daily alarm stays on";
    EXPECT_EQ(rig.LocalDue(0), Dec(26, 7, 0));
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), kDay - 5 * kSecond);
}

TEST(AlarmClock, AOnceAlarmTurnsItselfOffAfterItRang) {
    Rig rig(Dec(25, 6, 0));
    rig.alarms.Add(Once("会議", 7, 0), rig.Now());
    ASSERT_TRUE(rig.WaitForWake());
    EXPECT_TRUE(rig.alarms.At(0).on) << "on while it rings: it may be snoozed";
    EXPECT_EQ(rig.alarms.NextDueUtcMs(0), std::nullopt) << "no later day";
    rig.alarms.Stop();
    EXPECT_FALSE(rig.alarms.At(0).on);
    EXPECT_EQ(rig.alarms.NextDueUtcMs(0), std::nullopt);
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), std::nullopt) << "nothing to wake for";
}

TEST(AlarmClock, SnoozeRingsAgainAfterItsMinutes) {
    for (const int minutes : {1, 5, 60}) {
        for (const bool once : {true, false}) {
            SCOPED_TRACE(std::to_string(minutes) + (once ? " once" : " daily"));
            Rig rig(Dec(25, 6, 0));
            Alarm a = once ? Once("", 7, 0) : Named("", 7, 0);
            a.snoozeMinutes = minutes;
            rig.alarms.Add(a, rig.Now());
            ASSERT_TRUE(rig.WaitForWake());
            EXPECT_EQ(rig.alarms.SnoozeButtonText(), "スヌーズ (" + std::to_string(minutes) + "分)(&Z)");
            rig.clock.Pass(20 * kSecond);
            rig.alarms.Snooze(rig.Now());
            EXPECT_TRUE(rig.alarms.RingLines().empty());
            EXPECT_TRUE(rig.alarms.At(0).on);
            EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), minutes * kMinute);

            ASSERT_TRUE(rig.WaitForWake());
            EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, minutes, 20));
            EXPECT_EQ(rig.alarms.RingLines(), std::vector<RingLine>{Ringing("07:00", "")});
            rig.alarms.Stop();
            EXPECT_EQ(rig.alarms.At(0).on, !once);
            EXPECT_EQ(rig.LocalDue(0), once ? std::nullopt : std::optional<std::int64_t>(Dec(26, 7, 0)));
        }
    }
}

// A snooze is minutes, not a time of day: a set clock or a new zone leave it running.
TEST(AlarmClock, ASnoozeRunsOnAcrossAClockChange) {
    Rig rig(Dec(25, 6, 0));
    rig.alarms.Add(Named("", 7, 0), rig.Now());
    ASSERT_TRUE(rig.WaitForWake());
    rig.alarms.Snooze(rig.Now());
    rig.clock.Pass(2 * kMinute);
    rig.clock.offsetMs += kHour;
    EXPECT_FALSE(rig.alarms.ClockChanged(rig.Now()));
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 3 * kMinute);
    rig.clock.SetLocal(rig.clock.LocalMs() - 2 * kHour);
    EXPECT_FALSE(rig.alarms.ClockChanged(rig.Now()));
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 5 * kMinute) << "no longer than a whole snooze";
    ASSERT_TRUE(rig.WaitForWake());
    // Set forward past its end: shown as missed.
    rig.alarms.Snooze(rig.Now());
    rig.clock.SetLocal(rig.clock.LocalMs() + kHour);
    EXPECT_FALSE(rig.alarms.ClockChanged(rig.Now()));
    ASSERT_EQ(rig.alarms.RingLines().size(), 1u);
    EXPECT_FALSE(rig.alarms.RingLines()[0].ringing);
}

TEST(AlarmClock, UnansweredItStopsBySelfCountingAsSnoozedOnce) {
    for (const bool once : {true, false}) {
        SCOPED_TRACE(once ? "once" : "daily");
        Rig rig(Dec(25, 6, 0));
        rig.alarms.Add(once ? Once("薬", 7, 0) : Named("薬", 7, 0), rig.Now());
        ASSERT_TRUE(rig.WaitForWake());
        EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 60 * kSecond) << "the ringing's end is a wake-up";

        EXPECT_FALSE(rig.WaitForWake()) << "nothing began";
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, 1));
        EXPECT_TRUE(rig.alarms.RingLines().empty());
        EXPECT_FALSE(rig.alarms.Ringing());
        EXPECT_TRUE(rig.alarms.At(0).on);
        EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 5 * kMinute) << "snoozed";

        ASSERT_TRUE(rig.WaitForWake());
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, 6));
        // Unanswered again: it stops for good.
        EXPECT_FALSE(rig.WaitForWake());
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, 7));
        EXPECT_TRUE(rig.alarms.RingLines().empty());
        EXPECT_EQ(rig.alarms.At(0).on, !once);
        if (once) {
            EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), std::nullopt);
            continue;
        }
        EXPECT_EQ(rig.LocalDue(0), Dec(26, 7, 0));
        // The next day starts afresh: unanswered, it snoozes itself again.
        ASSERT_TRUE(rig.WaitForWake());
        EXPECT_EQ(rig.clock.LocalMs(), Dec(26, 7, 0));
        EXPECT_FALSE(rig.WaitForWake());
        EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 5 * kMinute);
    }
}

TEST(AlarmClock, TwoDueAtOnceRingTogetherListed) {
    Rig rig(Dec(25, 6, 30));
    Alarm quiet = Named("A", 7, 0);
    quiet.sound = false;
    Alarm loud = Named("B", 7, 0, "0111110");
    loud.soundFile = "C:\\chime.wav";
    loud.snoozeMinutes = 10;
    Alarm off = Named("C", 7, 0);
    off.on = false;
    rig.alarms.Add(quiet, rig.Now());
    rig.alarms.Add(off, rig.Now());
    rig.alarms.Add(loud, rig.Now());
    rig.alarms.Add(Named("D", 7, 1), rig.Now());

    ASSERT_TRUE(rig.WaitForWake());
    EXPECT_EQ(rig.alarms.RingLines(), (std::vector<RingLine>{Ringing("07:00", "A"), Ringing("07:00", "B")}));
    EXPECT_EQ(rig.alarms.RingSound(), "C:\\chime.wav") << "the first one with its sound on";
    EXPECT_EQ(rig.alarms.BalloonText(), "07:00 A\r\n07:00 B");
    EXPECT_EQ(rig.alarms.SnoozeButtonText(), "スヌーズ(&Z)") << "their minutes differ";

    rig.clock.Pass(10 * kSecond);
    rig.alarms.Stop();
    EXPECT_TRUE(rig.alarms.RingLines().empty());
    EXPECT_EQ(rig.LocalDue(0), Dec(26, 7, 0));
    EXPECT_EQ(rig.LocalDue(2), Dec(28, 7, 0)) << "weekdays: Monday";
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), 50 * kSecond) << "D next";

    // With no sound on among those that ring, none plays.
    rig.alarms.Replace(
        3,
        [] {
            Alarm d = Named("D", 7, 1);
            d.sound = false;
            return d;
        }(),
        rig.Now());
    ASSERT_TRUE(rig.WaitForWake());
    EXPECT_EQ(rig.alarms.RingLines(), std::vector<RingLine>{Ringing("07:01", "D")});
    EXPECT_EQ(rig.alarms.RingSound(), std::nullopt);
}

std::vector<KeptAlarm> Kept(std::initializer_list<std::pair<Alarm, std::optional<std::int64_t>>> alarms) {
    std::vector<KeptAlarm> kept;
    for (const auto& [alarm, nextUtc] : alarms) kept.push_back({alarm, nextUtc, {}});
    return kept;
}

TEST(AlarmClock, OnesDueWhileClosedAreShownQuietlyAndDueNextFromNow) {
    Rig rig(Dec(25, 7, 0));
    const auto utc = [](std::int64_t local) { return local - kTokyo; };
    rig.alarms.Restore(Kept({
                           {Named("毎日", 6, 58), utc(Dec(25, 6, 58))},
                           {Once("一度", 6, 30), utc(Dec(25, 6, 30))},
                           {Named("平日", 8, 0, "0111110"), utc(Dec(25, 8, 0))},
                           {Named("先週", 9, 0), utc(Dec(18, 9, 0))},  // closed for a week: shown once
                       }),
                       rig.Now());
    EXPECT_EQ(rig.alarms.RingLines(), (std::vector<RingLine>{
                                          Missed("06:58", "毎日", "12/25 06:58 に時間になりました（終了中）"),
                                          Missed("06:30", "一度", "12/25 06:30 に時間になりました（終了中）"),
                                          Missed("09:00", "先週", "12/18 09:00 に時間になりました（終了中）"),
                                      }));
    EXPECT_FALSE(rig.alarms.Ringing()) << "no sound";
    EXPECT_EQ(rig.alarms.RingSound(), std::nullopt);
    EXPECT_EQ(rig.alarms.BalloonText(), "");
    EXPECT_EQ(rig.LocalDue(0), Dec(26, 6, 58)) << "at its time tomorrow";
    EXPECT_FALSE(rig.alarms.At(1).on) << "a once alarm has had its turn";
    EXPECT_EQ(rig.LocalDue(2), Dec(25, 8, 0));
    EXPECT_EQ(rig.LocalDue(3), Dec(25, 9, 0));
    EXPECT_EQ(rig.alarms.UntilWake(rig.Now()), kHour);
    EXPECT_FALSE(rig.alarms.Wake(rig.Now()));

    rig.alarms.Stop();
    EXPECT_TRUE(rig.alarms.RingLines().empty());
    ASSERT_TRUE(rig.WaitForWake());
    EXPECT_EQ(rig.alarms.RingLines(), std::vector<RingLine>{Ringing("08:00", "平日")});

    // A missed once alarm, snoozed, rings once more.
    Rig again(Dec(25, 7, 0));
    again.alarms.Restore(Kept({{Once("一度", 6, 30), utc(Dec(25, 6, 30))}}), again.Now());
    again.alarms.Snooze(again.Now());
    EXPECT_TRUE(again.alarms.At(0).on);
    ASSERT_TRUE(again.WaitForWake());
    EXPECT_EQ(again.clock.LocalMs(), Dec(25, 7, 5));
    EXPECT_EQ(again.alarms.RingLines(), std::vector<RingLine>{Ringing("06:30", "一度")});
}

// Restarted before it was due: a time of day is reckoned on the clock as it is
// now; a snooze keeps its instant.
TEST(AlarmClock, RestoredBeforeItsTimeItIsDueByTheClockAsItIsNow) {
    struct Case {
        const char* what;
        std::int64_t keptNextLocal;  // in the zone the program was closed in
        std::int64_t offset;         // the zone it starts in
        std::int64_t dueLocal;       // in that zone
    };
    const Case cases[] = {
        {"as kept", Dec(25, 7, 0), kTokyo, Dec(25, 7, 0)},
        {"a snooze", Dec(25, 6, 43, 17), kTokyo, Dec(25, 6, 43, 17)},
        {"summer time ended while closed", Dec(25, 7, 0), kTokyo - kHour, Dec(25, 7, 0)},
        {"summer time began while closed", Dec(25, 7, 0), kTokyo + kHour, Dec(25, 7, 0)},
        {"a hand-edited instant far off", Dec(31, 3, 3, 3), kTokyo, Dec(25, 7, 0)},
        {"a hand-edited instant beyond its day", Dec(27, 7, 0), kTokyo, Dec(25, 7, 0)},
    };
    for (const Case& c : cases) {
        test::MovingClock clock;
        clock.offsetMs = c.offset;
        clock.SetLocal(Dec(25, 6, 40));
        AlarmClock alarms;
        alarms.Restore(Kept({{Named("", 7, 0), c.keptNextLocal - kTokyo}}), clock.Now());
        EXPECT_TRUE(alarms.RingLines().empty()) << c.what;
        EXPECT_EQ(alarms.NextDueUtcMs(0), c.dueLocal - c.offset) << c.what;
    }
}

// Starting at 06:30 on Friday with a daily alarm at 07:00.
TEST(AlarmClock, AfterSleepOrAClockChangeWhatFellDueIsShownWithoutSound) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> happen;
        bool noticed;  // WM_TIMECHANGE, a new zone, back from sleep
        std::vector<RingLine> lines;
        std::int64_t dueLocal;  // next, in the zone the clock is in now
    };
    const Case cases[] = {
        {"slept through it",
         [](Rig& r) { r.clock.utcMs += 3 * kHour; },
         true,
         {Missed("07:00", "x", "12/25 07:00 に時間になりました")},
         Dec(26, 7, 0)},
        {"set forward past it",
         [](Rig& r) { r.clock.SetLocal(Dec(25, 9, 0)); },
         true,
         {Missed("07:00", "x", "12/25 07:00 に時間になりました")},
         Dec(26, 7, 0)},
        {"set forward to just before it",
         [](Rig& r) { r.clock.SetLocal(Dec(25, 6, 59, 59)); },
         true,
         {},
         Dec(25, 7, 0)},
        {"set back two hours", [](Rig& r) { r.clock.SetLocal(Dec(25, 4, 30)); }, true, {}, Dec(25, 7, 0)},
        {"set back a day", [](Rig& r) { r.clock.SetLocal(Dec(24, 6, 30)); }, true, {}, Dec(24, 7, 0)},
        {"set forward a week",
         [](Rig& r) { r.clock.SetLocal(Dec(31, 6, 0)); },
         true,
         {Missed("07:00", "x", "12/25 07:00 に時間になりました")},
         Dec(31, 7, 0)},
        // Its time of day has passed in the new zone but had not come in the old: it is due tomorrow.
        {"a zone an hour east", [](Rig& r) { r.clock.offsetMs += kHour; }, true, {}, Dec(26, 7, 0)},
        {"a zone an hour west", [](Rig& r) { r.clock.offsetMs -= kHour; }, true, {}, Dec(25, 7, 0)},
        {"a wake-up late within its minute",
         [](Rig& r) { r.clock.Pass(30 * kMinute + 59 * kSecond); },
         false,
         {Ringing("07:00", "x")},
         Dec(26, 7, 0)},
        {"a wake-up a minute late",
         [](Rig& r) { r.clock.Pass(31 * kMinute); },
         false,
         {Missed("07:00", "x", "12/25 07:00 に時間になりました")},
         Dec(26, 7, 0)},
    };
    for (const Case& c : cases) {
        Rig rig(Dec(25, 6, 30));
        rig.alarms.Add(Named("x", 7, 0), rig.Now());
        c.happen(rig);
        const bool began = c.noticed ? rig.alarms.ClockChanged(rig.Now()) : rig.alarms.Wake(rig.Now());
        EXPECT_EQ(rig.alarms.RingLines(), c.lines) << c.what;
        EXPECT_EQ(began, rig.alarms.Ringing()) << c.what;
        EXPECT_EQ(rig.LocalDue(0), c.dueLocal) << c.what;
        const std::int64_t until = c.dueLocal - rig.clock.LocalMs();
        EXPECT_EQ(rig.alarms.UntilWake(rig.Now()),
                  c.lines.empty() || !c.lines[0].ringing ? until : static_cast<std::int64_t>(kRingMs))
            << c.what;
    }
}

// Summer time that begins or ends without a word to the program: the alarm
// still rings when the local clock reads its time, or is shown as missed.
TEST(AlarmClock, AZoneThatMovesUnnoticedIsFollowedAtTheWakeUp) {
    {
        // The clock goes back an hour in the night: 07:00 comes an hour later.
        Rig rig(Dec(24, 22, 0));
        rig.alarms.Add(Named("x", 7, 0), rig.Now());
        rig.clock.Pass(4 * kHour);
        rig.clock.offsetMs -= kHour;
        EXPECT_FALSE(rig.WaitForWake()) << "06:00 by the clock now";
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 6, 0));
        ASSERT_TRUE(rig.WaitForWake());
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 7, 0));
    }
    {
        // The clock goes forward an hour: 07:00 came an hour before the wake-up.
        Rig rig(Dec(24, 22, 0));
        rig.alarms.Add(Named("x", 7, 0), rig.Now());
        rig.clock.Pass(4 * kHour);
        rig.clock.offsetMs += kHour;
        EXPECT_FALSE(rig.WaitForWake());
        EXPECT_EQ(rig.clock.LocalMs(), Dec(25, 8, 0));
        EXPECT_EQ(rig.alarms.RingLines(),
                  std::vector<RingLine>{Missed("07:00", "x", "12/25 07:00 に時間になりました")});
        EXPECT_EQ(rig.LocalDue(0), Dec(26, 7, 0));
    }
}

TEST(AlarmClock, EditingAnAlarmEndsItsRingingAndReckonsItAgain) {
    Rig rig(Dec(25, 6, 0));
    rig.alarms.Add(Named("a", 7, 0), rig.Now());
    rig.alarms.Add(Named("b", 7, 0), rig.Now());
    rig.alarms.Add(Named("c", 7, 0), rig.Now());
    ASSERT_TRUE(rig.WaitForWake());
    ASSERT_EQ(rig.alarms.RingLines().size(), 3u);

    rig.alarms.Remove(0);
    rig.alarms.SetOn(0, false, rig.Now());  // "b"
    EXPECT_EQ(rig.alarms.NextDueUtcMs(0), std::nullopt);
    rig.alarms.Replace(1, Named("c2", 7, 30), rig.Now());
    EXPECT_TRUE(rig.alarms.RingLines().empty());
    EXPECT_EQ(rig.alarms.Count(), 2u);
    EXPECT_EQ(rig.alarms.At(1).name, "c2");
    EXPECT_EQ(rig.LocalDue(1), Dec(25, 7, 30));
    rig.alarms.SetOn(0, true, rig.Now());
    EXPECT_EQ(rig.LocalDue(0), Dec(26, 7, 0)) << "its minute has passed today";

    // Rows out of range change nothing.
    rig.alarms.Remove(9);
    rig.alarms.Replace(9, Named("z", 1, 0), rig.Now());
    rig.alarms.SetOn(9, false, rig.Now());
    EXPECT_EQ(rig.alarms.Count(), 2u);
    EXPECT_EQ(rig.alarms.At(9), Alarm{});
    EXPECT_EQ(rig.alarms.NextDueUtcMs(9), std::nullopt);

    // The editor's numbers come into range.
    Alarm odd = Named("odd", 40, 99);
    odd.snoozeMinutes = 500;
    rig.alarms.Replace(0, odd, rig.Now());
    EXPECT_EQ(rig.alarms.At(0).hour, 23);
    EXPECT_EQ(rig.alarms.At(0).minute, 59);
    EXPECT_EQ(rig.alarms.At(0).snoozeMinutes, 60);
}

TEST(AlarmClock, KeepsWhatItRestoredAndAtMostFiftySections) {
    Rig rig(Dec(25, 6, 0));
    std::vector<KeptAlarm> kept = Kept({{Named("a", 7, 0), std::nullopt}, {Once("b", 6, 30), std::nullopt}});
    KeptAlarm leftOff;
    leftOff.section.Time = "later";
    leftOff.section.lines = "Time=later\r\nMine=1\r\n";
    kept.insert(kept.begin() + 1, leftOff);
    kept[0].section.lines = "Time=07:00\r\nMine=2\r\n";
    rig.alarms.Restore(kept, rig.Now());
    EXPECT_EQ(rig.alarms.Count(), 2u) << "the section without a time is not listed";
    EXPECT_EQ(rig.alarms.At(1).name, "b");

    // b rings and the program closes: it counts as stopped.
    ASSERT_TRUE(rig.WaitForWake());
    const std::vector<KeptAlarm> back = rig.alarms.ForKeeping();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].alarm, Named("a", 7, 0));
    EXPECT_EQ(back[0].nextUtcMs, Dec(25, 7, 0) - kTokyo);
    EXPECT_EQ(back[0].section.lines, "Time=07:00\r\nMine=2\r\n");
    EXPECT_FALSE(back[1].alarm);
    EXPECT_EQ(back[1].section.lines, "Time=later\r\nMine=1\r\n");
    ASSERT_TRUE(back[2].alarm);
    EXPECT_FALSE(back[2].alarm->on);
    EXPECT_EQ(back[2].nextUtcMs, std::nullopt);

    // Snoozed at exit: its instant is kept.
    rig.alarms.Snooze(rig.Now());
    EXPECT_EQ(rig.alarms.ForKeeping()[2].nextUtcMs, rig.clock.utcMs + 5 * kMinute);

    // Fifty sections in all, the one that reads as no alarm among them.
    for (int i = 0; i < 47; ++i) ASSERT_TRUE(rig.alarms.Add(Named("n", 8, 0), rig.Now())) << i;
    EXPECT_FALSE(rig.alarms.CanAdd());
    EXPECT_FALSE(rig.alarms.Add(Named("n", 8, 0), rig.Now()));
    EXPECT_EQ(rig.alarms.Count(), 49u);
    rig.alarms.Remove(0);
    EXPECT_TRUE(rig.alarms.CanAdd());
}

}  // namespace
}  // namespace quillet
