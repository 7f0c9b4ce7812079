// The alarms and the chime in the settings record, read and written in one place.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/alarms/AlarmClock.h"
#include "core/alarms/Chime.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// "HH:MM" as minutes of the day; numbers out of range read as the nearest time
// of day; nothing for text that is no time.
std::optional<int> MinuteOfDayFrom(std::string_view text);

// Each section in list order. One without a readable time reads as no alarm
// (and is kept as it stands); other values out of range or odd read as the
// nearest sound ones.
std::vector<KeptAlarm> KeptAlarmsFrom(const AppSettings& s);
// The alarms' texts in the profile's forms; a section that read as no alarm
// keeps its texts.
void StoreKeptAlarms(const std::vector<KeptAlarm>& alarms, AppSettings& s);

ChimeSetup ChimeSetupFrom(const AppSettings& s);
void StoreChimeSetup(const ChimeSetup& setup, AppSettings& s);

}  // namespace quillet
