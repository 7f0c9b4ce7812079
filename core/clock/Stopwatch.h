// Clock text and stopwatch rules, stated on the settings record, the local time
// and a tick count, so that they run without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock/ClockReadings.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// The calendar date and time of day of milliseconds since 1970 as the local clock
// counts them (proleptic Gregorian, negative counts before 1970).
LocalTime LocalTimeAt(std::int64_t localMs);

inline constexpr std::int32_t kWatchLimitMs = 359'999'999;  // "99:59:59.999"
inline constexpr std::string_view kWatchZero = "00:00:00.000";
inline constexpr std::string_view kStStopped = "●";
inline constexpr std::string_view kStRunning = "■";

// "HH:MM:SS" when TimeFormat is "0", else "HH:MM"; with Hour12 "午後 3:04:09" or "午後 3:04".
std::string ClockText(const ClockReadings& r, const LocalTime& t);
std::string ClockText(const AppSettings& s, const LocalTime& t);

// Start/stop and reset act only while the stopwatch is in view.
bool StopwatchInView(const AppSettings& s);
bool StopwatchRunning(const AppSettings& s);

// The reading's text, "00:00:00.000"; from 100 hours on it stays at "99:59:59.999".
std::string WatchFormat(std::int32_t ms);

// A running stopwatch whose reading has passed 100 hours stops at the limit;
// true when it stopped now, and the window then shows the stopped state.
bool StopAtLimit(AppSettings& s, std::int32_t ms);

enum class StResult { Ignored, Started, Stopped };
// Start or stop; the window runs a clock tick after a stop.
StResult OnStartStop(AppSettings& s, std::uint64_t nowTick);
// True when the reading was reset to zero (ignored while running or out of view).
bool OnReset(AppSettings& s);
// Switches "0" and "1"; any other layout stays.
void OnMode(AppSettings& s);

// What ApplyMode sets on the buttons; nothing for layouts other than "0" and "1".
struct ModeButtons {
    std::string_view modeCaption;
    std::optional<bool> stopwatchButtonsVisible;  // left alone while the buttons are hidden
};
std::optional<ModeButtons> ApplyMode(const AppSettings& s);

}  // namespace quillet
