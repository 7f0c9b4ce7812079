// Control ids and class name of the lap list window.
#pragma once

namespace quillet::frmLapListIds {

inline constexpr wchar_t kWindowClass[] = L"QuilletLapList";
inline constexpr int lvwLaps = 100;
inline constexpr int cmdLap = 101;
inline constexpr int cmdCopy = 102;
inline constexpr int cmdSaveCsv = 103;
inline constexpr int cmdClear = 104;

}  // namespace quillet::frmLapListIds
