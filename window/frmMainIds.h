// Control, timer and window-class names of the main window, in one place.
#pragma once

namespace quillet::frmMainIds {

inline constexpr wchar_t kWindowClass[] = L"Quillet.frmMain";
// Registered message: a refused second start asks the running copy to come forward.
inline constexpr wchar_t kBringForwardMessage[] = L"Quillet.frmMain.BringForward";

// Child controls.
inline constexpr int lblCaption0 = 100;  // clock reading
inline constexpr int lblCaption1 = 101;  // stopwatch reading
inline constexpr int cmdMode = 110;
inline constexpr int cmdSt = 111;
inline constexpr int cmdReset = 112;
inline constexpr int cmdOpt = 113;

// The window's own messages (WM_APP and up).
inline constexpr unsigned kOpenLapList = 0x8000 + 10;  // the lap list left open at the last exit
inline constexpr unsigned kDropLapList = 0x8000 + 11;  // the user closed it: destroyed outside its own message

// Timers.
inline constexpr unsigned timeTokei = 1;
inline constexpr unsigned TimeTitle = 2;
inline constexpr unsigned timeShortCutKey = 3;
inline constexpr unsigned timeEnd = 4;
inline constexpr unsigned timeGetSize = 5;
inline constexpr unsigned timeSetSize = 6;

// Their intervals, in milliseconds; the clock and caption ticks' pace is ClockCadence's.
inline constexpr unsigned kShortCutMs = 100;
inline constexpr unsigned kEndMs = 100;
inline constexpr unsigned kSizeMs = 10;  // timeGetSize, timeSetSize: one run each

}  // namespace quillet::frmMainIds
