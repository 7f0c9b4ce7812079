#include "core/settings/SettingsFile.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/settings/MainWindowDesign.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

// A field of the record; the item is the alarm's place in the list, for the
// rows of the alarms' sections only.
template <std::string AppSettings::*F>
std::string& Field(AppSettings& s, std::size_t) {
    return s.*F;
}
template <std::size_t I>
std::string& ShortcutField(AppSettings& s, std::size_t) {
    return s.Shortcut[I];
}
template <std::string AlarmSection::*F>
std::string& AlarmField(AppSettings& s, std::size_t item) {
    return s.Alarms[item].*F;
}

// How a save writes a setting: its text as it stands, or for the stopwatch's
// state, stopped at zero unless the stopwatch is carried over. What the texts
// mean is read in SettingReadings, once, not from this table.
enum class Saved { AsItStands, StopwatchState };

// A default that is a part of the window centred on the screen, from the start geometry.
enum class Centred { No, X, Y, W, H };

struct Default {
    const char* text = "";
    Centred centred = Centred::No;
};
constexpr Default kCentredX{"", Centred::X}, kCentredY{"", Centred::Y}, kCentredW{"", Centred::W},
    kCentredH{"", Centred::H};

// One row per setting: where it is stored, what a first run (no profile) and a
// profile without the key give it, and how a save writes it. Load, save and the
// first run all go by this table; its order is the order a save writes the keys.
// The rows of section kAlarmSection are the keys of each alarm's section,
// [Alarm1], [Alarm2], ...: read and written for every alarm of the list, after
// the other rows, in the same pass over the same profile.
struct SettingRow {
    const char* section;
    const char* key;
    std::string& (*field)(AppSettings&, std::size_t item);
    Default firstRun;
    Default missing;
    Saved saved;
    // Keys added later (the laps, the opacity): written only once they hold
    // something else than this, or are in the file already, so that a profile
    // of a user who never touches them keeps the keys it always had.
    const char* untouched = nullptr;
};

namespace design = MainWindowDesign;
constexpr const char* kAlarm = kAlarmSection.data();

bool EachAlarm(const SettingRow& row) { return row.section == kAlarmSection; }

