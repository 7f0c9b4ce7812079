// The settings record and its profile: AppSettings, LoadSettings, SaveSettings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "core/settings/KeptFile.h"
#include "core/settings/ProfileFile.h"

namespace quillet {

inline constexpr std::string_view kProfileName = "Quillet.ini";
inline constexpr std::string_view kNoShortcut = "00000,00000000000";

// The alarms' sections: [Alarm1], [Alarm2], ... in list order, read up to the
// first number that is missing and never beyond this many.
inline constexpr std::string_view kAlarmSection = "Alarm";
inline constexpr std::size_t kMaxAlarmSections = 50;

// One [AlarmN] section: its keys' texts, and all its lines as read (bytes of the
// profile's code page), which carry the keys the program does not know along
// when the list is renumbered.
struct AlarmSection {
    std::string Time, Days, Name, On, Snooze, Sound, SoundFile, Next;
    std::string lines;
    // Read from the profile, or written by the last save: a save then writes
    // only the keys whose texts changed, so a section that reads as no alarm
    // keeps every byte. A new alarm's section gets every key.
    bool inProfile = false;
};

// What start-up found at the profile's path. Only a profile that was read,
// or none at all, may be written at exit.
using ProfileLoad = KeptStart;

// Every field is text in the very form the profile holds it.
struct AppSettings {
    std::string FontName, FontSize, FontBold, FontItalic, FontUnderline, FontColor;
    std::string BackColor, SeeThrough, HideButtons, Topmost, CaptionItem;
    std::string ScreenX, ScreenY, ScreenW, ScreenH;
    std::string ClockFormat, AllowSecondCopy;
    std::string Frameless, FrameOffsetX, FrameOffsetY, FrameOffsetW, FrameOffsetH;
    std::array<std::string, 6> Shortcut;  // ModeChange, StStart, StReset, CallOption, StLap, StTimer
    std::string OptionsClickChoice, LayoutMode;
    std::string CarryStopwatch, StopwatchOn, StopwatchReading;
    // The lap list: "1" open at exit, "0" closed by the user, empty never shown;
    // its place and size in twips, empty until it was shown.
    std::string LapListShow, LapListX, LapListY, LapListW, LapListH;
    std::string Opacity, ClickThrough;  // Window: percent, and the mouse passing through
    std::string TrayIcon;               // Window: "1" / "0" as chosen; empty: the program's own default
    std::string TwelveHourClock;        // Window: "1" 午前/午後 with the hour 0 to 11
    // The timer: what is set (seconds; the alarm's time; the sound), whether it
    // counts ("1") or is paused ("2") with its due instant in UTC milliseconds
    // since 1970 or what was left, and its window as the lap list's.
    std::string TimerSeconds, TimerAtTime, TimerHour, TimerMinute, TimerSound, TimerSoundFile;
    std::string TimerState, TimerDue, TimerLeft;
    std::string TimerShow, TimerX, TimerY;
    // The calendar window: open at exit ("1") or closed ("0"), and its corner in twips.
    std::string CalendarShow, CalendarX, CalendarY;
    // The alarm window, as the calendar's.
    std::string AlarmsShow, AlarmsX, AlarmsY;
    // The hourly chime: on, every "60" or "30" minutes, the quiet span ("1") from
    // and to "HH:MM", its sound.
    std::string ChimeOn, ChimeEvery, ChimeQuiet, ChimeQuietFrom, ChimeQuietTo, ChimeSoundFile;
    // The alarms, in list order.
    std::vector<AlarmSection> Alarms;

    std::string ProfilePath;      // set when a profile was found, and by every save
    std::uint64_t StartTick = 0;  // tick at which the running segment began
    ProfileLoad Loaded = ProfileLoad::Missing;
    // How many [AlarmN] sections the list came from, at the load or the last save.
    std::size_t AlarmSectionsRead = 0;
    // Not stored: the icon's default, on for the program without a taskbar button,
    // whose only other way back is a second start.
    bool trayIconByDefault = false;
};

// How a save ended.
using SaveResult = KeepResult;

// What loading and saving need from outside.
struct SettingsContext {
    ProfileAccess profile;
    const TickSource& ticks;
    KeyStates& keys;
    std::string programFolder;  // UTF-8
};

// The screen and the main window as created, in twips: the placement defaults.
struct StartGeometry {
    float screenWidth = 0, screenHeight = 0;
    float windowWidth = 0, windowHeight = 0;
};

struct StopwatchReadings;
// StopwatchReading plus the running segment, as a signed 32-bit count of milliseconds.
std::int32_t WatchReading(const StopwatchReadings& watch, std::uint64_t nowTick);
std::int32_t WatchReading(const AppSettings& s, std::uint64_t nowTick);

// `folder` and `name` joined by exactly one backslash.
std::string PathJoin(const std::string& folder, const std::string& name);

// The record of a first run, with no profile at all.
AppSettings FirstRunSettings(const StartGeometry& geometry);

void LoadSettings(AppSettings& s, const SettingsContext& ctx, const StartGeometry& geometry);
// Whatever the result, a profile that is not written keeps its bytes.
SaveResult SaveSettings(AppSettings& s, const SettingsContext& ctx);

inline constexpr std::string_view kSaveProblemCaption = "設定の保存";

}  // namespace quillet
