// Control, timer and window-class names of the main window, in one place.
#pragma once

namespace quillet::MainWindowIds {

inline constexpr wchar_t kWindowClass[] = L"Quillet.frmMain";
// Registered message: a refused second start asks the running copy to come forward.
inline constexpr wchar_t kBringForwardMessage[] = L"Quillet.frmMain.BringForward";

// Child controls.
inline constexpr int clockLabel = 100;      // clock reading
inline constexpr int stopwatchLabel = 101;  // stopwatch reading
inline constexpr int modeButton = 110;
inline constexpr int startStopButton = 111;
inline constexpr int resetButton = 112;
inline constexpr int optionsButton = 113;

// The window's own messages (WM_APP and up).
inline constexpr unsigned kOpenLapList = 0x8000 + 10;   // the lap list left open at the last exit
inline constexpr unsigned kDropLapList = 0x8000 + 11;   // the user closed it: destroyed outside its own message
inline constexpr unsigned kTrayMessage = 0x8000 + 12;   // the notification-area icon: the mouse on it
inline constexpr unsigned kOpenTimer = 0x8000 + 13;     // the timer window, open at the last exit or missed meanwhile
inline constexpr unsigned kDropTimer = 0x8000 + 14;     // the user closed it
inline constexpr unsigned kOpenCalendar = 0x8000 + 15;  // the calendar, open at the last exit
inline constexpr unsigned kDropCalendar = 0x8000 + 16;  // the user closed it
inline constexpr unsigned kOpenAlarms = 0x8000 + 17;    // the alarm window open at the last exit, or alarms missed
inline constexpr unsigned kDropAlarms = 0x8000 + 18;    // the alarm window or a ring window closed

// Timers.
inline constexpr unsigned kClockTimer = 1;
inline constexpr unsigned kCaptionTimer = 2;
inline constexpr unsigned kShortcutTimer = 3;
inline constexpr unsigned kExitTimer = 4;
inline constexpr unsigned kSizeReadTimer = 5;
inline constexpr unsigned kSizeApplyTimer = 6;
inline constexpr unsigned kTrayRetryTimer = 7;   // the shell was not ready for the icon
inline constexpr unsigned kTimerDueTimer = 8;    // the countdown's or the alarm's due instant
inline constexpr unsigned kRingTimer = 9;        // twice a second while the alarm rings
inline constexpr unsigned kAlarmWakeTimer = 10;  // the alarms' next wake-up
inline constexpr unsigned kAlarmRingTimer = 11;  // twice a second while an alarm of the list rings
inline constexpr unsigned kChimeTimer = 12;      // the hourly chime's next :00 or :30

// Their intervals, in milliseconds; the clock and caption ticks' pace is ClockCadence's.
inline constexpr unsigned kShortcutMs = 100;
inline constexpr unsigned kEndMs = 100;
inline constexpr unsigned kSizeMs = 10;  // kSizeReadTimer, kSizeApplyTimer: one run each

}  // namespace quillet::MainWindowIds
