#include "core/clock/TitleText.h"

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

void AppendTwo(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

void AppendTimeOfDay(const LocalTime& t, std::string& out) {
    AppendTwo(out, t.hour);
    out += ':';
    AppendTwo(out, t.minute);
    out += ':';
    AppendTwo(out, t.second);
}

void AppendDate(const LocalTime& t, std::string& out) {
    out += ZeroPadded(t.year, 4);  // short: kept in the string itself
    out += '/';
    AppendTwo(out, t.month);
    out += '/';
    AppendTwo(out, t.day);
}

}  // namespace

void TitleText(const ClockReadings& r, const LocalTime& now, std::string_view watchLabel, std::string& out) {
    out.clear();
    switch (r.caption) {
        case CaptionShows::TimeOfDay: AppendTimeOfDay(now, out); break;
        case CaptionShows::Date: AppendDate(now, out); break;
        case CaptionShows::DateAndTime:
            AppendDate(now, out);
            out += ' ';
            AppendTimeOfDay(now, out);
            break;
        case CaptionShows::Stopwatch: out += watchLabel; break;
        case CaptionShows::ProgramName: out += kVersionTitle; break;
    }
}

std::string TitleText(const AppSettings& s, const LocalTime& now, std::string_view watchLabel) {
    std::string out;
    TitleText(ClockReadingsOf(s), now, watchLabel, out);
    return out;
}

}  // namespace quillet
