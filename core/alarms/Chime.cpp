#include "core/alarms/Chime.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool InQuietSpan(const ChimeSetup& setup, int minuteOfDay) {
    if (!setup.quiet || setup.quietFrom == setup.quietTo) return false;
    if (setup.quietFrom < setup.quietTo) return minuteOfDay >= setup.quietFrom && minuteOfDay < setup.quietTo;
    return minuteOfDay >= setup.quietFrom || minuteOfDay < setup.quietTo;
}

std::optional<std::int64_t> NextChimeUtc(const ChimeSetup& setup, const TimerNow& now) {
    if (!setup.on) return std::nullopt;
    const std::int64_t step = (setup.halfHours ? 30 : 60) * kMinuteMs;
    std::int64_t local = (FloorDiv(now.localMs, step) + 1) * step;
    // A day's chimes hold one outside any span that is not the whole day.
    for (int i = 0; i <= 48; ++i, local += step) {
        const auto minuteOfDay = static_cast<int>((local - FloorDiv(local, kDayMs) * kDayMs) / kMinuteMs);
        if (!InQuietSpan(setup, minuteOfDay)) return now.utcMs + (local - now.localMs);
    }
    return std::nullopt;
}

void Chime::Set(const ChimeSetup& setup, const TimerNow& now) {
    setup_ = setup;
    setup_.quietFrom = std::clamp(setup_.quietFrom, 0, 24 * 60 - 1);
    setup_.quietTo = std::clamp(setup_.quietTo, 0, 24 * 60 - 1);
    Arm(now);
}

void Chime::Arm(const TimerNow& now) { due_ = NextChimeUtc(setup_, now); }

std::optional<std::int64_t> Chime::UntilWake(const TimerNow& now) const {
    if (!due_) return std::nullopt;
    return std::max<std::int64_t>(*due_ - now.utcMs, 0);
}

// What the local clock reads now decides, not the instant armed: summer time
// that began or ended without a word still chimes at the clock's :00.
bool Chime::Wake(const TimerNow& now, bool somethingRings) {
    if (!setup_.on) return false;
    const std::int64_t step = (setup_.halfHours ? 30 : 60) * kMinuteMs;
    const std::int64_t slotLocal = FloorDiv(now.localMs, step) * step;
    const std::int64_t slotUtc = slotLocal - (now.localMs - now.utcMs);
    const auto minuteOfDay = static_cast<int>((slotLocal - FloorDiv(slotLocal, kDayMs) * kDayMs) / kMinuteMs);
    const bool sounds = now.localMs - slotLocal < kChimeLateMs && lastSlot_ != slotUtc && !somethingRings &&
                        !InQuietSpan(setup_, minuteOfDay);
    // Woken within a slot, it is done with, sounded or not.
    if (now.localMs - slotLocal < kChimeLateMs) lastSlot_ = slotUtc;
    Arm(now);
    return sounds;
}

}  // namespace quillet
