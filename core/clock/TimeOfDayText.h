// The time of day as the clock writes it: "09:05:07", or in the 12-hour form
// "午前 9:05:07" (midnight 午前 0, noon 午後 0); with or without the seconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct LocalTime;

struct TimeOfDayForm {
    bool hour12 = false;
    bool seconds = true;
};

// Appended: at most 15 bytes, inside a string's own small buffer.
void AppendTimeOfDay(const LocalTime& t, TimeOfDayForm form, std::string& out);

// A text of one of those forms: a lap keeps the time of day as the clock showed it.
bool IsTimeOfDayText(std::string_view text);

// The texts of this form at their widest, every digit written as `digit` (the
// font's widest): a label laid out for the widest of them keeps its width as
// the hour goes from one digit to two and 午前 turns to 午後.
std::vector<std::string> WidestTimesOfDay(TimeOfDayForm form, char digit);

}  // namespace quillet
