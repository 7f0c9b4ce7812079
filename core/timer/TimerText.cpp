#include "core/timer/TimerText.h"

#include <algorithm>

#include "core/clock/Stopwatch.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

std::string ClockFigures(std::int64_t seconds) {
    const std::int64_t s = std::clamp<std::int64_t>(seconds, 0, kTimerMaxSeconds);
    return ZeroPadded(s / 3600, 2) + ":" + ZeroPadded(s / 60 % 60, 2) + ":" + ZeroPadded(s % 60, 2);
}

// Until a reading of whole seconds rounded up next drops: from 3000 or 2001 left
// it drops at 2000.
std::int64_t UntilNextSecondDown(std::int64_t ms) { return (ms - 1) % 1000 + 1; }

}  // namespace

std::string TimerText(std::int64_t ms) {
    // Divided after the clamp: a negative or huge count never overflows the rounding.
    const std::int64_t left = std::clamp<std::int64_t>(ms, 0, std::int64_t{kTimerMaxSeconds} * 1000);
    return ClockFigures((left + 999) / 1000);
}

std::string TimerDisplayText(const CountdownTimer& timer, const TimerNow& now) {
    if (const std::optional<std::uint64_t> rung = timer.RingingForMs(now)) {
        const auto seconds = static_cast<std::int64_t>(std::min<std::uint64_t>(*rung / 1000, kTimerMaxSeconds));
        return seconds == 0 ? ClockFigures(0) : "-" + ClockFigures(seconds);
    }
    return TimerText(timer.RemainingMs(now));
}

std::optional<std::int64_t> NextDisplayChangeMs(const CountdownTimer& timer, const TimerNow& now) {
    switch (timer.Phase()) {
        case TimerPhase::Counting: {
            const std::int64_t left = timer.RemainingMs(now);
            if (left <= 0) return std::nullopt;  // due: the ringing comes next
            return UntilNextSecondDown(left);
        }
        case TimerPhase::Idle:
            // An alarm not yet started still shows the time to its next occurrence.
            if (!timer.setup.atTime) return std::nullopt;
            return UntilNextSecondDown(std::max<std::int64_t>(1, timer.RemainingMs(now)));
        case TimerPhase::Ringing: return 1000 - static_cast<std::int64_t>(timer.RingingForMs(now).value_or(0) % 1000);
        case TimerPhase::Paused:
        case TimerPhase::TimeUp: break;
    }
    return std::nullopt;
}

void TimerCaption(const CountdownTimer& timer, const TimerNow& now, std::string& out) {
    out.clear();
    switch (timer.Phase()) {
        case TimerPhase::Counting:
        case TimerPhase::Paused:
            out += TimerText(timer.RemainingMs(now));  // short: kept in the string itself
            out += " - ";
            out += kTimerCaption;
            return;
        case TimerPhase::Ringing:
        case TimerPhase::TimeUp: out += kTimeUpCaption; return;
        case TimerPhase::Idle: break;
    }
    out += kTimerCaption;
}

std::string TimerCaption(const CountdownTimer& timer, const TimerNow& now) {
    std::string out;
    TimerCaption(timer, now, out);
    return out;
}

void TimerTrayLine(const CountdownTimer& timer, const TimerNow& now, std::string& out) {
    out.clear();
    if (timer.Phase() != TimerPhase::Counting) return;
    out += kTimerCaption;
    out += ' ';
    out += TimerText(timer.RemainingMs(now));
}

// One key for the one button, whatever it reads: the hand finds it without looking.
std::string_view StartButtonText(TimerPhase phase) {
    switch (phase) {
        case TimerPhase::Counting: return "一時停止(&S)";
        case TimerPhase::Paused: return "再開(&S)";
        case TimerPhase::Ringing: return "停止(&S)";
        default: return "開始(&S)";
    }
}

std::string TimerStatusText(const CountdownTimer& timer) {
    if (const std::optional<std::int64_t> missed = timer.MissedAtLocalMs()) return MissedText(*missed);
    if (timer.Phase() == TimerPhase::Paused) return std::string(kPausedStatus);
    return {};
}

std::string MissedText(std::int64_t localMs) {
    const LocalTime t = LocalTimeAt(localMs);
    return std::to_string(t.month) + "/" + std::to_string(t.day) + " " + ZeroPadded(t.hour, 2) + ":" +
           ZeroPadded(t.minute, 2) + ":" + ZeroPadded(t.second, 2) + " に時間になりました（終了中）";
}

}  // namespace quillet
