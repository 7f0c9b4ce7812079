// One alarm as the user sets it, what the editor accepts for it and the texts
// the alarm window shows of it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/Platform.h"

namespace quillet {

inline constexpr int kSnoozeMinMinutes = 1;
inline constexpr int kSnoozeMaxMinutes = 60;
inline constexpr int kSnoozeDefaultMinutes = 5;

// Days of the week, bit 0 Sunday to bit 6 Saturday; none: the alarm rings once.
using Weekdays = std::bitset<7>;
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"日", "月", "火", "水", "木", "金", "土"};

struct Alarm {
    int hour = 7, minute = 0;  // local time of day, 24-hour
    Weekdays days;
    std::string name;  // UTF-8, only what the profile's code page holds
    bool on = true;
    int snoozeMinutes = kSnoozeDefaultMinutes;
    bool sound = true;
    std::string soundFile;  // UTF-8; empty: the system's sound

    bool operator==(const Alarm&) const = default;
};

inline bool RingsOnce(const Alarm& alarm) { return alarm.days.none(); }

// The alarm with its numbers brought into their ranges.
Alarm WithinRanges(Alarm alarm);

// "07:05".
std::string TimeOfDayText(int hour, int minute);
inline std::string AlarmTimeText(const Alarm& alarm) { return TimeOfDayText(alarm.hour, alarm.minute); }
// The 繰り返し column: 「1回」, 「毎日」, 「平日」, 「週末」, else the days from Sunday on, 「月水金」.
std::string RepeatText(const Weekdays& days);

// The editor's number fields: the typed digits as a number in range, or nothing
// (no number, out of range, or empty while the user types), and the field stays.
std::optional<int> HourFromText(std::string_view text);
std::optional<int> MinuteFromText(std::string_view text);
std::optional<int> SnoozeFromText(std::string_view text);

// Why the profile cannot keep `text` (a name, a sound file's path) as it is, in
// a few words for the user; nothing when it can.
std::optional<std::string> WhyNotKept(std::string_view text, const ProfileCodec& codec);

}  // namespace quillet
