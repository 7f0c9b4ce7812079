// The countdown timer and the alarm at a time of day, on clocks passed in, so
// that its rules run without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/platform/Platform.h"

namespace quillet {

// One moment on the three clocks the timer uses.
struct TimerNow {
    std::uint64_t tick = 0;    // monotonic milliseconds, the stopwatch's clock
    std::int64_t utcMs = 0;    // the wall clock: milliseconds since 1970 in UTC
    std::int64_t localMs = 0;  // the same moment as the local clock reads it
};

inline constexpr int kTimerMaxSeconds = 99 * 3600 + 59 * 60 + 59;
inline constexpr std::uint64_t kRingMs = 60'000;  // a ringing no one ends stops by itself
inline constexpr std::int64_t kDayMs = 86'400'000;

enum class TimerPhase {
    Idle,      // set, not started
    Counting,  // towards its due instant
    Paused,
    Ringing,  // due: calling for attention
    TimeUp,   // due and quiet again, until the user looks
};

// What the user sets; kept across runs.
struct TimerSetup {
    int seconds = 180;    // the countdown's length, 0 to kTimerMaxSeconds
    bool atTime = false;  // ring at a time of day instead
    int hour = 7, minute = 0;
    bool sound = true;
    std::string soundFile;  // UTF-8; empty: the system's notification sound
};

// The local time of day's next occurrence strictly after `localMs`, as a local instant.
std::int64_t NextOccurrence(int hour, int minute, std::int64_t localMs);

class CountdownTimer {
public:
    TimerSetup setup;

    TimerPhase Phase() const noexcept { return phase_; }

    // The start button and the shortcut: start, pause or resume; a ringing one
    // ends. False when there was nothing to do (a countdown of no time).
    bool StartOrPause(const TimerNow& now);
    // Back to the set time, not counting.
    void Reset();
    // Ringing ends, by the user or after kRingMs; the time stays up until looked at.
    void EndRinging();
    // The user saw that the time is up: the timer is set again.
    void Looked();

    // Due now: true once, when counting turns into ringing.
    bool Fire(const TimerNow& now);
    // Milliseconds to the due instant while counting.
    std::optional<std::uint64_t> UntilDue(const TimerNow& now) const;
    // The ringing has lasted kRingMs.
    bool RingOver(const TimerNow& now) const;
    // How long it has rung; nothing when it does not ring.
    std::optional<std::uint64_t> RingingForMs(const TimerNow& now) const;
    // The wall clock was set: an alarm follows it, a countdown does not.
    void WallClockChanged(const TimerNow& now);

    // What is left to count, in milliseconds: the set time when idle; for an alarm
    // not counting, the time to its next occurrence.
    std::int64_t RemainingMs(const TimerNow& now) const;

    // Kept across runs: the due instant on the wall clock while counting, what
    // was left while paused.
    struct Kept {
        TimerPhase phase = TimerPhase::Idle;  // Idle, Counting or Paused
        std::int64_t dueUtcMs = 0;
        std::int64_t leftMs = 0;
    };
    Kept ForKeeping(const TimerNow& now) const;
    // Counting goes on towards the same instant; one that fell due while the
    // program was closed is up, quietly, and says when it was due.
    void Restore(const Kept& kept, const TimerNow& now);
    // The local instant a missed one was due; none after anything else.
    std::optional<std::int64_t> MissedAtLocalMs() const noexcept { return missedAtLocal_; }

private:
    void Arm(const TimerNow& now, std::int64_t leftMs);

    TimerPhase phase_ = TimerPhase::Idle;
    std::uint64_t dueTick_ = 0;  // a countdown's due instant
    std::int64_t dueUtc_ = 0;    // an alarm's due instant
    std::int64_t leftMs_ = 0;    // paused
    std::uint64_t ringStart_ = 0;
    bool alarm_ = false;  // what counts is an alarm at a time of day
    std::optional<std::int64_t> missedAtLocal_;
};

}  // namespace quillet
