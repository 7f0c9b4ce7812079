#include "settings/modTokei.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/frmMainDesign.h"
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

constexpr const char* kShortCutKeys[4] = {"ModeChange", "StStart", "StReset", "CallOption"};

}  // namespace

std::string PathJoin(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

void LoadSettings(AppSettings& s, const SettingsContext& ctx, const StartGeometry& geometry) {
    ctx.keys.Flush();
    const std::string path = PathJoin(ctx.programFolder, std::string(kProfileName));
    if (!ctx.profile.storage.IsOrdinaryFile(path)) {
        SetFirstRunValues(s, geometry);
        return;
    }
    s.IniPath = path;
    // Every key not found keeps the default set here.
    SetMissingKeyDefaults(s, geometry);
    const ProfileFile f(ctx.profile, path);
    f.Read("FONT", "Name", s.FontName);
    f.Read("FONT", "Size", s.FontSize);
    f.Read("FONT", "Bold", s.FontBold);
    f.Read("FONT", "Italic", s.FontItalic);
    f.Read("FONT", "UnderLine", s.FontUnderLine);
    f.Read("FONT", "Color", s.FontColor);
    f.Read("Window", "BackColor", s.BackColor);
    f.Read("Window", "Transparent", s.Transparent);
    f.Read("Window", "NotButton", s.NotButton);
    f.Read("Window", "Fore", s.Fore);
    f.Read("Window", "Title", s.Title);
    f.Read("Window", "SCREEN_X", s.ScreenX);
    f.Read("Window", "SCREEN_Y", s.ScreenY);
    f.Read("Window", "SCREEN_W", s.ScreenW);
    f.Read("Window", "SCREEN_H", s.ScreenH);
    f.Read("Window", "DoubleRun", s.DoubleRun);
    for (int i = 0; i < 4; ++i) f.Read("ShortCut", kShortCutKeys[i], s.ShortCut[i]);
    f.Read("Window", "WindowWaku", s.WindowWaku);
    f.Read("Window", "WindowWakuAX", s.WindowWakuAX);
    f.Read("Window", "WindowWakuAY", s.WindowWakuAY);
    f.Read("Window", "WindowWakuAW", s.WindowWakuAW);
    f.Read("Window", "WindowWakuAH", s.WindowWakuAH);
    f.Read("Window", "TIME", s.TimeFormat);
    f.Read("Option", "CallOption", s.CallOption);
    f.Read("Rayout", "Mode", s.RayoutMode);
    f.Read("StopWatch", "ExitOption", s.ExitOption);
    f.Read("StopWatch", "Watching", s.Watching);
    // A stopwatch saved running resumes from this moment; time spent not running is not counted.
    if (s.Watching == "1") s.StartTick = ctx.ticks.NowMs();
    f.Read("StopWatch", "ExitRecord", s.ExitRecord);
}

bool SaveSettings(AppSettings& s, const SettingsContext& ctx) {
    s.IniPath = PathJoin(ctx.programFolder, std::string(kProfileName));
    // Written in memory in the order of key-by-key writes, then replaced in one step.
    ProfileFile f(ctx.profile, s.IniPath);
    f.Write("FONT", "Name", s.FontName);
    f.Write("FONT", "Size", s.FontSize);
    f.Write("FONT", "Bold", s.FontBold);
    f.Write("FONT", "Italic", s.FontItalic);
    f.Write("FONT", "UnderLine", s.FontUnderLine);
    f.Write("FONT", "Color", s.FontColor);
    f.Write("Window", "BackColor", s.BackColor);
    f.Write("Window", "Transparent", s.Transparent);
    f.Write("Window", "NotButton", s.NotButton);
    f.Write("Window", "Fore", s.Fore);
    f.Write("Window", "Title", s.Title);
    f.Write("Window", "SCREEN_X", s.ScreenX);
    f.Write("Window", "SCREEN_Y", s.ScreenY);
    f.Write("Window", "SCREEN_W", s.ScreenW);
    f.Write("Window", "SCREEN_H", s.ScreenH);
    f.Write("Window", "TIME", s.TimeFormat);
    f.Write("Window", "DoubleRun", s.DoubleRun);
    f.Write("Window", "WindowWaku", s.WindowWaku);
    f.Write("Window", "WindowWakuAX", s.WindowWakuAX);
    f.Write("Window", "WindowWakuAY", s.WindowWakuAY);
    f.Write("Window", "WindowWakuAW", s.WindowWakuAW);
    f.Write("Window", "WindowWakuAH", s.WindowWakuAH);
    for (int i = 0; i < 4; ++i) f.Write("ShortCut", kShortCutKeys[i], s.ShortCut[i]);
    f.Write("Option", "CallOption", s.CallOption);
    f.Write("Rayout", "Mode", s.RayoutMode);
    f.Write("StopWatch", "ExitOption", s.ExitOption);
    if (s.ExitOption != "1") {
        f.Write("StopWatch", "Watching", "0");
        f.Write("StopWatch", "ExitRecord", "0");
    } else {
        f.Write("StopWatch", "Watching", s.Watching);
        if (s.Watching == "1") {
            // Fold the running segment in and restart it, so that it counts once
            // however often the profile is saved.
            const std::uint64_t now = ctx.ticks.NowMs();
            const std::uint64_t segment = now >= s.StartTick ? now - s.StartTick : 0;
            const std::int64_t folded = std::int64_t{ToWholeMs(s.ExitRecord)} +
                                        static_cast<std::int64_t>(std::min<std::uint64_t>(segment, INT32_MAX));
            s.ExitRecord = std::to_string(std::min<std::int64_t>(folded, std::numeric_limits<std::int32_t>::max()));
            s.StartTick = now;
        }
        f.Write("StopWatch", "ExitRecord", s.ExitRecord);
    }
    return f.Commit();
}

}  // namespace quillet
