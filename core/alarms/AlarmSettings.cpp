/*
 * Translates the alarms and the chime between the settings record's texts and typed values, in
 * both directions. Reading is lenient: a text that cannot be used falls back to a default, except
 * an alarm's time, without which its section yields no alarm. Each KeptAlarm carries its source
 * section along and storing starts from that copy, so what was not understood survives a load and
 * a save.
 */
#include "core/alarms/AlarmSettings.h"

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

// Index 0 is Sunday, so Monday and Wednesday give "0101000", the form DaysFrom reads back.
std::string DaysText(const Weekdays& days) {
    std::string text;
    for (std::size_t d = 0; d < days.size(); ++d) text += days.test(d) ? '1' : '0';
    return text;
}

// Seven flags from Sunday on: a '1' turns its day on; anything else, and a day
// the text is too short for, leaves it off.
Weekdays DaysFrom(std::string_view text) {
    Weekdays days;
    for (std::size_t d = 0; d < days.size() && d < text.size(); ++d) days.set(d, text[d] == '1');
    return days;
}

std::string TimeText(int minuteOfDay) { return TimeOfDayText(minuteOfDay / 60, minuteOfDay % 60); }

}  // namespace

// Cuts at the first colon; -1, outside both ranges, marks a half that is no number. "07:30" gives
// 7 * 60 + 30 = 450.
std::optional<int> MinuteOfDayFrom(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::int64_t hour = WholeNumberIn(text.substr(0, colon), 0, 23, -1);
    const std::int64_t minute = WholeNumberIn(text.substr(colon + 1), 0, 59, -1);
    if (hour < 0 || minute < 0) return std::nullopt;
    return static_cast<int>(hour * 60 + minute);
}

std::vector<KeptAlarm> KeptAlarmsFrom(const AppSettings& s) {
    std::vector<KeptAlarm> alarms;
    alarms.reserve(s.Alarms.size());
    for (const AlarmSection& section : s.Alarms) {
        KeptAlarm kept;
        kept.section = section;
        if (const std::optional<int> time = MinuteOfDayFrom(section.Time)) {
            Alarm a;
            a.hour = *time / 60;
            a.minute = *time % 60;
            a.days = DaysFrom(section.Days);
            a.name = section.Name;
            a.on = FlagOn(section.On);
            a.snoozeMinutes = static_cast<int>(
                WholeNumberIn(section.Snooze, kSnoozeMinMinutes, kSnoozeMaxMinutes, kSnoozeDefaultMinutes));
            // Off only when turned off, as the timer's sound.
            a.sound = section.Sound != "0";
            a.soundFile = section.SoundFile;
            kept.alarm = std::move(a);
            // The range starts at -1, not 0, so that a number below zero also ends as no due
            // instant rather than as one in 1970.
            const std::int64_t next = WholeNumberIn(section.Next, -1, kLatestKeptInstantMs, -1);
            if (next >= 0) kept.nextUtcMs = next;
        }
        alarms.push_back(std::move(kept));
    }
    return alarms;
}

void StoreKeptAlarms(const std::vector<KeptAlarm>& alarms, AppSettings& s) {
    // The list is rebuilt in the order of `alarms`; a section with no entry there is gone from the
    // record.
    s.Alarms.clear();
    s.Alarms.reserve(alarms.size());
    for (const KeptAlarm& kept : alarms) {
        AlarmSection section = kept.section;
        if (kept.alarm) {
            const Alarm& a = *kept.alarm;
            section.Time = AlarmTimeText(a);
            section.Days = DaysText(a.days);
            section.Name = a.name;
            section.On = a.on ? "1" : "0";
            section.Snooze = std::to_string(a.snoozeMinutes);
            section.Sound = a.sound ? "1" : "0";
            section.SoundFile = a.soundFile;
            // An alarm that is off leaves no instant behind, so an old one cannot come back at the
            // next load.
            section.Next = a.on && kept.nextUtcMs ? std::to_string(*kept.nextUtcMs) : "";
        }
        s.Alarms.push_back(std::move(section));
    }
}

ChimeSetup ChimeSetupFrom(const AppSettings& s) {
    const ChimeSetup defaults;
    ChimeSetup c;
    c.on = FlagOn(s.ChimeOn);
    // Only 30 means half hours; any other value reads as hourly.
    c.halfHours = ToNumber(s.ChimeEvery) == 30.0;
    // Only "0" turns the quiet span off; any other text leaves it on, as the default is.
    c.quiet = s.ChimeQuiet != "0";
    c.quietFrom = MinuteOfDayFrom(s.ChimeQuietFrom).value_or(defaults.quietFrom);
    c.quietTo = MinuteOfDayFrom(s.ChimeQuietTo).value_or(defaults.quietTo);
    c.soundFile = s.ChimeSoundFile;
    return c;
}

void StoreChimeSetup(const ChimeSetup& setup, AppSettings& s) {
    s.ChimeOn = setup.on ? "1" : "0";
    s.ChimeEvery = setup.halfHours ? "30" : "60";
    s.ChimeQuiet = setup.quiet ? "1" : "0";
    s.ChimeQuietFrom = TimeText(setup.quietFrom);
    s.ChimeQuietTo = TimeText(setup.quietTo);
    s.ChimeSoundFile = setup.soundFile;
}

}  // namespace quillet
