/*
 * Turns the settings record into one plain value: CaptionOf maps the caption's text to an enum,
 * and the shared setting readers supply the other fields.
 */
#include "core/clock/ClockReadings.h"

#include "core/clock/Stopwatch.h"

namespace quillet {
namespace {

CaptionShows CaptionOf(const std::string& item) {
    // The match is exact, byte for byte: 月日 followed by a space reaches the last return.
    if (item == "時刻") return CaptionShows::TimeOfDay;
    if (item == "月日") return CaptionShows::Date;
    if (item == "月日＋時刻") return CaptionShows::DateAndTime;
    if (item == "月日(曜日)") return CaptionShows::DateAndWeekday;
    if (item == "和暦") return CaptionShows::EraDate;
    if (item == "ストップウォッチ") return CaptionShows::Stopwatch;
    return CaptionShows::ProgramName;
}

}  // namespace

ClockReadings ClockReadingsOf(const AppSettings& s) {
    ClockReadings r;
    r.clockShowsSeconds = ClockShowsSeconds(s);
    r.hour12 = TwelveHourChosen(s);
    r.caption = CaptionOf(s.CaptionItem);
    r.stopwatchInView = StopwatchInView(s);
    r.watch = StopwatchReadingsOf(s);
    return r;
}

}  // namespace quillet
