// The eras: the built-in table, and what the system hands in.
#include "core/calendar/JapaneseEras.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quillet {
namespace {

// "令和1" for the first year, "" before the first era.
std::string Named(const JapaneseEras& eras, CivilDate d) {
    // Name and year are joined so that one comparison checks both, and a date without an era
    // becomes the empty text a row can simply write down.
    const auto era = eras.EraOf(d);
    return era ? std::string(era->name) + std::to_string(era->year) : std::string();
}

// The dates come in pairs around a change of era. Era years count calendar years, not twelve
// months from the first day: July 29, 1912 is 1912 - 1868 + 1 = 45, and the next day is year 1 of
// the next era.
TEST(JapaneseEras, TheBuiltInTableTurnsOnEachErasFirstDay) {
    struct Case {
        CivilDate date;
        const char* era;
    };
    const Case cases[] = {
        {{1867, 12, 31}, ""},       {{1868, 1, 1}, "明治1"},   {{1912, 7, 29}, "明治45"}, {{1912, 7, 30}, "大正1"},
        {{1926, 12, 24}, "大正15"}, {{1926, 12, 25}, "昭和1"}, {{1989, 1, 7}, "昭和64"},  {{1989, 1, 8}, "平成1"},
        {{2019, 4, 30}, "平成31"},  {{2019, 5, 1}, "令和1"},   {{2027, 1, 3}, "令和9"},   {{2099, 12, 31}, "令和81"},
    };
    for (const Case& c : cases) {
        const std::string where =
            std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" + std::to_string(c.date.day);
        // The table itself, a default object and one given an empty list must agree, so a caller
        // whose system lists nothing needs no path of its own.
        EXPECT_EQ(Named(JapaneseEras::BuiltIn(), c.date), c.era) << where;
        EXPECT_EQ(Named(JapaneseEras(), c.date), c.era) << where;
        EXPECT_EQ(Named(JapaneseEras(std::vector<Era>{}), c.date), c.era) << where;  // none handed in
    }
}

TEST(JapaneseEras, TheSystemsListWinsAndTheTableFillsWhatItLacks) {
    struct Case {
        const char* what;
        std::vector<Era> system;
        CivilDate date;
        const char* era;
    };
    const Era reiwa{{2019, 5, 1}, "令和"}, heisei{{1989, 1, 8}, "平成"};
    // A listed era takes effect from its own day, even ahead of the table's: April 1, 2019 is
    // already year 1 in the third row. Entries passed over leave the table's answer standing, so
    // 2030 stays 2030 - 2019 + 1 = 12. Years before the table count the same way: 1700 - 1600 + 1
    // = 101.
    const Case cases[] = {
        {"a new era arrives with the system", {{{2040, 4, 1}, "新元号"}, reiwa, heisei}, {2040, 4, 1}, "新元号1"},
        {"and the day before is still the last", {{{2040, 4, 1}, "新元号"}}, {2040, 3, 31}, "令和22"},
        {"the system's own day for an era", {{{2019, 4, 1}, "令和"}}, {2019, 4, 1}, "令和1"},
        {"an older system without the newest era", {heisei}, {2019, 5, 1}, "令和1"},
        {"a system that lists only the present era", {reiwa}, {1926, 12, 25}, "昭和1"},
        {"in any order", {reiwa, {{2040, 4, 1}, "新元号"}, heisei}, {2030, 1, 1}, "令和12"},
        {"an entry without a name is passed over", {{{2030, 1, 1}, ""}}, {2030, 1, 1}, "令和12"},
        {"so is one without a real day", {{{2030, 2, 30}, "新元号"}}, {2030, 3, 1}, "令和12"},
        {"an era before the table's first", {{{1600, 1, 1}, "古い"}}, {1700, 1, 1}, "古い101"},
    };
    for (const Case& c : cases) EXPECT_EQ(Named(JapaneseEras(c.system), c.date), c.era) << c.what;
}

TEST(JapaneseEras, ListsOldestFirstWithoutRepeats) {
    // The input is newest first and holds one era twice; the two eras it lacks at the old end and
    // the one between come from the table.
    const JapaneseEras eras({{{2019, 5, 1}, "令和"}, {{2019, 5, 1}, "令和"}, {{1989, 1, 8}, "平成"}});
    std::vector<std::string> names;
    for (const Era& e : eras.List()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"明治", "大正", "昭和", "平成", "令和"}));
}

// What a system that gives an era's first year alone hands in.
TEST(JapaneseEras, AnEraKnownByItsFirstYearStartsOnTheTablesDay) {
    // The table's day is used when both year and name agree with it. Otherwise the era starts on
    // January 1 of the year given, even under a name the table knows.
    EXPECT_EQ(EraFromFirstYear(2019, "令和"), (Era{{2019, 5, 1}, "令和"}));
    EXPECT_EQ(EraFromFirstYear(1989, "平成"), (Era{{1989, 1, 8}, "平成"}));
    EXPECT_EQ(EraFromFirstYear(2040, "新元号"), (Era{{2040, 1, 1}, "新元号"}));
    EXPECT_EQ(EraFromFirstYear(2020, "令和"), (Era{{2020, 1, 1}, "令和"}));  // not the table's year
}

// What the system's own list of eras holds: the first day, and the names.
TEST(JapaneseEras, AnEntryOfTheSystemsListReadsAsItsFirstDayAndName) {
    struct Case {
        const char* day;
        const char* names;
        std::optional<Era> era;
    };
    // The day must be a real date in fixed width, four, two and two digits with blanks between.
    // The name runs to the first underscore, or to the end if there is none. Any broken part
    // rejects the whole entry, so no half-read era reaches the list.
    const Case cases[] = {
        {"2019 05 01", "令和_令_Reiwa_R", Era{{2019, 5, 1}, "令和"}},
        {"1868 01 01", "明治_明_Meiji_M", Era{{1868, 1, 1}, "明治"}},
        {"2040 04 01", "新元号", Era{{2040, 4, 1}, "新元号"}},
        {"2019 02 30", "令和_令_Reiwa_R", std::nullopt},
        {"2019-05-01", "令和_令_Reiwa_R", std::nullopt},
        {"2019 5 1", "令和_令_Reiwa_R", std::nullopt},
        {"2019 05 0x", "令和", std::nullopt},
        {"2019 05 01", "_令_Reiwa_R", std::nullopt},
        {"2019 05 01", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EraFromListing(c.day, c.names), c.era) << c.day << " " << c.names;
}

}  // namespace
}  // namespace quillet
