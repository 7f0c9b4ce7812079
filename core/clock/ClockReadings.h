// What the clock's ticks read of the settings, computed once when the settings
// change: a tick compares and parses no text.
#pragma once

#include "core/settings/SettingReadings.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// The caption's item; any text but the six named ones shows the program's name.
enum class CaptionShows { ProgramName, TimeOfDay, Date, DateAndTime, DateAndWeekday, EraDate, Stopwatch };

struct ClockReadings {
    bool clockShowsSeconds = true;
    bool hour12 = false;  // 午前/午後 on the label and in the caption's time
    CaptionShows caption = CaptionShows::ProgramName;
    bool stopwatchInView = false;  // in a label or in the caption
    StopwatchReadings watch;

    bool operator==(const ClockReadings&) const = default;
};

ClockReadings ClockReadingsOf(const AppSettings& s);

}  // namespace quillet
