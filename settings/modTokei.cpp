#include "settings/modTokei.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "settings/frmMainDesign.h"
#include "settings/SettingText.h"

namespace quillet {
namespace {

std::string BoolText(bool b) { return b ? "True" : "False"; }

struct Placement {
    std::string x, y, w, h;
};

Placement Centred(const StartGeometry& g) {
    return {SingleText((g.screenWidth - g.windowWidth) / 2.0f), SingleText((g.screenHeight - g.windowHeight) / 2.0f),
            SingleText(g.windowWidth), SingleText(g.windowHeight)};
}

template <std::string AppSettings::*F>
std::string& Field(AppSettings& s) {
    return s.*F;
}
template <std::size_t I>
std::string& ShortCutField(AppSettings& s) {
    return s.ShortCut[I];
}

// Values shared by the first run and the missing-key defaults.
void SetCommonDefaults(AppSettings& s, const StartGeometry& g) {
    s.Transparent = s.NotButton = s.Fore = "0";
    s.Title = "プログラム名";
    const Placement p = Centred(g);
    s.ScreenX = p.x;
    s.ScreenY = p.y;
    s.ScreenW = p.w;
    s.ScreenH = p.h;
    s.DoubleRun = "0";
    for (auto& key : s.ShortCut) key = kNoShortCut;
    s.WindowWaku = s.WindowWakuAX = s.WindowWakuAY = s.WindowWakuAW = s.WindowWakuAH = "0";
    s.TimeFormat = "0";
    s.CallOption = "1";
    s.RayoutMode = "0";
    s.ExitOption = s.Watching = s.ExitRecord = "0";
    s.LapListShow = s.LapListX = s.LapListY = s.LapListW = s.LapListH = "";
    s.Opacity = "100";
    s.ClickThrough = "0";
}

void SetFirstRunValues(AppSettings& s, const StartGeometry& g) {
    namespace d = frmMainDesign;
    s.FontName = d::kFontName;
    s.FontSize = d::kFontSize;
    s.FontBold = BoolText(d::kFontBold);
    s.FontItalic = BoolText(d::kFontItalic);
    s.FontUnderLine = BoolText(d::kFontUnderLine);
    s.FontColor = std::to_string(d::kFontColor);
    s.BackColor = std::to_string(d::kBackColor);
    SetCommonDefaults(s, g);
}

void SetMissingKeyDefaults(AppSettings& s, const StartGeometry& g) {
    s.FontName = frmMainDesign::kFontName;
    s.FontSize = "12";
    s.FontBold = s.FontItalic = s.FontUnderLine = "False";
    s.FontColor = "-2147483630";  // system colour: button text
    s.BackColor = "-2147483633";  // system colour: button face
    SetCommonDefaults(s, g);
}

struct ProfileKey {
    const char* section;
    const char* key;
    std::string& (*field)(AppSettings&);
    // Keys added later (the laps, the opacity): written only once they hold
    // something else than this, or are in the file already, so that a profile
    // of a user who never touches them keeps the keys it always had.
    const char* untouched = nullptr;
};

// Every key but the stopwatch state, in the order a save writes them.
constexpr ProfileKey kKeys[] = {
    {"FONT", "Name", &Field<&AppSettings::FontName>},
    {"FONT", "Size", &Field<&AppSettings::FontSize>},
    {"FONT", "Bold", &Field<&AppSettings::FontBold>},
    {"FONT", "Italic", &Field<&AppSettings::FontItalic>},
    {"FONT", "UnderLine", &Field<&AppSettings::FontUnderLine>},
    {"FONT", "Color", &Field<&AppSettings::FontColor>},
    {"Window", "BackColor", &Field<&AppSettings::BackColor>},
    {"Window", "Transparent", &Field<&AppSettings::Transparent>},
    {"Window", "NotButton", &Field<&AppSettings::NotButton>},
    {"Window", "Fore", &Field<&AppSettings::Fore>},
    {"Window", "Title", &Field<&AppSettings::Title>},
    {"Window", "SCREEN_X", &Field<&AppSettings::ScreenX>},
    {"Window", "SCREEN_Y", &Field<&AppSettings::ScreenY>},
    {"Window", "SCREEN_W", &Field<&AppSettings::ScreenW>},
    {"Window", "SCREEN_H", &Field<&AppSettings::ScreenH>},
    {"Window", "TIME", &Field<&AppSettings::TimeFormat>},
    {"Window", "DoubleRun", &Field<&AppSettings::DoubleRun>},
    {"Window", "WindowWaku", &Field<&AppSettings::WindowWaku>},
    {"Window", "WindowWakuAX", &Field<&AppSettings::WindowWakuAX>},
    {"Window", "WindowWakuAY", &Field<&AppSettings::WindowWakuAY>},
    {"Window", "WindowWakuAW", &Field<&AppSettings::WindowWakuAW>},
    {"Window", "WindowWakuAH", &Field<&AppSettings::WindowWakuAH>},
    {"Window", "Opacity", &Field<&AppSettings::Opacity>, "100"},
    {"Window", "ClickThrough", &Field<&AppSettings::ClickThrough>, "0"},
    {"ShortCut", "ModeChange", &ShortCutField<0>},
    {"ShortCut", "StStart", &ShortCutField<1>},
    {"ShortCut", "StReset", &ShortCutField<2>},
    {"ShortCut", "CallOption", &ShortCutField<3>},
    {"ShortCut", "StLap", &ShortCutField<4>, kNoShortCut.data()},
    {"Option", "CallOption", &Field<&AppSettings::CallOption>},  // the mouse rule, not the shortcut
    {"Rayout", "Mode", &Field<&AppSettings::RayoutMode>},
    {"StopWatch", "ExitOption", &Field<&AppSettings::ExitOption>},
    {"LapList", "Show", &Field<&AppSettings::LapListShow>, ""},
    {"LapList", "X", &Field<&AppSettings::LapListX>, ""},
    {"LapList", "Y", &Field<&AppSettings::LapListY>, ""},
    {"LapList", "W", &Field<&AppSettings::LapListW>, ""},
    {"LapList", "H", &Field<&AppSettings::LapListH>, ""},
};

bool Untouched(const ProfileKey& k, AppSettings& s, const ProfileFile& f) {
    if (!k.untouched || k.field(s) != k.untouched) return false;
    std::string present;
    return !f.Read(k.section, k.key, present);
}

}  // namespace

std::int32_t WatchReading(const AppSettings& s, std::uint64_t nowTick) {
    const std::int64_t record = ToWholeMs(s.ExitRecord);
    if (s.Watching != "1") return static_cast<std::int32_t>(record);
    const std::uint64_t segment =
        std::min<std::uint64_t>(ElapsedMs(s.StartTick, nowTick), std::numeric_limits<std::int32_t>::max());
    const std::int64_t sum = record + static_cast<std::int64_t>(segment);
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::string PathJoin(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

void LoadSettings(AppSettings& s, const SettingsContext& ctx, const StartGeometry& geometry) {
    ctx.keys.Flush();
    const std::string path = PathJoin(ctx.programFolder, std::string(kProfileName));
    OpenedFile opened = OpenKeptFile(ctx.profile.storage, path);
    s.Loaded = opened.start;
    if (opened.start == KeptStart::Missing) {
        SetFirstRunValues(s, geometry);
        return;
    }
    s.IniPath = path;
    // Every key not found keeps the default set here.
    SetMissingKeyDefaults(s, geometry);
    if (opened.start == KeptStart::Unreadable) return;
    const ProfileFile f(ctx.profile, path, std::move(opened.bytes));
    // The whole file was read at once: the order of the look-ups changes nothing.
    for (const ProfileKey& k : kKeys) f.Read(k.section, k.key, k.field(s));
    f.Read("StopWatch", "Watching", s.Watching);
    // A stopwatch saved running resumes from this moment; time spent not running is not counted.
    if (s.Watching == "1") s.StartTick = ctx.ticks.NowMs();
    f.Read("StopWatch", "ExitRecord", s.ExitRecord);
}

SaveResult SaveSettings(AppSettings& s, const SettingsContext& ctx) {
    s.IniPath = PathJoin(ctx.programFolder, std::string(kProfileName));
    if (s.ExitOption == "1" && s.Watching == "1") {
        // Fold the running segment in and restart it, so that it counts once
        // however often the profile is saved.
        const std::uint64_t now = ctx.ticks.NowMs();
        s.ExitRecord = std::to_string(WatchReading(s, now));
        s.StartTick = now;
    }
    // A profile start-up could not read holds settings this run never saw.
    if (s.Loaded == ProfileLoad::Unreadable) return SaveResult::NotRead;

    // Read again now: what another program added meanwhile is kept. Written in
    // memory in the order of key-by-key writes, then replaced in one step.
    ProfileFile f(ctx.profile, s.IniPath);
    if (!f.WasRead()) return SaveResult::Failed;
    for (const ProfileKey& k : kKeys) {
        if (!Untouched(k, s, f)) f.Write(k.section, k.key, k.field(s));
    }
    const bool carried = s.ExitOption == "1";
    f.Write("StopWatch", "Watching", carried ? s.Watching : "0");
    f.Write("StopWatch", "ExitRecord", carried ? s.ExitRecord : "0");
    return KeepFile(ctx.profile.storage, s.IniPath, s.Loaded, f.Bytes());
}

std::string SaveProblemText(SaveResult result, const std::string& iniPath) {
    return NotKeptText({{KeptKind::Settings, result, iniPath}});
}

}  // namespace quillet
