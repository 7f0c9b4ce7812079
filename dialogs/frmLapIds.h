// Control ids of the record editor, in one place.
#pragma once

namespace quillet::frmLapIds {

// Index i of each array is unit i (0 hours ... 3 milliseconds); OK and Cancel are IDOK, IDCANCEL.
inline constexpr int Label1 = 1000;
inline constexpr int HScrollLap = 1010;
inline constexpr int txtLap = 1020;
inline constexpr int lblLap = 1030;
inline constexpr int lblKanma = 1040;

}  // namespace quillet::frmLapIds
