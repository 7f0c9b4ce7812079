/*
 * Checks when the hourly or half-hourly chime is due and whether it sounds at the wake-up.
 * NextChimeUtc is tested as a plain function over local times and zone offsets. Chime is driven
 * step by step: Set with the present time, ask UntilWake how long to wait, let the clock pass,
 * call Wake, then ask again. The clock is moved by hand, so no test waits in real time. Times are
 * in milliseconds, and local time is UTC plus the offset.
 */
#include "core/alarms/Chime.h"

#include <gtest/gtest.h>

#include "Fakes.h"
#include "tests/support/FixedWallClock.h"

namespace quillet {
namespace {

using test::FixedWallClock;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kTokyo = 9 * kHour;

std::int64_t Dec(int day, int hour, int minute, int second = 0) {
    return FixedWallClock::At(2026, 12, day, hour, minute, second);
}

// The quiet span is given in minutes from midnight. The defaults, 1320 and 420, mean 22:00 to
// 07:00; a start later than the end makes the span run across midnight.
ChimeSetup Chiming(bool halfHours, bool quiet = true, int from = 22 * 60, int to = 7 * 60) {
    ChimeSetup c;
    c.on = true;
    c.halfHours = halfHours;
    c.quiet = quiet;
    c.quietFrom = from;
    c.quietTo = to;
    return c;
}

TEST(NextChimeUtc, IsTheClocksNextHourOrHalfOutsideTheQuietSpan) {
    struct Case {
        const char* what;
        ChimeSetup setup;
        std::int64_t nowLocal;
        std::optional<std::int64_t> chimeLocal;
        std::int64_t offset = kTokyo;
    };
    // The chime is strictly later than now, so 07:00 sharp gives 08:00. The quiet span holds its
    // start but not its end: 22:00 is silent and 07:00 sounds. Equal ends make an empty span, not
    // a whole day, so 09:00 to 09:00 silences nothing, while 00:01 to 00:00 leaves midnight alone.
    const Case cases[] = {
        {"a millisecond before the hour", Chiming(false), Dec(25, 6, 59, 59) + 999, Dec(25, 7, 0)},
        {"at the hour: the next one", Chiming(false), Dec(25, 7, 0), Dec(25, 8, 0)},
        {"the half hour is not an hour", Chiming(false), Dec(25, 7, 30), Dec(25, 8, 0)},
        {"every 30 minutes", Chiming(true), Dec(25, 7, 0) + 1, Dec(25, 7, 30)},
        {"the span's start is quiet", Chiming(false), Dec(25, 21, 30), Dec(26, 7, 0)},
        {"across midnight", Chiming(true), Dec(25, 23, 10), Dec(26, 7, 0)},
        {"the span's end sounds", Chiming(true), Dec(26, 6, 45), Dec(26, 7, 0)},
        {"the last half hour before it", Chiming(true), Dec(25, 21, 15), Dec(25, 21, 30)},
        {"no quiet span", Chiming(false, false), Dec(25, 22, 30), Dec(25, 23, 0)},
        {"a span within the day", Chiming(true, true, 12 * 60, 13 * 60), Dec(25, 11, 45), Dec(25, 13, 0)},
        {"a span of no length", Chiming(true, true, 9 * 60, 9 * 60), Dec(25, 8, 50), Dec(25, 9, 0)},
        {"all but midnight quiet", Chiming(true, true, 1, 0), Dec(25, 1, 0), Dec(26, 0, 0)},
        {"across the year's end", Chiming(false, true, 22 * 60, 0), Dec(31, 21, 59),
         FixedWallClock::At(2027, 1, 1, 0, 0, 0)},
        {"a zone half an hour off", Chiming(false), Dec(25, 6, 59), Dec(25, 7, 0), 5 * kHour + 30 * kMinute},
        {"a zone west of Greenwich", Chiming(true), Dec(25, 6, 59), Dec(25, 7, 0), -5 * kHour},
        {"off", ChimeSetup{}, Dec(25, 6, 59), std::nullopt},
    };
    for (const Case& c : cases) {
        // The table is written in local time, so the offset comes off both the present time and
        // the expected chime. At +5:30, 06:59 local is 01:29 UTC and the chime is due at 01:30
        // UTC, which is no full hour there: hours must be counted on the local clock.
        const TimerNow now{5, c.nowLocal - c.offset, c.nowLocal};
        const std::optional<std::int64_t> chime = NextChimeUtc(c.setup, now);
        if (!c.chimeLocal) {
            EXPECT_EQ(chime, std::nullopt) << c.what;
            continue;
        }
        EXPECT_EQ(chime, *c.chimeLocal - c.offset) << c.what;
    }
}

TEST(Chime, SoundsOnceAtEachHourItWakesFor) {
    test::MovingClock clock;
    clock.offsetMs = kTokyo;
    clock.SetLocal(Dec(25, 6, 59, 58));
    Chime chime;
    chime.Set(Chiming(false), clock.Now());
    EXPECT_EQ(chime.UntilWake(clock.Now()), 2 * kSecond);
    // Woken a little early, it waits out the rest.
    clock.Pass(2 * kSecond - 5);
    EXPECT_FALSE(chime.Wake(clock.Now(), false));
    EXPECT_EQ(chime.UntilWake(clock.Now()), 5);
    clock.Pass(5);
    EXPECT_TRUE(chime.Wake(clock.Now(), false));
    // The first call has already moved on to 08:00, so a second one at the same instant finds
    // nothing due.
    EXPECT_FALSE(chime.Wake(clock.Now(), false)) << "once";
    EXPECT_EQ(chime.UntilWake(clock.Now()), kHour);

    // An alarm or the timer rings: no chime, not even once it is over.
    clock.Pass(kHour);
    EXPECT_FALSE(chime.Wake(clock.Now(), true));
    clock.Pass(10 * kSecond);
    // A chime that falls into a ring is dropped, not put off: 10 seconds late would still be early
    // enough to sound, as the next step shows.
    EXPECT_FALSE(chime.Wake(clock.Now(), false));

    // Late by a hair it sounds; after a sleep it does not.
    clock.SetLocal(Dec(25, 9, 0, 59) + 999);
    // The limit for a late chime lies between these two calls: 59.999 seconds after 09:00 sounds,
    // 60 seconds after 10:00 does not. The skipped hour is still used up, which leaves 59 minutes
    // from 10:01 to 11:00.
    EXPECT_TRUE(chime.Wake(clock.Now(), false));
    clock.SetLocal(Dec(25, 10, 1));
    EXPECT_FALSE(chime.Wake(clock.Now(), false));
    EXPECT_EQ(chime.UntilWake(clock.Now()), 59 * kMinute);

    // Turned off: no wake-up.
    chime.Set(ChimeSetup{}, clock.Now());
    EXPECT_EQ(chime.UntilWake(clock.Now()), std::nullopt);
    EXPECT_FALSE(chime.Wake(clock.Now(), false));
}

TEST(Chime, KeepsToTheQuietSpanAcrossMidnight) {
    test::MovingClock clock;
    clock.offsetMs = kTokyo;
    clock.SetLocal(Dec(25, 21, 0) + 1);
    Chime chime;
    chime.Set(Chiming(true), clock.Now());
    std::vector<std::int64_t> heard;
    // Four wake-ups are enough to cross the night: after 21:30 the next is 07:00, with no silent
    // wake-ups between. Starting a millisecond past 21:00 keeps that hour itself out of the list.
    for (int i = 0; i < 4; ++i) {
        clock.Pass(chime.UntilWake(clock.Now()).value_or(0));
        if (chime.Wake(clock.Now(), false)) heard.push_back(clock.LocalMs());
    }
    EXPECT_EQ(heard, (std::vector<std::int64_t>{Dec(25, 21, 30), Dec(26, 7, 0), Dec(26, 7, 30), Dec(26, 8, 0)}));
}

// The local clock decides: summer time that begins or ends unnoticed, or a set
// clock, still chimes at the clock's own hours.
TEST(Chime, FollowsTheClockAsItReadsAtTheWakeUp) {
    {
        test::MovingClock clock;
        clock.offsetMs = kTokyo;
        clock.SetLocal(Dec(26, 6, 30));
        Chime chime;
        chime.Set(Chiming(false), clock.Now());
        clock.offsetMs -= kHour;  // 05:30 now: the 07:00 asked for reads 06:00, still quiet
        clock.Pass(*chime.UntilWake(clock.Now()));
        EXPECT_FALSE(chime.Wake(clock.Now(), false));
        EXPECT_EQ(clock.LocalMs(), Dec(26, 6, 0));
        // The silent wake-up at 06:00 has to arrange the next one too, or 07:00 would be missed.
        clock.Pass(*chime.UntilWake(clock.Now()));
        EXPECT_TRUE(chime.Wake(clock.Now(), false));
        EXPECT_EQ(clock.LocalMs(), Dec(26, 7, 0));
    }
    {
        test::MovingClock clock;
        clock.offsetMs = kTokyo;
        clock.SetLocal(Dec(26, 12, 10));
        Chime chime;
        chime.Set(Chiming(false), clock.Now());
        clock.SetLocal(Dec(26, 10, 10));  // set back two hours
        chime.ClockChanged(clock.Now());
        // From 10:10 the next hour is 11:00, 50 minutes away; before the clock was set back, 13:00
        // was due.
        EXPECT_EQ(chime.UntilWake(clock.Now()), 50 * kMinute);
        clock.Pass(50 * kMinute);
        EXPECT_TRUE(chime.Wake(clock.Now(), false));
    }
}

}  // namespace
}  // namespace quillet
