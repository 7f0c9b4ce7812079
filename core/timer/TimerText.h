// What the timer shows in words and figures: its display, the caption of its
// window, its buttons and status line, and its line in the tray's tip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/timer/CountdownTimer.h"

namespace quillet {

// "HH:MM:SS" of the seconds left, a part of a second counting as a whole one: the
// set time shows at the start and 00:00:00 only once it is due.
std::string TimerText(std::int64_t ms);
// The window's large display: what is left; ringing, the whole seconds since
// it rang ("-00:00:12").
std::string TimerDisplayText(const CountdownTimer& timer, const TimerNow& now);
// Milliseconds until the display reads otherwise; nothing while it stands still.
std::optional<std::int64_t> NextDisplayChangeMs(const CountdownTimer& timer, const TimerNow& now);

// The timer window's caption: counting or paused it starts with what is left.
std::string TimerCaption(const CountdownTimer& timer, const TimerNow& now);
// The same into `out`, which keeps its storage.
void TimerCaption(const CountdownTimer& timer, const TimerNow& now, std::string& out);
// The tray's tip adds "タイマー 00:02:59" while a countdown runs; into `out`,
// which keeps its storage, and empty at any other time.
void TimerTrayLine(const CountdownTimer& timer, const TimerNow& now, std::string& out);

// The start button's text in each phase, with its access key.
std::string_view StartButtonText(TimerPhase phase);
// The status line: a missed one's note, or that it is paused.
std::string TimerStatusText(const CountdownTimer& timer);
// A missed one's note: "12/25 07:00:00 に時間になりました（終了中）".
std::string MissedText(std::int64_t localMs);

inline constexpr std::string_view kTimerCaption = "タイマー";
inline constexpr std::string_view kTimeUpCaption = "時間です";
inline constexpr std::string_view kPausedStatus = "一時停止中";

}  // namespace quillet
