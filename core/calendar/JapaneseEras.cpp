/*
 * Keeps a list of eras sorted by first day and finds a date's era by searching it from the newest
 * back. The list is the built-in table, or the system's entries with the built-in ones filling the
 * gaps. The two free functions at the end turn the system's forms of an era into the Era values
 * that the constructor takes.
 */
#include "core/calendar/JapaneseEras.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillet {
namespace {

// Holds a view where Era holds a std::string, so the table can be constexpr.
struct BuiltInEra {
    CivilDate start;
    std::string_view name;
};

// 明治 from the first day of 1868, as Windows counts it: the era was proclaimed
// late that year for the whole of it, and the lunar calendar was in use then.
constexpr std::array<BuiltInEra, 5> kBuiltIn = {{
    {{1868, 1, 1}, "明治"},
    {{1912, 7, 30}, "大正"},
    {{1926, 12, 25}, "昭和"},
    {{1989, 1, 8}, "平成"},
    {{2019, 5, 1}, "令和"},
}};

std::vector<Era> BuiltInList() {
    std::vector<Era> list;
    list.reserve(kBuiltIn.size());
    for (const BuiltInEra& e : kBuiltIn) list.push_back({e.start, std::string(e.name)});
    return list;
}

}  // namespace

JapaneseEras::JapaneseEras() : eras_(BuiltInList()) {}

JapaneseEras::JapaneseEras(const std::vector<Era>& system) {
    for (const Era& e : system) {
        if (e.name.empty() || !IsRealDate(e.start)) continue;
        // The same name or the same first day counts as the same era, and the first entry handed
        // in wins.
        const bool seen = std::any_of(eras_.begin(), eras_.end(),
                                      [&](const Era& kept) { return kept.name == e.name || kept.start == e.start; });
        if (!seen) eras_.push_back(e);
    }
    // Runs after the system's entries, so where both know an era the system's first day and name
    // stand.
    for (const BuiltInEra& e : kBuiltIn) {
        const bool listed = std::any_of(eras_.begin(), eras_.end(),
                                        [&](const Era& kept) { return kept.name == e.name || kept.start == e.start; });
        if (!listed) eras_.push_back({e.start, std::string(e.name)});
    }
    // EraOf relies on this order: its search from the back stops at the first era begun by the
    // date.
    std::sort(eras_.begin(), eras_.end(), [](const Era& a, const Era& b) { return a.start < b.start; });
}

// 2019-04-30 is before 令和 began, so it falls to 平成: 2019 - 1989 + 1 = 31. The name returned is a
// view into this table and must not outlive it.
std::optional<EraYear> JapaneseEras::EraOf(CivilDate d) const {
    for (auto e = eras_.rbegin(); e != eras_.rend(); ++e) {
        if (e->start <= d) return EraYear{e->name, d.year - e->start.year + 1};
    }
    return std::nullopt;
}

const JapaneseEras& JapaneseEras::BuiltIn() {
    static const JapaneseEras table;
    return table;
}

Era EraFromFirstYear(int year, std::string name) {
    for (const BuiltInEra& e : kBuiltIn) {
        if (e.name == name && e.start.year == year) return {e.start, std::move(name)};
    }
    return {{year, 1, 1}, std::move(name)};
}

std::optional<Era> EraFromListing(std::string_view firstDay, std::string_view names) {
    // The length is tested first, since the fixed positions read here and in `number` need all ten
    // characters.
    if (firstDay.size() != 10 || firstDay[4] != ' ' || firstDay[7] != ' ') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (firstDay[i] < '0' || firstDay[i] > '9') return -1;
            value = value * 10 + (firstDay[i] - '0');
        }
        return value;
    };
    const CivilDate start{number(0, 4), number(5, 2), number(8, 2)};
    // Keeps what stands before the first underscore; without one, find gives npos and the whole
    // text is the name.
    const std::string_view name = names.substr(0, names.find('_'));
    if (!IsRealDate(start) || name.empty()) return std::nullopt;
    return Era{start, std::string(name)};
}

}  // namespace quillet
