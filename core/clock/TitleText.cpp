#include "core/clock/TitleText.h"

#include "core/calendar/DateTexts.h"
#include "core/clock/TimeOfDayText.h"

namespace quillet {
namespace {

// The caption's time has always had its seconds; the 12-hour form follows the
// clock's choice of them, as the label does.
TimeOfDayForm CaptionTimeForm(const ClockReadings& r) {
    return r.hour12 ? TimeOfDayForm{true, r.clockShowsSeconds} : TimeOfDayForm{false, true};
}

CivilDate DateOf(const LocalTime& t) { return {t.year, t.month, t.day}; }

}  // namespace

void TitleText(const ClockReadings& r, const LocalTime& now, std::string_view watchLabel, const JapaneseEras& eras,
               std::string& out) {
    out.clear();
    switch (r.caption) {
        case CaptionShows::TimeOfDay: AppendTimeOfDay(now, CaptionTimeForm(r), out); break;
        case CaptionShows::Date: AppendSlashedDate(DateOf(now), out); break;
        case CaptionShows::DateAndTime:
            AppendSlashedDate(DateOf(now), out);
            out += ' ';
            AppendTimeOfDay(now, CaptionTimeForm(r), out);
            break;
        case CaptionShows::DateAndWeekday: AppendWeekdayDate(DateOf(now), out); break;
        case CaptionShows::EraDate: AppendEraDate(DateOf(now), eras, out); break;
        case CaptionShows::Stopwatch: out += watchLabel; break;
        case CaptionShows::ProgramName: out += kVersionTitle; break;
    }
}

void TitleText(const ClockReadings& r, const LocalTime& now, std::string_view watchLabel, std::string& out) {
    TitleText(r, now, watchLabel, JapaneseEras::BuiltIn(), out);
}

std::string TitleText(const AppSettings& s, const LocalTime& now, std::string_view watchLabel) {
    std::string out;
    TitleText(ClockReadingsOf(s), now, watchLabel, out);
    return out;
}

}  // namespace quillet
