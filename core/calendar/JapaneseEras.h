// The Japanese calendar's eras: a built-in table ending with 令和, or the
// system's list where it hands one in, so that a new era arrives with the system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/CivilDate.h"

namespace quillet {

struct Era {
    CivilDate start;  // its first day
    std::string name;

    bool operator==(const Era&) const = default;
};

// A date's era and its year in it (1 for the first year).
struct EraYear {
    std::string_view name;
    int year = 0;
};

class JapaneseEras {
public:
    // The built-in table: 明治 to 令和.
    JapaneseEras();
    // The system's eras, in any order. An era the system does not list (an older
    // system without the newest, or one that lists only the present era) comes
    // from the built-in table; an entry without a name or a real day is passed over.
    explicit JapaneseEras(const std::vector<Era>& system);

    // None before the first era: such a date is written in the western form.
    std::optional<EraYear> EraOf(CivilDate d) const;
    // Oldest first.
    const std::vector<Era>& List() const noexcept { return eras_; }

    static const JapaneseEras& BuiltIn();

private:
    std::vector<Era> eras_;
};

// An era the system names only by its first year: the table's first day where the
// table has the era in that year, else the year's first day.
Era EraFromFirstYear(int year, std::string name);
// An entry of the system's own era list: its first day as "2019 05 01" and its
// names as "令和_令_Reiwa_R"; none when either is not of that form.
std::optional<Era> EraFromListing(std::string_view firstDay, std::string_view names);

}  // namespace quillet
