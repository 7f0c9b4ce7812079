// Japan's national holidays, computed by the rules of 国民の祝日に関する法律 as
// they stood in each year, with the days the law moved or added by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/calendar/CivilDate.h"

namespace quillet {

struct Holiday {
    CivilDate date;
    std::string_view name;

    bool operator==(const Holiday&) const = default;
};

// The years whose 春分の日 and 秋分の日 the astronomical formula gives; outside
// them no day is an equinox holiday, rather than a wrong one.
inline constexpr int kFirstEquinoxYear = 1980;
inline constexpr int kLastEquinoxYear = 2099;

// Every holiday of the year, in date order (none before the law of 1948-07-20).
std::vector<Holiday> HolidaysOf(int year);
// The holiday's name on that day, if it is one.
std::optional<std::string_view> HolidayOn(CivilDate d);
// Bit d-1 set for each holiday on day d of the month: the month calendar's bold days.
std::uint32_t HolidayDaysOfMonth(int year, int month);

}  // namespace quillet
