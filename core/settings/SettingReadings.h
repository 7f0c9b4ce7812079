// What the settings' texts mean, read in one place: windows, dialogs and rules
// ask these, never compare the texts themselves. The layout mode and the
// caption choice each have their own reader (the layout and the title text).
#pragma once

#include <cstdint>

#include "core/settings/SettingText.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// Flags: on for the number one in any form a profile may hold it ("1", "1.0", "+1").
inline bool ButtonsHidden(const AppSettings& s) { return FlagOn(s.HideButtons); }
inline bool FrameHidden(const AppSettings& s) { return FlagOn(s.Frameless); }
inline bool AlwaysOnTop(const AppSettings& s) { return FlagOn(s.Topmost); }
inline bool BackgroundSeeThrough(const AppSettings& s) { return FlagOn(s.SeeThrough); }
inline bool ClickThroughChosen(const AppSettings& s) { return FlagOn(s.ClickThrough); }

// The notification-area icon: as chosen once the user chose, else the program's default.
inline bool TrayIconShown(const AppSettings& s) {
    return s.TrayIcon.empty() ? s.trayIconByDefault : FlagOn(s.TrayIcon);
}

// These go by their exact texts, as they always have: a hand-edited value
// other than the ones named reads as the rest of the program expects.
inline bool OneCopyOnly(const AppSettings& s) { return s.AllowSecondCopy == "0"; }  // anything else allows more
inline bool StopwatchCarried(const AppSettings& s) { return s.CarryStopwatch == "1"; }
// Running is "1" (StopwatchRunning); stopped is "0"; another text is neither.
inline bool StopwatchStopped(const AppSettings& s) { return s.StopwatchOn == "0"; }
inline bool ClockShowsSeconds(const AppSettings& s) { return s.ClockFormat == "0"; }
inline bool TwelveHourChosen(const AppSettings& s) { return s.TwelveHourClock == "1"; }
inline bool CaptionShowsVersion(const AppSettings& s) { return s.CaptionItem == "0"; }
inline bool CaptionShowsStopwatch(const AppSettings& s) { return s.CaptionItem == "ストップウォッチ"; }
// The hidden frame's offsets were recorded once and are kept from then on.
inline bool FrameOffsetsRecorded(const AppSettings& s) { return s.FrameOffsetX != "0"; }

// The stopwatch as stored: the ticks add the running segment to it.
struct StopwatchReadings {
    bool running = false;         // "1"; stopped or a hand-edited text has no running segment
    std::int64_t recordMs = 0;    // the reading before the running segment
    std::uint64_t startTick = 0;  // where the running segment began

    bool operator==(const StopwatchReadings&) const = default;
};
inline StopwatchReadings StopwatchReadingsOf(const AppSettings& s) {
    return {s.StopwatchOn == "1", ToWholeMs(s.StopwatchReading), s.StartTick};
}

// Which click on the time text opens the options dialog.
enum class OptionsClick { Single, Double, Neither };
inline OptionsClick OptionsOpenedBy(const AppSettings& s) {
    if (s.OptionsClickChoice == "0") return OptionsClick::Single;
    if (s.OptionsClickChoice == "1") return OptionsClick::Double;
    return OptionsClick::Neither;
}

// The lap list at the last exit.
enum class LapListAtExit { Open, ClosedByUser, NeverShown };
inline LapListAtExit LapListWas(const AppSettings& s) {
    if (s.LapListShow == "1") return LapListAtExit::Open;
    if (s.LapListShow == "0") return LapListAtExit::ClosedByUser;
    return LapListAtExit::NeverShown;
}

}  // namespace quillet
