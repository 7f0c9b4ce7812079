// Control ids and class name of the lap list window.
#pragma once

namespace quillet::LapListWindowIds {

inline constexpr wchar_t kWindowClass[] = L"QuilletLapList";
inline constexpr int lapView = 100;
inline constexpr int lapButton = 101;
inline constexpr int copyButton = 102;
inline constexpr int saveCsvButton = 103;
inline constexpr int clearButton = 104;

}  // namespace quillet::LapListWindowIds
