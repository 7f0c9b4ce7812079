// Control ids and class name of the timer window.
#pragma once

namespace quillet::TimerWindowIds {

inline constexpr wchar_t kWindowClass[] = L"QuilletTimer";
inline constexpr int display = 200;  // what is left, large
inline constexpr int hourEdit = 210, minuteEdit = 211, secondEdit = 212;
inline constexpr int hourSpin = 215, minuteSpin = 216, secondSpin = 217;
inline constexpr int preset0 = 220;  // + preset
inline constexpr int atTimeCheck = 230;
inline constexpr int alarmHourEdit = 231, alarmMinuteEdit = 232;
inline constexpr int alarmHourSpin = 235, alarmMinuteSpin = 236;
inline constexpr int soundCheck = 240;
inline constexpr int chooseSoundButton = 241;
inline constexpr int soundName = 242;
inline constexpr int status = 250;
inline constexpr int startButton = 260;
inline constexpr int resetButton = 261;
inline constexpr int label0 = 270;  // + label: 時間, 分, 秒, 時, 分

inline constexpr unsigned kDisplayTimer = 1;

}  // namespace quillet::TimerWindowIds