constexpr SettingRow kSettings[] = {
    {"FONT",
     "Name",
     &Field<&AppSettings::FontName>,
     {design::kFontName.data()},
     {design::kFontName.data()},
     Saved::AsItStands},
    {"FONT", "Size", &Field<&AppSettings::FontSize>, {design::kFontSize.data()}, {"12"}, Saved::AsItStands},
    {"FONT", "Bold", &Field<&AppSettings::FontBold>, {"False"}, {"False"}, Saved::AsItStands},
    {"FONT", "Italic", &Field<&AppSettings::FontItalic>, {"False"}, {"False"}, Saved::AsItStands},
    {"FONT", "UnderLine", &Field<&AppSettings::FontUnderline>, {"False"}, {"False"}, Saved::AsItStands},
    // Pure green on black as designed; the system's button colours for a key the profile lacks.
    {"FONT",
     "Color",
     &Field<&AppSettings::FontColor>,
     {design::kFontColorText.data()},
     {"-2147483630"},
     Saved::AsItStands},
    {"Window",
     "BackColor",
     &Field<&AppSettings::BackColor>,
     {design::kBackColorText.data()},
     {"-2147483633"},
     Saved::AsItStands},
    {"Window", "Transparent", &Field<&AppSettings::SeeThrough>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "NotButton", &Field<&AppSettings::HideButtons>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "Fore", &Field<&AppSettings::Topmost>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "Title", &Field<&AppSettings::CaptionItem>, {"プログラム名"}, {"プログラム名"}, Saved::AsItStands},
    {"Window", "SCREEN_X", &Field<&AppSettings::ScreenX>, kCentredX, kCentredX, Saved::AsItStands},
    {"Window", "SCREEN_Y", &Field<&AppSettings::ScreenY>, kCentredY, kCentredY, Saved::AsItStands},
    {"Window", "SCREEN_W", &Field<&AppSettings::ScreenW>, kCentredW, kCentredW, Saved::AsItStands},
    {"Window", "SCREEN_H", &Field<&AppSettings::ScreenH>, kCentredH, kCentredH, Saved::AsItStands},
    {"Window", "TIME", &Field<&AppSettings::ClockFormat>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "DoubleRun", &Field<&AppSettings::AllowSecondCopy>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "WindowWaku", &Field<&AppSettings::Frameless>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "WindowWakuAX", &Field<&AppSettings::FrameOffsetX>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "WindowWakuAY", &Field<&AppSettings::FrameOffsetY>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "WindowWakuAW", &Field<&AppSettings::FrameOffsetW>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "WindowWakuAH", &Field<&AppSettings::FrameOffsetH>, {"0"}, {"0"}, Saved::AsItStands},
    {"Window", "Opacity", &Field<&AppSettings::Opacity>, {"100"}, {"100"}, Saved::AsItStands, "100"},
    {"Window", "ClickThrough", &Field<&AppSettings::ClickThrough>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"Window", "TrayIcon", &Field<&AppSettings::TrayIcon>, {""}, {""}, Saved::AsItStands, ""},
    // The clock's faces.
    {"Window", "Hour12", &Field<&AppSettings::TwelveHourClock>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"ShortCut", "ModeChange", &ShortcutField<0>, {kNoShortcut.data()}, {kNoShortcut.data()}, Saved::AsItStands},
    {"ShortCut", "StStart", &ShortcutField<1>, {kNoShortcut.data()}, {kNoShortcut.data()}, Saved::AsItStands},
    {"ShortCut", "StReset", &ShortcutField<2>, {kNoShortcut.data()}, {kNoShortcut.data()}, Saved::AsItStands},
    {"ShortCut", "CallOption", &ShortcutField<3>, {kNoShortcut.data()}, {kNoShortcut.data()}, Saved::AsItStands},
    {"ShortCut",
     "StLap",
     &ShortcutField<4>,
     {kNoShortcut.data()},
     {kNoShortcut.data()},
     Saved::AsItStands,
     kNoShortcut.data()},
    {"ShortCut",
     "StTimer",
     &ShortcutField<5>,
     {kNoShortcut.data()},
     {kNoShortcut.data()},
     Saved::AsItStands,
     kNoShortcut.data()},
    // The mouse rule, not the shortcut.
    {"Option", "CallOption", &Field<&AppSettings::OptionsClickChoice>, {"1"}, {"1"}, Saved::AsItStands},
    {"Rayout", "Mode", &Field<&AppSettings::LayoutMode>, {"0"}, {"0"}, Saved::AsItStands},
    {"StopWatch", "ExitOption", &Field<&AppSettings::CarryStopwatch>, {"0"}, {"0"}, Saved::AsItStands},
    {"StopWatch", "Watching", &Field<&AppSettings::StopwatchOn>, {"0"}, {"0"}, Saved::StopwatchState},
    {"StopWatch", "ExitRecord", &Field<&AppSettings::StopwatchReading>, {"0"}, {"0"}, Saved::StopwatchState},
    // "1" open at exit, "0" closed by the user, empty never shown; place and size in twips.
    {"LapList", "Show", &Field<&AppSettings::LapListShow>, {""}, {""}, Saved::AsItStands, ""},
    {"LapList", "X", &Field<&AppSettings::LapListX>, {""}, {""}, Saved::AsItStands, ""},
    {"LapList", "Y", &Field<&AppSettings::LapListY>, {""}, {""}, Saved::AsItStands, ""},
    {"LapList", "W", &Field<&AppSettings::LapListW>, {""}, {""}, Saved::AsItStands, ""},
    {"LapList", "H", &Field<&AppSettings::LapListH>, {""}, {""}, Saved::AsItStands, ""},
    // The timer, written once it was used.
    {"Timer", "Seconds", &Field<&AppSettings::TimerSeconds>, {"180"}, {"180"}, Saved::AsItStands, "180"},
    {"Timer", "AtTime", &Field<&AppSettings::TimerAtTime>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"Timer", "Hour", &Field<&AppSettings::TimerHour>, {"7"}, {"7"}, Saved::AsItStands, "7"},
    {"Timer", "Minute", &Field<&AppSettings::TimerMinute>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"Timer", "Sound", &Field<&AppSettings::TimerSound>, {"1"}, {"1"}, Saved::AsItStands, "1"},
    {"Timer", "SoundFile", &Field<&AppSettings::TimerSoundFile>, {""}, {""}, Saved::AsItStands, ""},
    {"Timer", "State", &Field<&AppSettings::TimerState>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"Timer", "Due", &Field<&AppSettings::TimerDue>, {""}, {""}, Saved::AsItStands, ""},
    {"Timer", "Left", &Field<&AppSettings::TimerLeft>, {""}, {""}, Saved::AsItStands, ""},
    {"Timer", "Show", &Field<&AppSettings::TimerShow>, {""}, {""}, Saved::AsItStands, ""},
    {"Timer", "X", &Field<&AppSettings::TimerX>, {""}, {""}, Saved::AsItStands, ""},
    {"Timer", "Y", &Field<&AppSettings::TimerY>, {""}, {""}, Saved::AsItStands, ""},
    // The calendar window, written once it was shown.
    {"Calendar", "Show", &Field<&AppSettings::CalendarShow>, {""}, {""}, Saved::AsItStands, ""},
    {"Calendar", "X", &Field<&AppSettings::CalendarX>, {""}, {""}, Saved::AsItStands, ""},
    {"Calendar", "Y", &Field<&AppSettings::CalendarY>, {""}, {""}, Saved::AsItStands, ""},
    // The alarm window, written once it was shown.
    {"Alarms", "Show", &Field<&AppSettings::AlarmsShow>, {""}, {""}, Saved::AsItStands, ""},
    {"Alarms", "X", &Field<&AppSettings::AlarmsX>, {""}, {""}, Saved::AsItStands, ""},
    {"Alarms", "Y", &Field<&AppSettings::AlarmsY>, {""}, {""}, Saved::AsItStands, ""},
    // The hourly chime, written once it was used.
    {"Chime", "On", &Field<&AppSettings::ChimeOn>, {"0"}, {"0"}, Saved::AsItStands, "0"},
    {"Chime", "Every", &Field<&AppSettings::ChimeEvery>, {"60"}, {"60"}, Saved::AsItStands, "60"},
    {"Chime", "Quiet", &Field<&AppSettings::ChimeQuiet>, {"1"}, {"1"}, Saved::AsItStands, "1"},
    {"Chime", "QuietFrom", &Field<&AppSettings::ChimeQuietFrom>, {"22:00"}, {"22:00"}, Saved::AsItStands, "22:00"},
    {"Chime", "QuietTo", &Field<&AppSettings::ChimeQuietTo>, {"07:00"}, {"07:00"}, Saved::AsItStands, "07:00"},
    {"Chime", "SoundFile", &Field<&AppSettings::ChimeSoundFile>, {""}, {""}, Saved::AsItStands, ""},
    // Each alarm's section. A section without a time reads as no alarm; Next is
    // there while the alarm is on.
    {kAlarm, "Time", &AlarmField<&AlarmSection::Time>, {""}, {""}, Saved::AsItStands},
    {kAlarm, "Days", &AlarmField<&AlarmSection::Days>, {"0000000"}, {"0000000"}, Saved::AsItStands},
    {kAlarm, "Name", &AlarmField<&AlarmSection::Name>, {""}, {""}, Saved::AsItStands},
    {kAlarm, "On", &AlarmField<&AlarmSection::On>, {"1"}, {"1"}, Saved::AsItStands},
    {kAlarm, "Snooze", &AlarmField<&AlarmSection::Snooze>, {"5"}, {"5"}, Saved::AsItStands},
    {kAlarm, "Sound", &AlarmField<&AlarmSection::Sound>, {"1"}, {"1"}, Saved::AsItStands},
    {kAlarm, "SoundFile", &AlarmField<&AlarmSection::SoundFile>, {""}, {""}, Saved::AsItStands},
    {kAlarm, "Next", &AlarmField<&AlarmSection::Next>, {""}, {""}, Saved::AsItStands, ""},
};

