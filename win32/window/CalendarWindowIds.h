// Control ids and class name of the calendar window.
#pragma once

namespace quillet::CalendarWindowIds {

inline constexpr wchar_t kWindowClass[] = L"QuilletCalendar";
inline constexpr int month = 300;    // the system's month calendar
inline constexpr int dayLine = 301;  // the selected day and its holiday

}  // namespace quillet::CalendarWindowIds
