/*
 * Drives a CountdownTimer through its phases with made-up moments, so no test waits for real time.
 * At builds a moment from a monotonic tick and a wall clock; StartOrPause, Fire, EndRinging,
 * Looked and Reset move the timer on, while the texts, the caption and the time left are read from
 * it for a given moment. A countdown is measured by the tick and an alarm by the wall clock, which
 * is why both are passed. Further tests cover keeping a timer over a restart, and reading
 * hand-edited settings.
 */
#include "core/timer/CountdownTimer.h"

#include <gtest/gtest.h>

#include "core/timer/TimerSettings.h"
#include "core/timer/TimerText.h"
#include "tests/support/SettingsBuilder.h"

namespace quillet {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// 2026-12-25 00:00:00 UTC; the local clock is nine hours ahead.
constexpr std::int64_t kChristmasUtc = 1'798'156'800'000;
constexpr std::int64_t kTokyo = 9 * kHour;

// One moment: the monotonic tick and the wall clock, `offset` ahead in local time.
TimerNow At(std::uint64_t tick, std::int64_t utc = kChristmasUtc, std::int64_t offset = kTokyo) {
    // Local time is UTC plus the offset, so a test can move the system time (both change) or the
    // time zone (local time alone changes) separately.
    return {tick, utc, utc + offset};
}

// Sets the duration and nothing else; the timer stays Idle until StartOrPause is called.
CountdownTimer Countdown(int seconds) {
    CountdownTimer t;
    t.setup.seconds = seconds;
    return t;
}

// An alarm at hh:mm local time.
CountdownTimer Alarm(int hour, int minute) {
    CountdownTimer t;
    t.setup.atTime = true;
    t.setup.hour = hour;
    t.setup.minute = minute;
    return t;
}

struct Shown {
    TimerPhase phase;
    std::int64_t remaining;
    const char* caption;
    const char* button;
};

// Phase, time left, caption and button text are checked together because they must agree at any
// one moment. The step text names the failing stage, as one test calls this several times.
void ExpectShown(const CountdownTimer& t, const TimerNow& now, const Shown& want, const char* step) {
    EXPECT_EQ(t.Phase(), want.phase) << step;
    EXPECT_EQ(t.RemainingMs(now), want.remaining) << step;
    EXPECT_EQ(TimerCaption(t, now), want.caption) << step;
    EXPECT_EQ(StartButtonText(t.Phase()), want.button) << step;
}

TEST(CountdownTimer, CountsPausesResumesRingsAndIsSetAgain) {
    // Started at tick 1000, it is due at 4000. Pausing at 2500 keeps 4000 - 2500 = 1500, and
    // resuming at 90'000 makes it due at 91'500, so the length of the pause does not count.
    CountdownTimer t = Countdown(3);
    ExpectShown(t, At(1000), {TimerPhase::Idle, 3000, "タイマー", "開始(&S)"}, "set");
    ASSERT_TRUE(t.StartOrPause(At(1000)));
    // The caption shows the seconds left rounded up: the set time first.
    ExpectShown(t, At(1001), {TimerPhase::Counting, 2999, "00:00:03 - タイマー", "一時停止(&S)"}, "counting");
    EXPECT_EQ(t.UntilDue(At(1001)), 2999u);
    ASSERT_TRUE(t.StartOrPause(At(2500)));
    // Paused, time goes by and nothing is counted.
    ExpectShown(t, At(90'000), {TimerPhase::Paused, 1500, "00:00:02 - タイマー", "再開(&S)"}, "paused");
    EXPECT_FALSE(t.UntilDue(At(90'000)));
    EXPECT_FALSE(t.Fire(At(90'000)));
    ASSERT_TRUE(t.StartOrPause(At(90'000)));
    EXPECT_FALSE(t.Fire(At(91'499)));
    EXPECT_TRUE(t.Fire(At(91'500)));
    EXPECT_FALSE(t.Fire(At(91'501))) << "rings once";
    ExpectShown(t, At(91'500), {TimerPhase::Ringing, 0, "時間です", "停止(&S)"}, "ringing");
    // RingOver answers whether the ring has lasted kRingMs; the test then calls EndRinging to
    // silence it. That leads to TimeUp, not Idle, so the user can still see that the time came.
    // Looked is what brings back the set time.
    EXPECT_FALSE(t.RingOver(At(91'500 + kRingMs - 1)));
    EXPECT_TRUE(t.RingOver(At(91'500 + kRingMs)));
    t.EndRinging();
    ExpectShown(t, At(200'000), {TimerPhase::TimeUp, 0, "時間です", "開始(&S)"}, "quiet, not yet seen");
    t.Looked();
    ExpectShown(t, At(200'000), {TimerPhase::Idle, 3000, "タイマー", "開始(&S)"}, "seen");
}

TEST(CountdownTimer, StartWhileRingingEndsItAndResetGoesBackToTheSetTime) {
    CountdownTimer t = Countdown(1);
    t.StartOrPause(At(0));
    // Due at 1000 but first asked at 5000: a late Fire still rings, so the caller need not hit the
    // exact tick.
    t.Fire(At(5000));
    ASSERT_TRUE(t.StartOrPause(At(5100)));  // the button reads 停止, the shortcut does the same
    EXPECT_EQ(t.Phase(), TimerPhase::TimeUp);
    ASSERT_TRUE(t.StartOrPause(At(6000)));  // up and started again: counts the set time anew
    ExpectShown(t, At(6000), {TimerPhase::Counting, 1000, "00:00:01 - タイマー", "一時停止(&S)"}, "again");
    t.Reset();
    ExpectShown(t, At(6500), {TimerPhase::Idle, 1000, "タイマー", "開始(&S)"}, "reset");
    // With zero seconds StartOrPause returns false and the phase stays Idle; otherwise the timer
    // would be due the moment it started.
    t.setup.seconds = 0;
    EXPECT_FALSE(t.StartOrPause(At(7000))) << "no time to count";
    EXPECT_EQ(t.Phase(), TimerPhase::Idle);
}

TEST(CountdownTimer, ACountdownIgnoresTheWallClockAndAnAlarmFollowsIt) {
    CountdownTimer countdown = Countdown(600);
    countdown.StartOrPause(At(0));
    // The system's time is set back an hour, then a day forward: nothing changes.
    for (const std::int64_t jump : {-kHour, kDayMs}) {
        // The tick is 1000 in both passes while the wall clock jumps, so 600'000 - 1000 = 599'000
        // must be left each time.
        const TimerNow now = At(1000, kChristmasUtc + jump);
        countdown.WallClockChanged(now);
        EXPECT_EQ(countdown.RemainingMs(now), 599'000) << jump;
        EXPECT_FALSE(countdown.Fire(now)) << jump;
    }

    // 07:00 local, started at 06:00 local.
    const std::int64_t sixLocal = kChristmasUtc - 3 * kHour;  // 06:00 in Tokyo
    struct Case {
        const char* what;
        std::int64_t utc, offset;
        std::int64_t remaining;  // after the change; 0: it rings now
    };
    // The alarm is set at 06:00 for 07:00. Set forward to 07:00:01, its moment has passed and it
    // rings. Set back to 04:00, three hours are left. One zone further east the local clock reads
    // exactly 07:00 though no time has gone by, so it waits for tomorrow instead of ringing;
    // further west it reads 05:00, leaving two hours.
    const Case cases[] = {
        {"set forward past the alarm", sixLocal + kHour + 1000, kTokyo, 0},
        {"set back two hours", sixLocal - 2 * kHour, kTokyo, 3 * kHour},
        {"another time zone, an hour further east", sixLocal, kTokyo + kHour, kDayMs},
        {"another time zone, an hour further west", sixLocal, kTokyo - kHour, 2 * kHour},
    };
    for (const Case& c : cases) {
        CountdownTimer alarm = Alarm(7, 0);
        ASSERT_TRUE(alarm.StartOrPause(At(0, sixLocal)));
        EXPECT_EQ(alarm.RemainingMs(At(0, sixLocal)), kHour);
        const TimerNow now = At(10, c.utc, c.offset);
        // The alarm has to be told of the change before it is asked for the time left or whether
        // to ring. The tick has moved by just 10 ms, so the new result can come from the wall
        // clock alone.
        alarm.WallClockChanged(now);
        if (c.remaining == 0) {
            EXPECT_TRUE(alarm.Fire(now)) << c.what;
        } else {
            EXPECT_EQ(alarm.RemainingMs(now), c.remaining) << c.what;
            EXPECT_FALSE(alarm.Fire(now)) << c.what;
        }
    }
}

TEST(NextOccurrence, IsTodayUntilTheTimeHasComeThenTomorrow) {
    // Local milliseconds are counted from a midnight, so a whole multiple of kDayMs is a midnight
    // again.
    const std::int64_t day = 20'000 * kDayMs;  // any local midnight
    struct Case {
        int hour, minute;
        std::int64_t now;
        std::int64_t next;
    };
    // The result is strictly later than now, which keeps an alarm set at its own minute from
    // ringing at once. At 23:59:30 an alarm for 23:59 is already past and moves to the next day.
    // For now = -1 h, 23:00 on the day before the epoch, the next 07:00 is at 7 h.
    const Case cases[] = {
        {7, 0, day + 6 * kHour, day + 7 * kHour},
        {7, 0, day + 7 * kHour - 1, day + 7 * kHour},
        {7, 0, day + 7 * kHour, day + kDayMs + 7 * kHour},  // the very moment: tomorrow
        {7, 0, day + 7 * kHour + 1, day + kDayMs + 7 * kHour},
        {0, 0, day + kDayMs - 1, day + kDayMs},  // midnight, a millisecond before it
        {0, 0, day, day + kDayMs},
        {23, 59, day, day + kDayMs - 60'000},
        {23, 59, day + kDayMs - 30'000, day + 2 * kDayMs - 60'000},
        {7, 0, -kHour, 7 * kHour},                      // before 1970 the days still start at midnight
        {99, 99, day, day + 23 * kHour + 59 * 60'000},  // out of range: the nearest time of day
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextOccurrence(c.hour, c.minute, c.now), c.next) << c.hour << ":" << c.minute << " at " << c.now;
    }
}

TEST(CountdownTimer, GoesOnAfterARestartOrIsShownAsMissed) {
    // A minute's countdown, kept at exit five seconds in; the program starts again
    // on another tick count.
    CountdownTimer before = Countdown(60);
    before.StartOrPause(At(1000));
    // What is kept is the due moment in UTC, because the tick count means nothing to the next run:
    // 55'000 are left at 5000 past the start, which gives start + 60'000.
    const CountdownTimer::Kept kept = before.ForKeeping(At(6000, kChristmasUtc + 5000));
    EXPECT_EQ(kept.phase, TimerPhase::Counting);
    EXPECT_EQ(kept.dueUtcMs, kChristmasUtc + 60'000);

    CountdownTimer after = Countdown(60);
    after.Restore(kept, At(500, kChristmasUtc + 8000));
    ExpectShown(after, At(500, kChristmasUtc + 8000),
                {TimerPhase::Counting, 52'000, "00:00:52 - タイマー", "一時停止(&S)"}, "restarted");
    // At 8000 past the start 52'000 are left, so the new due tick is 500 + 52'000 = 52'500. The
    // wall clock in this call is the default, earlier one; a countdown fires by its tick all the
    // same.
    EXPECT_TRUE(after.Fire(At(52'500)));

    // Due while the program was closed: up, quietly, and when it was due.
    CountdownTimer missed = Countdown(60);
    // Now is one second after the due moment, so the timer goes straight to TimeUp and Fire stays
    // false: a missed timer makes no late noise. The due moment is start + 60'000, 09:01:00 in
    // Tokyo.
    missed.Restore(kept, At(500, kChristmasUtc + 61'000));
    ExpectShown(missed, At(500, kChristmasUtc + 61'000), {TimerPhase::TimeUp, 0, "時間です", "開始(&S)"}, "missed");
    EXPECT_FALSE(missed.Fire(At(600)));
    ASSERT_TRUE(missed.MissedAtLocalMs());
    EXPECT_EQ(MissedText(*missed.MissedAtLocalMs()), "12/25 09:01:00 に時間になりました（終了中）");
    missed.Looked();
    EXPECT_FALSE(missed.MissedAtLocalMs());

    // Paused: what was left, whatever the time.
    CountdownTimer paused = Countdown(60);
    paused.StartOrPause(At(0));
    paused.StartOrPause(At(20'000));
    // Given no duration of its own, so the 40'000 shown must come from the kept value and not from
    // the setup.
    CountdownTimer back;
    back.Restore(paused.ForKeeping(At(20'000)), At(7, kChristmasUtc + kDayMs));
    ExpectShown(back, At(9), {TimerPhase::Paused, 40'000, "00:00:40 - タイマー", "再開(&S)"}, "paused");

    // A ringing one, and one that rang, is done with.
    CountdownTimer rang = Countdown(1);
    // Kept as Idle while ringing, so the next start neither rings again nor reports it as missed.
    rang.StartOrPause(At(0));
    rang.Fire(At(1000));
    EXPECT_EQ(rang.ForKeeping(At(1000)).phase, TimerPhase::Idle);
}

TEST(TimerText, ShowsTheSecondsLeftRoundedUp) {
    // Rounding up turns 3'723'001 ms into 3724 s, 01:02:04. Negative values stop at zero and large
    // ones at 99:59:59; INT64_MAX is here because adding 999 to round up before limiting the value
    // would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {5000, "00:00:05"},        {4001, "00:00:05"},      {1, "00:00:01"},         {0, "00:00:00"},
        {-5000, "00:00:00"},       {999, "00:00:01"},       {3'723'001, "01:02:04"}, {359'999'000, "99:59:59"},
        {359'999'999, "99:59:59"}, {INT64_MAX, "99:59:59"}, {INT64_MIN, "00:00:00"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(TimerText(ms), text) << ms;
}

// Three seconds: 00:00:03 from the start, 00:00:00 at the ring, and then the
// seconds since it rang until it is stopped or ends by itself.
TEST(TimerDisplayText, CountsDownToTheRingAndOnPastIt) {
    CountdownTimer t = Countdown(3);
    ASSERT_TRUE(t.StartOrPause(At(1000)));
    struct Step {
        std::uint64_t tick;
        const char* display;
        std::optional<std::int64_t> nextChange;
    };
    // The next change is due when the time left reaches a whole second: with 2999 left that is in
    // 999 ms, with exactly 2000 left in 1000 ms, never 0.
    const Step counting[] = {
        {1000, "00:00:03", 1000}, {1001, "00:00:03", 999}, {2000, "00:00:02", 1000}, {3999, "00:00:01", 1}};
    for (const Step& s : counting) {
        EXPECT_EQ(TimerDisplayText(t, At(s.tick)), s.display) << s.tick;
        EXPECT_EQ(NextDisplayChangeMs(t, At(s.tick)), s.nextChange) << s.tick;
    }
    ASSERT_TRUE(t.Fire(At(4000)));
    // After the ring the seconds are rounded down instead of up: at 16'500, 12'500 ms have passed,
    // which shows 12 with 500 ms to the next change. So 00:00:00 stands for one full second, and
    // the caption does not count along.
    const Step ringing[] = {{4000, "00:00:00", 1000},
                            {4999, "00:00:00", 1},
                            {5000, "-00:00:01", 1000},
                            {16'500, "-00:00:12", 500},
                            {4000 + kRingMs - 1, "-00:00:59", 1}};
    for (const Step& s : ringing) {
        EXPECT_EQ(TimerDisplayText(t, At(s.tick)), s.display) << s.tick;
        EXPECT_EQ(NextDisplayChangeMs(t, At(s.tick)), s.nextChange) << s.tick;
        EXPECT_EQ(TimerCaption(t, At(s.tick)), "時間です") << s.tick;
    }
    // Ended by itself: up, and standing still.
    t.EndRinging();
    EXPECT_EQ(TimerDisplayText(t, At(70'000)), "00:00:00");
    // No value means that nothing will change by itself, so there is no next update to wait for.
    EXPECT_EQ(NextDisplayChangeMs(t, At(70'000)), std::nullopt);
    // Set again: the set time, standing still until it starts.
    t.Looked();
    EXPECT_EQ(TimerDisplayText(t, At(70'000)), "00:00:03");
    EXPECT_EQ(NextDisplayChangeMs(t, At(70'000)), std::nullopt);
}

TEST(TimerText, TheStatusLineAndTheTraysLineSayWhatTheTimerDoes) {
    // Starts non-empty to show that TimerTrayLine replaces the text, clearing it when there is
    // nothing to say. Otherwise the line of an earlier state would stay.
    std::string line = "left from before";
    CountdownTimer t = Countdown(180);
    TimerTrayLine(t, At(0), line);
    EXPECT_EQ(line, "") << "set, not started";
    EXPECT_EQ(TimerStatusText(t), "");
    t.StartOrPause(At(0));
    // 180'000 - 1999 = 178'001 ms are left, rounded up to 179 s: 00:02:59, as on the display.
    TimerTrayLine(t, At(1999), line);
    EXPECT_EQ(line, "タイマー 00:02:59");
    EXPECT_EQ(TimerStatusText(t), "");
    t.StartOrPause(At(1999));
    TimerTrayLine(t, At(5000), line);
    EXPECT_EQ(line, "") << "paused";
    EXPECT_EQ(TimerStatusText(t), "一時停止中");
    t.StartOrPause(At(5000));
    t.Fire(At(200'000));
    TimerTrayLine(t, At(200'000), line);
    EXPECT_EQ(line, "") << "ringing";
    EXPECT_EQ(TimerStatusText(t), "");
}

TEST(TimerSettings, AHandEditedProfileReadsAsTheNearestSoundValue) {
    struct Case {
        const char* seconds;
        const char* hour;
        const char* sound;
        int wantSeconds, wantHour;
        bool wantSound;
    };
    // Numbers out of range go to the nearest limit and fractions are rounded, 7.6 to 8. Text that
    // is no number gives the defaults, 180 and 7. For the sound, "0" turns it off, while an empty
    // or unreadable value leaves it on.
    const Case cases[] = {
        {"180", "7", "1", 180, 7, true},    {"0", "0", "0", 0, 0, false},
        {"-5", "-1", "", 0, 0, true},       {"9999999", "24", "x", kTimerMaxSeconds, 23, true},
        {"abc", "nan", "0", 180, 7, false}, {"1e300", "7.6", "1", kTimerMaxSeconds, 8, true},
    };
    for (const Case& c : cases) {
        const AppSettings s = test::SettingsWith({{&AppSettings::TimerSeconds, c.seconds},
                                                  {&AppSettings::TimerHour, c.hour},
                                                  {&AppSettings::TimerSound, c.sound}});
        const TimerSetup t = TimerSetupFrom(s);
        EXPECT_EQ(t.seconds, c.wantSeconds) << c.seconds;
        EXPECT_EQ(t.hour, c.wantHour) << c.hour;
        EXPECT_EQ(t.sound, c.wantSound) << c.sound;
    }

    struct KeptCase {
        const char* state;
        const char* due;
        const char* left;
        TimerPhase phase;
    };
    // A state counts only with the value it needs: "1" a positive due time, "2" the time left.
    // Without it, or with an unknown state such as "3", the timer reads as Idle rather than being
    // restored from half a record.
    const KeptCase kept[] = {
        {"1", "1798156800000", "", TimerPhase::Counting},
        {"2", "", "1500", TimerPhase::Paused},
        {"1", "", "", TimerPhase::Idle},
        {"1", "-3", "", TimerPhase::Idle},
        {"1", "tomorrow", "", TimerPhase::Idle},
        {"2", "", "x", TimerPhase::Idle},
        {"3", "1798156800000", "1500", TimerPhase::Idle},
        {"", "", "", TimerPhase::Idle},
    };
    for (const KeptCase& c : kept) {
        const AppSettings s = test::SettingsWith(
            {{&AppSettings::TimerState, c.state}, {&AppSettings::TimerDue, c.due}, {&AppSettings::TimerLeft, c.left}});
        const CountdownTimer::Kept k = KeptTimerFrom(s);
        EXPECT_EQ(k.phase, c.phase) << c.state << " " << c.due << " " << c.left;
        // What is read is written back as it was.
        AppSettings written;
        // Compares the two readings and not the texts, since a damaged entry such as "tomorrow"
        // has no value to write back.
        StoreKeptTimer(k, written);
        EXPECT_EQ(KeptTimerFrom(written).phase, k.phase);
        EXPECT_EQ(KeptTimerFrom(written).dueUtcMs, k.dueUtcMs);
        EXPECT_EQ(KeptTimerFrom(written).leftMs, k.leftMs);
    }
}

}  // namespace
}  // namespace quillet
