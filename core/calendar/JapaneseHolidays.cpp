#include "core/calendar/JapaneseHolidays.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr CivilDate kLawStart{1948, 7, 20};
constexpr CivilDate kSubstituteStart{1973, 4, 12};  // 振替休日
constexpr CivilDate kBetweenStart{1985, 12, 27};    // 国民の休日
constexpr int kStill = 9999;                        // a rule still in force

enum class Falls { OnDay, OnMonday, OnSpringEquinox, OnAutumnEquinox };

struct Rule {
    std::string_view name;
    int firstYear, lastYear;
    int month;
    int day;  // the day of the month, or which Monday of it
    Falls falls;
};

constexpr Rule kRules[] = {
    {"元日", 1948, kStill, 1, 1, Falls::OnDay},
    {"成人の日", 1948, 1999, 1, 15, Falls::OnDay},
    {"成人の日", 2000, kStill, 1, 2, Falls::OnMonday},
    {"建国記念の日", 1967, kStill, 2, 11, Falls::OnDay},
    {"天皇誕生日", 2020, kStill, 2, 23, Falls::OnDay},
    {"春分の日", 1948, kStill, 3, 0, Falls::OnSpringEquinox},
    {"天皇誕生日", 1948, 1988, 4, 29, Falls::OnDay},
    {"みどりの日", 1989, 2006, 4, 29, Falls::OnDay},
    {"昭和の日", 2007, kStill, 4, 29, Falls::OnDay},
    {"憲法記念日", 1948, kStill, 5, 3, Falls::OnDay},
    {"みどりの日", 2007, kStill, 5, 4, Falls::OnDay},
    {"こどもの日", 1948, kStill, 5, 5, Falls::OnDay},
    {"海の日", 1996, 2002, 7, 20, Falls::OnDay},
    {"海の日", 2003, kStill, 7, 3, Falls::OnMonday},
    {"山の日", 2016, kStill, 8, 11, Falls::OnDay},
    {"敬老の日", 1966, 2002, 9, 15, Falls::OnDay},
    {"敬老の日", 2003, kStill, 9, 3, Falls::OnMonday},
    {"秋分の日", 1948, kStill, 9, 0, Falls::OnAutumnEquinox},
    {"体育の日", 1966, 1999, 10, 10, Falls::OnDay},
    {"体育の日", 2000, 2019, 10, 2, Falls::OnMonday},
    {"スポーツの日", 2020, kStill, 10, 2, Falls::OnMonday},
    {"文化の日", 1948, kStill, 11, 3, Falls::OnDay},
    {"勤労感謝の日", 1948, kStill, 11, 23, Falls::OnDay},
    {"天皇誕生日", 1989, 2018, 12, 23, Falls::OnDay},
};

// The Olympic years, when the law put three holidays on other days.
constexpr Holiday kMoved[] = {
    {{2020, 7, 23}, "海の日"}, {{2020, 7, 24}, "スポーツの日"}, {{2020, 8, 10}, "山の日"},
    {{2021, 7, 22}, "海の日"}, {{2021, 7, 23}, "スポーツの日"}, {{2021, 8, 8}, "山の日"},
};

// Days a law of their own made holidays, counted as national holidays.
constexpr Holiday kOneOff[] = {
    {{1959, 4, 10}, "皇太子明仁親王の結婚の儀の行われる日"},
    {{1989, 2, 24}, "昭和天皇の大喪の礼の行われる日"},
    {{1990, 11, 12}, "即位礼正殿の儀の行われる日"},
    {{1993, 6, 9}, "皇太子徳仁親王の結婚の儀の行われる日"},
    {{2019, 5, 1}, "天皇の即位の日"},
    {{2019, 10, 22}, "即位礼正殿の儀の行われる日"},
};

// The day of March or September from the usual formula, in millionths of a day
// so that no rounding of floating point can move it.
int EquinoxDay(int year, long long base) {
    const long long since = year - 1980;
    return static_cast<int>((base + 242194 * since) / 1000000 - since / 4);
}

std::optional<CivilDate> DateIn(const Rule& r, int year) {
    if (year < r.firstYear || year > r.lastYear) return std::nullopt;
    for (const Holiday& moved : kMoved) {
        if (moved.date.year == year && moved.name == r.name) return moved.date;
    }
    const bool equinoxKnown = year >= kFirstEquinoxYear && year <= kLastEquinoxYear;
    switch (r.falls) {
        case Falls::OnDay: return CivilDate{year, r.month, r.day};
        case Falls::OnMonday: return NthWeekday(year, r.month, 1, r.day);
        case Falls::OnSpringEquinox:
            if (!equinoxKnown) return std::nullopt;
            return CivilDate{year, 3, EquinoxDay(year, 20'843'100)};
        case Falls::OnAutumnEquinox:
            if (!equinoxKnown) return std::nullopt;
            return CivilDate{year, 9, EquinoxDay(year, 23'248'800)};
    }
    return std::nullopt;
}

bool Holds(const std::vector<Holiday>& days, CivilDate d) {
    return std::any_of(days.begin(), days.end(), [&](const Holiday& h) { return h.date == d; });
}

void SortByDate(std::vector<Holiday>& days) {
    std::sort(days.begin(), days.end(), [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
}

}  // namespace

std::vector<Holiday> HolidaysOf(int year) {
    std::vector<Holiday> named;
    for (const Rule& r : kRules) {
        if (const auto d = DateIn(r, year); d && *d >= kLawStart) named.push_back({*d, r.name});
    }
    for (const Holiday& h : kOneOff) {
        if (h.date.year == year) named.push_back(h);
    }
    SortByDate(named);

    std::vector<Holiday> all = named;
    // A holiday on a Sunday gives its rest to the next day that is no holiday.
    // Until 2007 the law said "the next day", which never fell on one either.
    for (const Holiday& h : named) {
        if (h.date < kSubstituteStart || WeekdayOf(h.date) != 0) continue;
        CivilDate d = AddDays(h.date, 1);
        while (Holds(named, d)) d = AddDays(d, 1);
        if (!Holds(all, d)) all.push_back({d, "振替休日"});
    }
    // A day between two holidays is a holiday too, unless it is a Sunday.
    for (std::size_t i = 0; i + 1 < named.size(); ++i) {
        const CivilDate between = AddDays(named[i].date, 1);
        if (between < kBetweenStart || AddDays(between, 1) != named[i + 1].date) continue;
        if (WeekdayOf(between) != 0 && !Holds(all, between)) all.push_back({between, "国民の休日"});
    }
    SortByDate(all);
    return all;
}

std::optional<std::string_view> HolidayOn(CivilDate d) {
    for (const Holiday& h : HolidaysOf(d.year)) {
        if (h.date == d) return h.name;
    }
    return std::nullopt;
}

std::uint32_t HolidayDaysOfMonth(int year, int month) {
    std::uint32_t days = 0;
    for (const Holiday& h : HolidaysOf(year)) {
        if (h.date.month == month) days |= std::uint32_t{1} << (h.date.day - 1);
    }
    return days;
}

}  // namespace quillet
