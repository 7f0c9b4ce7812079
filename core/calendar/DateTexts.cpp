/*
 * Writes dates as text by appending to the caller's string, from which CalendarLineText alone
 * departs by returning a new one. The slashed forms pad their numbers to a fixed width; the
 * Japanese forms do not, and share one helper for month, day and weekday.
 */
#include "core/calendar/DateTexts.h"

#include "core/calendar/JapaneseHolidays.h"

namespace quillet {
namespace {

// Decimal, without leading zeros; `width` (the sign counted) pads with zeros up to it.
void AppendNumber(std::string& out, int value, int width = 1) {
    // Widened first, so that the lowest int can be negated without overflow.
    long long rest = value;
    if (rest < 0) {
        out += '-';
        rest = -rest;
        --width;
    }
    char digits[12];
    // Digits come out lowest first and are appended in reverse, after the padding: 3 at width 2
    // becomes "03".
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    for (int pad = n; pad < width; ++pad) out += '0';
    while (n > 0) out += digits[--n];
}

void AppendMonthDayWeekday(CivilDate d, std::string& out) {
    AppendNumber(out, d.month);
    out += "月";
    AppendNumber(out, d.day);
    out += "日(";
    out += WeekdayName(WeekdayOf(d));
    out += ')';
}

}  // namespace

void AppendSlashedDate(CivilDate d, std::string& out) {
    AppendNumber(out, d.year, 4);
    out += '/';
    AppendNumber(out, d.month, 2);
    out += '/';
    AppendNumber(out, d.day, 2);
}

void AppendWeekdayDate(CivilDate d, std::string& out) {
    AppendSlashedDate(d, out);
    out += '(';
    out += WeekdayName(WeekdayOf(d));
    out += ')';
}

void AppendEraDate(CivilDate d, const JapaneseEras& eras, std::string& out) {
    if (const auto era = eras.EraOf(d)) {
        out += era->name;
        // An era's first year is written 元, not 1.
        if (era->year == 1) {
            out += "元";
        } else {
            AppendNumber(out, era->year);
        }
    } else {
        AppendNumber(out, d.year);
    }
    out += "年";
    AppendMonthDayWeekday(d, out);
}

std::string CalendarLineText(CivilDate d) {
    std::string line;
    AppendNumber(line, d.year);
    line += "年";
    AppendMonthDayWeekday(d, line);
    if (const auto name = HolidayOn(d)) {
        line += ' ';
        line += *name;
    }
    return line;
}

}  // namespace quillet