std::string DefaultText(const Default& d, const StartGeometry& g) {
    switch (d.centred) {
        case Centred::No: return d.text;
        case Centred::X: return SingleText((g.screenWidth - g.windowWidth) / 2.0f);
        case Centred::Y: return SingleText((g.screenHeight - g.windowHeight) / 2.0f);
        case Centred::W: return SingleText(g.windowWidth);
        case Centred::H: return SingleText(g.windowHeight);
    }
    return d.text;
}

// No alarm until the profile names one.
enum class Defaults { FirstRun, MissingKeys };
void SetDefaults(AppSettings& s, const StartGeometry& g, Defaults which) {
    for (const SettingRow& row : kSettings) {
        if (EachAlarm(row)) continue;
        row.field(s, 0) = DefaultText(which == Defaults::FirstRun ? row.firstRun : row.missing, g);
    }
    s.Alarms.clear();
    s.AlarmSectionsRead = 0;
}

bool Untouched(const SettingRow& row, AppSettings& s, const ProfileFile& f) {
    if (!row.untouched || row.field(s, 0) != row.untouched) return false;
    std::string present;
    return !f.Read(row.section, row.key, present);
}

// An alarm's key keeps its line when its text is the one there, or when the
// key is missing and its text is what a missing key reads as.
bool AlarmKeyUnchanged(const SettingRow& row, AppSettings& s, std::size_t item, const ProfileFile& f,
                       const std::string& section) {
    const std::string& text = row.field(s, item);
    std::string present;
    if (f.Read(section, row.key, present)) return present == text;
    if (row.untouched && text == row.untouched) return true;
    return s.Alarms[item].inProfile && text == row.missing.text;
}

