// Control ids and class names of the alarm window and the ring window.
#pragma once

namespace quillet::AlarmWindowIds {

inline constexpr wchar_t kListClass[] = L"QuilletAlarms";
inline constexpr int list = 300;
inline constexpr int addButton = 301, editButton = 302, removeButton = 303;

inline constexpr wchar_t kRingClass[] = L"QuilletAlarmRing";
inline constexpr int stopButton = 320, snoozeButton = 321;
inline constexpr int lineTime0 = 330;  // + line: the time and a missed one's note
inline constexpr int lineName0 = 360;  // + line: the name, large

}  // namespace quillet::AlarmWindowIds
