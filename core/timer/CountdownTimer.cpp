#include "core/timer/CountdownTimer.h"

#include <algorithm>

#include "core/clock/Stopwatch.h"

namespace quillet {
namespace {

// The part below a second is allowed for, so the longest count is 359'999'999 ms and still shows
// as 99:59:59.
constexpr std::int64_t kMaxMs = std::int64_t{kTimerMaxSeconds} * 1000 + 999;

// C++ division truncates towards zero; this rounds down, so instants before 1970 fall in the right
// day: FloorDiv(-1, kDayMs) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t SetMs(const TimerSetup& s) { return std::int64_t{std::clamp(s.seconds, 0, kTimerMaxSeconds)} * 1000; }

}  // namespace

std::int64_t NextOccurrence(int hour, int minute, std::int64_t localMs) {
    const std::int64_t ofDay = (std::int64_t{std::clamp(hour, 0, 23)} * 60 + std::clamp(minute, 0, 59)) * 60'000;
    // Midnight of the current local day plus the time of day. With 07:00 set and the clock at
    // 08:00, 25'200'000 is not after 28'800'000, so a day is added; at exactly 07:00 it is
    // tomorrow too.
    std::int64_t t = FloorDiv(localMs, kDayMs) * kDayMs + ofDay;
    if (t <= localMs) t += kDayMs;
    return t;
}

// alarm_ is copied from the setup here, so RemainingMs keeps to the clock that was armed even if
// setup.atTime is edited while counting. An alarm takes no notice of leftMs.
void CountdownTimer::Arm(const TimerNow& now, std::int64_t leftMs) {
    missedAtLocal_.reset();
    alarm_ = setup.atTime;
    if (alarm_) {
        // An alarm names a time of day: it is due when the wall clock reads it next.
        dueUtc_ = now.utcMs + (NextOccurrence(setup.hour, setup.minute, now.localMs) - now.localMs);
    } else {
        dueTick_ = now.tick + static_cast<std::uint64_t>(std::clamp<std::int64_t>(leftMs, 0, kMaxMs));
    }
    phase_ = TimerPhase::Counting;
}

bool CountdownTimer::StartOrPause(const TimerNow& now) {
    switch (phase_) {
        case TimerPhase::Idle:
        case TimerPhase::TimeUp:
            // Refused before Arm, since a countdown of zero would be due at once. An alarm has no
            // length to check.
            if (!setup.atTime && SetMs(setup) == 0) return false;
            Arm(now, SetMs(setup));
            return true;
        case TimerPhase::Counting:
            // Must come before the phase changes: once Paused, RemainingMs would return the old
            // leftMs_.
            leftMs_ = std::max<std::int64_t>(0, RemainingMs(now));
            phase_ = TimerPhase::Paused;
            return true;
        case TimerPhase::Paused: Arm(now, leftMs_); return true;
        case TimerPhase::Ringing: EndRinging(); return true;
    }
    return false;
}

void CountdownTimer::Reset() {
    phase_ = TimerPhase::Idle;
    missedAtLocal_.reset();
}

void CountdownTimer::EndRinging() {
    if (phase_ == TimerPhase::Ringing) phase_ = TimerPhase::TimeUp;
}

void CountdownTimer::Looked() {
    if (phase_ == TimerPhase::TimeUp) Reset();
}

// Leaving Counting is what makes a second call return false. The ring is timed by tick, so setting
// the wall clock neither shortens nor lengthens it.
bool CountdownTimer::Fire(const TimerNow& now) {
    if (phase_ != TimerPhase::Counting || RemainingMs(now) > 0) return false;
    phase_ = TimerPhase::Ringing;
    ringStart_ = now.tick;
    return true;
}

std::optional<std::uint64_t> CountdownTimer::RingingForMs(const TimerNow& now) const {
    if (phase_ != TimerPhase::Ringing) return std::nullopt;
    return ElapsedMs(ringStart_, now.tick);
}

std::optional<std::uint64_t> CountdownTimer::UntilDue(const TimerNow& now) const {
    if (phase_ != TimerPhase::Counting) return std::nullopt;
    // An overdue timer gives 0; without the max, a negative rest would wrap to a huge unsigned
    // wait.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, RemainingMs(now)));
}

bool CountdownTimer::RingOver(const TimerNow& now) const {
    return phase_ == TimerPhase::Ringing && ElapsedMs(ringStart_, now.tick) >= kRingMs;
}

void CountdownTimer::WallClockChanged(const TimerNow& now) {
    // Set past the alarm, it rings now; otherwise it is due when the clock next reads its time.
    if (phase_ == TimerPhase::Counting && alarm_ && now.utcMs < dueUtc_) Arm(now, 0);
}

std::int64_t CountdownTimer::RemainingMs(const TimerNow& now) const {
    switch (phase_) {
        case TimerPhase::Counting:
            return alarm_ ? dueUtc_ - now.utcMs
                          : static_cast<std::int64_t>(dueTick_) - static_cast<std::int64_t>(now.tick);
        case TimerPhase::Paused: return leftMs_;
        case TimerPhase::Idle:
            return setup.atTime ? NextOccurrence(setup.hour, setup.minute, now.localMs) - now.localMs : SetMs(setup);
        case TimerPhase::Ringing:
        case TimerPhase::TimeUp: return 0;
    }
    return 0;
}

CountdownTimer::Kept CountdownTimer::ForKeeping(const TimerNow& now) const {
    switch (phase_) {
        // Ticks are of no use to a later run, so a countdown's rest is moved onto the wall clock:
        // 90'000 ms left at UTC 1'000'000 is kept as 1'090'000.
        case TimerPhase::Counting: return {phase_, alarm_ ? dueUtc_ : now.utcMs + RemainingMs(now), 0};
        case TimerPhase::Paused: return {phase_, 0, leftMs_};
        default: return {};  // one that rang is done with
    }
}

void CountdownTimer::Restore(const Kept& kept, const TimerNow& now) {
    Reset();
    if (kept.phase == TimerPhase::Paused) {
        leftMs_ = std::clamp<std::int64_t>(kept.leftMs, 0, kMaxMs);
        alarm_ = setup.atTime;
        phase_ = TimerPhase::Paused;
        return;
    }
    if (kept.phase != TimerPhase::Counting) return;
    const std::int64_t left = kept.dueUtcMs - now.utcMs;
    if (left <= 0) {
        // Due while nobody could hear it: up, without a sound.
        phase_ = TimerPhase::TimeUp;
        missedAtLocal_ = kept.dueUtcMs + (now.localMs - now.utcMs);
        return;
    }
    alarm_ = setup.atTime;
    phase_ = TimerPhase::Counting;
    if (alarm_) {
        // Compared with a copy: the linker, optimising across files, found no symbol for the constant itself.
        dueUtc_ = now.utcMs + std::min(left, std::int64_t{kDayMs});
    } else {
        dueTick_ = now.tick + static_cast<std::uint64_t>(std::min(left, kMaxMs));
    }
}

}  // namespace quillet
