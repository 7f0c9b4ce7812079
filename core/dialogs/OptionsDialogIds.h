// Control ids of the options dialog, in one place.
#pragma once

namespace quillet::OptionsDialogIds {

inline constexpr int cmdOK = 1;      // IDOK: Enter
inline constexpr int cmdCancel = 2;  // IDCANCEL: Escape
inline constexpr int SSTab1 = 1000;

// Tab 0
inline constexpr int cmdFont = 1010;
inline constexpr int cmdFontColor = 1011;
inline constexpr int cmdBackColor = 1012;
inline constexpr int chkBackInvisible = 1013;
inline constexpr int picFontBack = 1014;
inline constexpr int lblTest = 1015;
// Tab 1
inline constexpr int topmostCheck = 1020;
inline constexpr int hideButtonsCheck = 1021;
inline constexpr int framelessCheck = 1022;
inline constexpr int Label1 = 1023;
inline constexpr int cmbTitle = 1024;
inline constexpr int Frame1 = 1025;
inline constexpr int layoutChoice0 = 1026;  // + index, 0..2
inline constexpr int chkDoubleStart = 1029;
inline constexpr int chkClickThrough = 1100;
inline constexpr int sldOpacity = 1101;
inline constexpr int lblOpacity = 1102;
inline constexpr int lblOpacityValue = 1103;  // the slider's number
inline constexpr int chkStartUp = 1104;
inline constexpr int trayIconCheck = 1105;
// Tab 2
inline constexpr int lblShortCut0 = 1030;     // + entry
inline constexpr int cmdDelShortCut0 = 1040;  // + entry
inline constexpr int cmdShortCut0 = 1050;     // + entry; GWLP_USERDATA holds its back colour
inline constexpr int Label5 = 1060;
inline constexpr int Label2 = 1061;
inline constexpr int Label3 = 1062;
// Tab 3
inline constexpr int optOption0 = 1070;  // + index, 0..1
// Tab 4
inline constexpr int keepStopwatchCheck = 1080;
inline constexpr int Label4 = 1081;
// Tab 5
inline constexpr int Frame2 = 1090;
inline constexpr int optTime0 = 1091;  // + index, 0..1

inline constexpr int kTabCount = 6;

}  // namespace quillet::OptionsDialogIds