std::string AlarmSectionName(std::size_t number) { return std::string(kAlarmSection) + std::to_string(number); }

void ReadAlarms(AppSettings& s, const ProfileFile& f) {
    for (std::size_t n = 1; n <= kMaxAlarmSections; ++n) {
        const std::string section = AlarmSectionName(n);
        if (!f.HasSection(section)) break;
        s.Alarms.emplace_back();
        for (const SettingRow& row : kSettings) {
            if (!EachAlarm(row)) continue;
            std::string& field = row.field(s, n - 1);
            field = row.missing.text;
            f.Read(section, row.key, field);
        }
        s.Alarms.back().lines = f.SectionLines(section);
        s.Alarms.back().inProfile = true;
    }
    s.AlarmSectionsRead = s.Alarms.size();
}

// Alarm i goes into [Alarm<i+1>] with the lines it was read with, its keys
// written over them; the sections of alarms deleted since go.
void WriteAlarms(AppSettings& s, ProfileFile& f) {
    const std::size_t count = std::min(s.Alarms.size(), kMaxAlarmSections);
    // A section the list never read (after a missing number) that a longer list
    // would now write over, or that would join the list next time, moves up
    // past the list's end, leaving a number free between them.
    std::size_t free = count + 2;
    for (std::size_t n = s.AlarmSectionsRead + 1; n <= std::min(count + 1, kMaxAlarmSections); ++n) {
        const std::string section = AlarmSectionName(n);
        if (!f.HasSection(section)) continue;
        while (f.HasSection(AlarmSectionName(free))) ++free;
        f.RenameSection(section, AlarmSectionName(free));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string section = AlarmSectionName(i + 1);
        f.ReplaceSection(section, s.Alarms[i].lines);
        for (const SettingRow& row : kSettings) {
            if (!EachAlarm(row) || AlarmKeyUnchanged(row, s, i, f, section)) continue;
            f.Write(section, row.key, row.field(s, i));
        }
    }
    for (std::size_t n = count + 1; n <= s.AlarmSectionsRead; ++n) f.RemoveSection(AlarmSectionName(n));
    // What a second save starts from: the sections as this one leaves them.
    for (std::size_t i = 0; i < count; ++i) {
        s.Alarms[i].lines = f.SectionLines(AlarmSectionName(i + 1));
        s.Alarms[i].inProfile = true;
    }
}

}  // namespace

