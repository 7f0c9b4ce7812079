// Control ids of the options dialog, in one place.
#pragma once

namespace quillet::OptionsDialogIds {

inline constexpr int okButton = 1;      // IDOK: Enter
inline constexpr int cancelButton = 2;  // IDCANCEL: Escape
inline constexpr int tabs = 1000;

// Tab 0
inline constexpr int fontButton = 1010;
inline constexpr int fontColourButton = 1011;
inline constexpr int backColourButton = 1012;
inline constexpr int seeThroughCheck = 1013;
inline constexpr int sampleBack = 1014;
inline constexpr int sampleText = 1015;
// Tab 1
inline constexpr int topmostCheck = 1020;
inline constexpr int hideButtonsCheck = 1021;
inline constexpr int framelessCheck = 1022;
inline constexpr int titleListLabel = 1023;
inline constexpr int titleList = 1024;
inline constexpr int layoutGroup = 1025;
inline constexpr int layoutChoice0 = 1026;  // + index, 0..2
inline constexpr int secondCopyCheck = 1029;
inline constexpr int clickThroughCheck = 1100;
inline constexpr int opacitySlider = 1101;
inline constexpr int opacityLabel = 1102;
inline constexpr int opacityValue = 1103;  // the slider's number
inline constexpr int startUpCheck = 1104;
inline constexpr int trayIconCheck = 1105;
// Tab 2
inline constexpr int shortcutLabel0 = 1030;   // + entry
inline constexpr int shortcutDelete0 = 1040;  // + entry
inline constexpr int shortcutButton0 = 1050;  // + entry; GWLP_USERDATA holds its back colour
inline constexpr int modeKeyNote = 1060;
inline constexpr int stopwatchKeysLabel = 1061;
inline constexpr int shortcutsAtOnceNote = 1062;
// Tab 3
inline constexpr int optionsClickChoice0 = 1070;  // + index, 0..1
// Tab 4
inline constexpr int keepStopwatchCheck = 1080;
inline constexpr int keepStopwatchNote = 1081;
// Tab 5
inline constexpr int clockFormatGroup = 1090;
inline constexpr int clockFormatChoice0 = 1091;  // + index, 0..1
inline constexpr int hour12Check = 1093;
// Tab 6: the hourly chime
inline constexpr int chimeCheck = 1110;
inline constexpr int chimeEveryChoice0 = 1111;  // + index, 0..1: on the hour, every half hour
inline constexpr int quietCheck = 1113;
inline constexpr int quietFromHourLabel = 1114;
inline constexpr int quietFromHourEdit = 1115;
inline constexpr int quietFromHourSpin = 1116;
inline constexpr int quietFromMinuteLabel = 1117;
inline constexpr int quietFromMinuteEdit = 1118;
inline constexpr int quietFromMinuteSpin = 1119;
inline constexpr int quietFromNote = 1120;  // から
inline constexpr int quietToHourLabel = 1121;
inline constexpr int quietToHourEdit = 1122;
inline constexpr int quietToHourSpin = 1123;
inline constexpr int quietToMinuteLabel = 1124;
inline constexpr int quietToMinuteEdit = 1125;
inline constexpr int quietToMinuteSpin = 1126;
inline constexpr int quietToNote = 1127;  // まで
inline constexpr int chimeSoundLabel = 1128;
inline constexpr int chimeSoundName = 1129;
inline constexpr int chimeSoundButton = 1130;
inline constexpr int chimeSystemSoundButton = 1131;

inline constexpr int kTabCount = 7;

}  // namespace quillet::OptionsDialogIds
