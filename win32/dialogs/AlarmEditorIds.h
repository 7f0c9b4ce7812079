// Control ids of the alarm editor.
#pragma once

namespace quillet::AlarmEditorIds {

inline constexpr int hourLabel = 400, hourEdit = 401, hourSpin = 402;
inline constexpr int minuteLabel = 403, minuteEdit = 404, minuteSpin = 405;
inline constexpr int dayCheck0 = 410;  // + day from Sunday
inline constexpr int nameLabel = 420, nameEdit = 421;
inline constexpr int snoozeLabel = 422, snoozeEdit = 423, snoozeSpin = 424, snoozeUnit = 425;
inline constexpr int soundCheck = 430, chooseSoundButton = 431, soundName = 432;
inline constexpr int why = 440;  // why the last input was refused

}  // namespace quillet::AlarmEditorIds