std::int32_t WatchReading(const StopwatchReadings& watch, std::uint64_t nowTick) {
    const std::int64_t record = watch.recordMs;
    if (!watch.running) return static_cast<std::int32_t>(record);
    const std::uint64_t segment =
        std::min<std::uint64_t>(ElapsedMs(watch.startTick, nowTick), std::numeric_limits<std::int32_t>::max());
    const std::int64_t sum = record + static_cast<std::int64_t>(segment);
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t WatchReading(const AppSettings& s, std::uint64_t nowTick) {
    return WatchReading(StopwatchReadingsOf(s), nowTick);
}

std::string PathJoin(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

AppSettings FirstRunSettings(const StartGeometry& geometry) {
    AppSettings s;
    SetDefaults(s, geometry, Defaults::FirstRun);
    return s;
}

void LoadSettings(AppSettings& s, const SettingsContext& ctx, const StartGeometry& geometry) {
    ctx.keys.Flush();
    const std::string path = PathJoin(ctx.programFolder, std::string(kProfileName));
    OpenedFile opened = OpenKeptFile(ctx.profile.storage, path);
    s.Loaded = opened.start;
    if (opened.start == KeptStart::Missing) {
        SetDefaults(s, geometry, Defaults::FirstRun);
        return;
    }
    s.ProfilePath = path;
    // Every key not found keeps the default set here.
    SetDefaults(s, geometry, Defaults::MissingKeys);
    if (opened.start == KeptStart::Unreadable) return;
    const ProfileFile f(ctx.profile, path, std::move(opened.bytes));
    // The whole file was read at once: the order of the look-ups changes nothing.
    for (const SettingRow& row : kSettings) {
        if (!EachAlarm(row)) f.Read(row.section, row.key, row.field(s, 0));
    }
    ReadAlarms(s, f);
    // A stopwatch saved running resumes from this moment; time spent not running is not counted.
    if (s.StopwatchOn == "1") s.StartTick = ctx.ticks.NowMs();
}

SaveResult SaveSettings(AppSettings& s, const SettingsContext& ctx) {
    s.ProfilePath = PathJoin(ctx.programFolder, std::string(kProfileName));
    if (StopwatchCarried(s) && s.StopwatchOn == "1") {
        // Fold the running segment in and restart it, so that it counts once
        // however often the profile is saved.
        const std::uint64_t now = ctx.ticks.NowMs();
        s.StopwatchReading = std::to_string(WatchReading(s, now));
        s.StartTick = now;
    }
    // A profile start-up could not read holds settings this run never saw.
    if (s.Loaded == ProfileLoad::Unreadable) return SaveResult::NotRead;

    // Read again now: what another program added meanwhile is kept. Written in
    // memory in the order of key-by-key writes, then replaced in one step.
    ProfileFile f(ctx.profile, s.ProfilePath);
    if (!f.WasRead()) return SaveResult::Failed;
    const bool carried = StopwatchCarried(s);
    for (const SettingRow& row : kSettings) {
        if (EachAlarm(row) || Untouched(row, s, f)) continue;
        // A stopwatch not carried over is stored as stopped at zero.
        const bool folded = row.saved == Saved::StopwatchState && !carried;
        f.Write(row.section, row.key, folded ? "0" : row.field(s, 0));
    }
    WriteAlarms(s, f);
    const SaveResult result = KeepFile(ctx.profile.storage, s.ProfilePath, s.Loaded, f.Bytes());
    // A second save finds the list where this one put it.
    if (WasKept(result)) s.AlarmSectionsRead = std::min(s.Alarms.size(), kMaxAlarmSections);
    return result;
}

}  // namespace quillet
