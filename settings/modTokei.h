// The settings record and its profile: AppSettings, LoadSettings, SaveSettings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "settings/modINI.h"

namespace quillet {

inline constexpr std::string_view kProfileName = "Quillet.ini";
inline constexpr std::string_view kNoShortCut = "00000,00000000000";

// Every field is text in the very form the profile holds it.
struct AppSettings {
    std::string FontName, FontSize, FontBold, FontItalic, FontUnderLine, FontColor;
    std::string BackColor, Transparent, NotButton, Fore, Title;
    std::string ScreenX, ScreenY, ScreenW, ScreenH;
    std::string TimeFormat, DoubleRun;
    std::string WindowWaku, WindowWakuAX, WindowWakuAY, WindowWakuAW, WindowWakuAH;
    std::array<std::string, 4> ShortCut;  // ModeChange, StStart, StReset, CallOption
    std::string CallOption, RayoutMode;
    std::string ExitOption, Watching, ExitRecord;

    std::string IniPath;          // set when a profile was found, and by every save
    std::uint64_t StartTick = 0;  // tick at which the running segment began
};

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

// ExitRecord plus the running segment, as a signed 32-bit count of milliseconds.
std::int32_t WatchReading(const AppSettings& s, std::uint64_t nowTick);

// `folder` and `name` joined by exactly one backslash.
std::string PathJoin(const std::string& folder, const std::string& name);

void LoadSettings(AppSettings& s, const SettingsContext& ctx, const StartGeometry& geometry);
// True when the profile was written; a failed save leaves the old file as it was.
bool SaveSettings(AppSettings& s, const SettingsContext& ctx);

}  // namespace quillet
