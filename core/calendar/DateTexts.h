// The date's written forms: the caption's weekday and era items, and the calendar's line.
#pragma once

#include <string>

#include "core/calendar/CivilDate.h"
#include "core/calendar/JapaneseEras.h"

namespace quillet {

// Appended, so that a caption rewritten in place allocates nothing:
// "2027/01/03", and "2027/01/03(日)".
void AppendSlashedDate(CivilDate d, std::string& out);
void AppendWeekdayDate(CivilDate d, std::string& out);
// "令和9年1月3日(日)", "令和元年5月1日(水)"; before the first era "1867年12月31日(火)".
void AppendEraDate(CivilDate d, const JapaneseEras& eras, std::string& out);
// "2024年2月11日(日) 建国記念の日", or without a holiday "2024年2月10日(土)".
std::string CalendarLineText(CivilDate d);

}  // namespace quillet
