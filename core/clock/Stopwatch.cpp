/*
 * Works out the clock's text and moves the stopwatch between stopped and running. The stopwatch's
 * state lives in the settings record: StopwatchReading holds the milliseconds of finished segments
 * as text, StopwatchOn tells whether a segment is running, and StartTick where it began.
 * OnStartStop opens a segment or adds it to the reading, and StopAtLimit ends one that ran past
 * the limit.
 */
#include "core/clock/Stopwatch.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <limits>

#include "core/clock/TimeOfDayText.h"
#include "core/calendar/CivilDate.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

constexpr std::string_view kTitleStopwatch = "ストップウォッチ";

// Two digits, 00 to 99, for values that are always in that range.
void PutTwo(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10 % 10);
    at[1] = static_cast<char>('0' + value % 10);
}

// Rounds down where / rounds toward zero. For one millisecond before 1970, -1 divided by a day
// gives -1 and not 0, so LocalTimeAt finds 23:59:59 of the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

LocalTime LocalTimeAt(std::int64_t localMs) {
    constexpr std::int64_t kDay = 86'400'000;
    const std::int64_t days = FloorDiv(localMs, kDay);
    const std::int64_t seconds = (localMs - days * kDay) / 1000;
    const CivilDate date = DateOfDayNumber(days);
    LocalTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::string ClockText(const ClockReadings& r, const LocalTime& t) {
    // Short enough for the small-string buffer: the tick allocates nothing.
    std::string text;
    AppendTimeOfDay(t, {r.hour12, r.clockShowsSeconds}, text);
    return text;
}

std::string ClockText(const AppSettings& s, const LocalTime& t) { return ClockText(ClockReadingsOf(s), t); }

// Any LayoutMode but "0" counts as in view, even a text that OnMode and ApplyMode leave alone.
bool StopwatchInView(const AppSettings& s) { return s.CaptionItem == kTitleStopwatch || s.LayoutMode != "0"; }

bool StopwatchRunning(const AppSettings& s) { return s.StopwatchOn == "1"; }

bool StopAtLimit(AppSettings& s, std::int32_t ms) {
    // A reading of exactly kWatchLimitMs keeps running; the first one above it stops, and the
    // limit is stored in its place.
    if (ms <= kWatchLimitMs || !StopwatchRunning(s)) return false;
    s.StopwatchReading = std::to_string(kWatchLimitMs);
    s.StopwatchOn = "0";
    return true;
}

std::string WatchFormat(std::int32_t ms) {
    const std::int32_t hours = ms / 3'600'000;
    // Tested before the digits are written, as PutTwo would show hour 100 as 00.
    if (hours >= 100) return "99:59:59.999";
    if (ms <= 0) return std::string(kWatchZero);
    char buf[12] = {0, 0, ':', 0, 0, ':', 0, 0, '.', 0, 0, 0};
    PutTwo(buf, hours);
    PutTwo(buf + 3, ms / 60'000 % 60);
    PutTwo(buf + 6, ms / 1000 % 60);
    const int milli = ms % 1000;
    buf[9] = static_cast<char>('0' + milli / 100);
    PutTwo(buf + 10, milli % 100);
    // buf has no terminating zero, so its length is passed.
    return std::string(buf, sizeof buf);
}

StResult OnStartStop(AppSettings& s, std::uint64_t nowTick) {
    if (!StopwatchInView(s)) return StResult::Ignored;
    if (StopwatchStopped(s)) {
        // StopwatchReading stays as it is, so a restart goes on from the last stop.
        s.StartTick = nowTick;
        s.StopwatchOn = "1";
        return StResult::Started;
    }
    // A StopwatchOn other than "1" (hand-edited) has no running segment to add.
    const std::int64_t segment =
        StopwatchRunning(s)
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(ElapsedMs(s.StartTick, nowTick), kWatchLimitMs))
            : 0;
    // The limit holds here too, as when a running stopwatch reaches it.
    const std::int64_t total =
        std::min<std::int64_t>(std::int64_t{ToWholeMs(s.StopwatchReading)} + segment, kWatchLimitMs);
    // A carried 5000 plus a segment of 2500 is stored as "7500".
    s.StopwatchReading = std::to_string(total);
    s.StopwatchOn = "0";
    return StResult::Stopped;
}

bool OnReset(AppSettings& s) {
    if (!StopwatchInView(s) || StopwatchRunning(s)) return false;
    s.StopwatchReading = "0";
    return true;
}

void OnMode(AppSettings& s) {
    if (s.LayoutMode == "0") {
        s.LayoutMode = "1";
    } else if (s.LayoutMode == "1") {
        s.LayoutMode = "0";
    }
}

std::optional<ModeButtons> ApplyMode(const AppSettings& s) {
    if (s.LayoutMode != "0" && s.LayoutMode != "1") return std::nullopt;
    const bool clock = s.LayoutMode == "0";
    // The caption names the layout OnMode would switch to, not the current one.
    ModeButtons b{clock ? kTitleStopwatch : std::string_view("時計"), std::nullopt};
    if (!ButtonsHidden(s)) b.stopwatchButtonsVisible = !clock;
    return b;
}

}  // namespace quillet
