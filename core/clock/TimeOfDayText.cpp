/*
 * Writes a time of day, checks that a text has such a form, and builds the widest texts for a
 * layout. The three must agree: a change to what AppendTimeOfDay writes needs the same change in
 * IsTimeOfDayText, or ParseLapStore drops stored laps that carry the new form.
 */
#include "core/clock/TimeOfDayText.h"

#include "core/clock/Stopwatch.h"

namespace quillet {
namespace {

constexpr std::string_view kMorning = "午前";
constexpr std::string_view kAfternoon = "午後";
// IsTimeOfDayText removes either word by the length of kMorning.
static_assert(kMorning.size() == kAfternoon.size());

void AppendTwo(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

void AppendTimeOfDay(const LocalTime& t, TimeOfDayForm form, std::string& out) {
    if (form.hour12) {
        // Gives 0 to 11: hours 0 and 12 both become 0, and 15 becomes 3.
        const int hour = t.hour % 12;
        out += t.hour < 12 ? kMorning : kAfternoon;
        out += ' ';
        if (hour >= 10) out += '1';
        out += static_cast<char>('0' + hour % 10);
    } else {
        AppendTwo(out, t.hour);
    }
    out += ':';
    AppendTwo(out, t.minute);
    if (!form.seconds) return;
    out += ':';
    AppendTwo(out, t.second);
}

bool IsTimeOfDayText(std::string_view text) {
    const auto digits = [](std::string_view t) {
        for (const char c : t) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    std::string_view hour;
    if (text.starts_with(kMorning) || text.starts_with(kAfternoon)) {
        text.remove_prefix(kMorning.size());
        if (!text.starts_with(' ')) return false;
        text.remove_prefix(1);
        hour = text.substr(0, text.find(':'));
        // The 12-hour form has no leading zero, so 9, 10 and 11 pass while 09 and 12 do not.
        if (!digits(hour) || hour.empty() || hour.size() > 2 || (hour.size() == 2 && hour != "10" && hour != "11")) {
            return false;
        }
    } else {
        hour = text.substr(0, 2);
        if (hour.size() != 2 || !digits(hour)) return false;
    }
    text.remove_prefix(hour.size());
    // ":MM" and, with the seconds, ":SS".
    if (text.size() != 3 && text.size() != 6) return false;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        // Lengths 3 and 6 make each step a full colon and two digits.
        if (text[i] != ':' || !digits(text.substr(i + 1, 2))) return false;
    }
    return true;
}

std::vector<std::string> WidestTimesOfDay(TimeOfDayForm form, char digit) {
    const std::string pairOfDigits(2, digit);
    std::string numbers = pairOfDigits + ":" + pairOfDigits;
    if (form.seconds) numbers += ":" + pairOfDigits;
    if (!form.hour12) return {numbers};
    // The hour has two digits here too, since 10 and 11 are the widest the 12-hour form writes.
    return {std::string(kMorning) + " " + numbers, std::string(kAfternoon) + " " + numbers};
}

}  // namespace quillet
