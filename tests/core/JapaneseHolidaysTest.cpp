// Japan's national holidays, against the dates the Cabinet Office publishes.
#include "core/calendar/JapaneseHolidays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// "2/11 建国記念の日": month and day, one space, the name.
std::vector<std::string> Listed(int year) {
    // The order of HolidaysOf is kept, so comparing this list also checks that the holidays come
    // sorted by date.
    std::vector<std::string> out;
    for (const Holiday& h : HolidaysOf(year)) {
        out.push_back(std::to_string(h.date.month) + "/" + std::to_string(h.date.day) + " " + std::string(h.name));
    }
    return out;
}

// One year's complete list. It is compared as a whole, so a holiday too many fails as surely as
// one missing.
struct YearCase {
    int year;
    std::vector<std::string> holidays;
};

// The published lists, written out by hand; 1980 and 2099 are the first and
// the last year the equinox formula covers.
const std::vector<YearCase> kYears = {
    {1980,
     {"1/1 元日", "1/15 成人の日", "2/11 建国記念の日", "3/20 春分の日", "4/29 天皇誕生日", "5/3 憲法記念日",
      "5/5 こどもの日", "9/15 敬老の日", "9/23 秋分の日", "10/10 体育の日", "11/3 文化の日", "11/23 勤労感謝の日",
      "11/24 振替休日"}},
    {2019,
     {"1/1 元日",
      "1/14 成人の日",
      "2/11 建国記念の日",
      "3/21 春分の日",
      "4/29 昭和の日",
      "4/30 国民の休日",
      "5/1 天皇の即位の日",
      "5/2 国民の休日",
      "5/3 憲法記念日",
      "5/4 みどりの日",
      "5/5 こどもの日",
      "5/6 振替休日",
      "7/15 海の日",
      "8/11 山の日",
      "8/12 振替休日",
      "9/16 敬老の日",
      "9/23 秋分の日",
      "10/14 体育の日",
      "10/22 即位礼正殿の儀の行われる日",
      "11/3 文化の日",
      "11/4 振替休日",
      "11/23 勤労感謝の日"}},
    {2020,
     {"1/1 元日", "1/13 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "2/24 振替休日", "3/20 春分の日",
      "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/23 海の日",
      "7/24 スポーツの日", "8/10 山の日", "9/21 敬老の日", "9/22 秋分の日", "11/3 文化の日", "11/23 勤労感謝の日"}},
    {2021,
     {"1/1 元日", "1/11 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/20 春分の日", "4/29 昭和の日",
      "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "7/22 海の日", "7/23 スポーツの日", "8/8 山の日",
      "8/9 振替休日", "9/20 敬老の日", "9/23 秋分の日", "11/3 文化の日", "11/23 勤労感謝の日"}},
    {2022,
     {"1/1 元日", "1/10 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/21 春分の日", "4/29 昭和の日",
      "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "7/18 海の日", "8/11 山の日", "9/19 敬老の日",
      "9/23 秋分の日", "10/10 スポーツの日", "11/3 文化の日", "11/23 勤労感謝の日"}},
    {2023,
     {"1/1 元日", "1/2 振替休日", "1/9 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/21 春分の日",
      "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "7/17 海の日", "8/11 山の日",
      "9/18 敬老の日", "9/23 秋分の日", "10/9 スポーツの日", "11/3 文化の日", "11/23 勤労感謝の日"}},
    {2024,
     {"1/1 元日",      "1/8 成人の日",   "2/11 建国記念の日", "2/12 振替休日",  "2/23 天皇誕生日", "3/20 春分の日",
      "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日",    "5/5 こどもの日", "5/6 振替休日",    "7/15 海の日",
      "8/11 山の日",   "8/12 振替休日",  "9/16 敬老の日",     "9/22 秋分の日",  "9/23 振替休日",   "10/14 スポーツの日",
      "11/3 文化の日", "11/4 振替休日",  "11/23 勤労感謝の日"}},
    {2025,
     {"1/1 元日", "1/13 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "2/24 振替休日", "3/20 春分の日",
      "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/21 海の日",
      "8/11 山の日", "9/15 敬老の日", "9/23 秋分の日", "10/13 スポーツの日", "11/3 文化の日", "11/23 勤労感謝の日",
      "11/24 振替休日"}},
    {2026,
     {"1/1 元日", "1/12 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/20 春分の日", "4/29 昭和の日",
      "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/20 海の日", "8/11 山の日",
      "9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日", "10/12 スポーツの日", "11/3 文化の日",
      "11/23 勤労感謝の日"}},
    {2027,
     {"1/1 元日", "1/11 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/21 春分の日", "3/22 振替休日",
      "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "7/19 海の日", "8/11 山の日",
      "9/20 敬老の日", "9/23 秋分の日", "10/11 スポーツの日", "11/3 文化の日", "11/23 勤労感謝の日"}},
    {2099,
     {"1/1 元日", "1/12 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/20 春分の日", "4/29 昭和の日",
      "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/20 海の日", "8/11 山の日",
      "9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日", "10/12 スポーツの日", "11/3 文化の日",
      "11/23 勤労感謝の日"}},
};

// The years are chosen for the days that follow from others. In 2020 May 3 is a Sunday and the 4th
// and 5th are holidays already, so the substitute lands on May 6. In 2026 September 22 is a
// holiday because the 21st and the 23rd are. In 2019 the single holiday of May 1 makes April 30
// and May 2 holidays as well.
TEST(JapaneseHolidays, WholeYearsAreThePublishedLists) {
    for (const YearCase& c : kYears) EXPECT_EQ(Listed(c.year), c.holidays) << c.year;
}

// Every day of those years agrees with its year's list, and the month's bold days too.
TEST(JapaneseHolidays, EachDayAndEachMonthAgreeWithTheYear) {
    // The test above ties HolidaysOf to the published lists; this one ties the day and the month
    // queries to HolidaysOf, so the three cannot drift apart for these years.
    for (const YearCase& c : kYears) {
        const std::vector<Holiday> year = HolidaysOf(c.year);
        for (int month = 1; month <= 12; ++month) {
            // Bit 0 stands for day 1. January 2023 has holidays on the 1st, 2nd and 9th, so bits
            // 0, 1 and 8 are set: 1 + 2 + 256 = 259.
            std::uint32_t bold = 0;
            // The real length of the month keeps the dates valid and takes in February 29 of the
            // leap years 1980, 2020 and 2024.
            for (int day = 1; day <= DaysInMonth(c.year, month); ++day) {
                const CivilDate d{c.year, month, day};
                // It stays empty on an ordinary day, so the comparison below also catches a
                // holiday reported where there is none.
                std::optional<std::string_view> expected;
                for (const Holiday& h : year) {
                    if (h.date == d) expected = h.name;
                }
                EXPECT_EQ(HolidayOn(d), expected) << c.year << "-" << month << "-" << day;
                // The shift is made on an unsigned 32-bit value; day 31 needs bit 30, so the
                // longest month fits.
                if (expected) bold |= std::uint32_t{1} << (day - 1);
            }
            EXPECT_EQ(HolidayDaysOfMonth(c.year, month), bold) << c.year << "-" << month;
        }
    }
}

// Outside the formula's years no day is an equinox holiday, nor its substitute.
TEST(JapaneseHolidays, NoEquinoxHolidayOutsideTheFormulasYears) {
    struct Case {
        int year;
        std::vector<std::string> marchAndSeptember;
    };
    // The rows stand on both sides of each limit. In 2099 September 22 is a holiday only because
    // the equinox follows it; without an equinox such a day has no second neighbour, so 2100 keeps
    // just the third Monday.
    const Case cases[] = {
        {1979, {"9/15 敬老の日"}},  // the autumn equinox fell on a Sunday: no 9/24 either
        {2100, {"9/20 敬老の日"}},
        {1980, {"3/20 春分の日", "9/15 敬老の日", "9/23 秋分の日"}},
        {2099, {"3/20 春分の日", "9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        for (const std::string& h : Listed(c.year)) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test for the month's prefix.
            if (h.rfind("3/", 0) == 0 || h.rfind("9/", 0) == 0) shown.push_back(h);
        }
        EXPECT_EQ(shown, c.marchAndSeptember) << c.year;
    }
}

// The days where the law changed, each beside the day it would otherwise be.
TEST(JapaneseHolidays, FollowTheLawAsItStoodInEachYear) {
    struct Case {
        CivilDate date;
        const char* name;  // empty: no holiday
    };
    // Many rows come in pairs, the last year without a rule and the first year with it, so a limit
    // off by one year fails. February 11 and April 29, 1973 are both Sundays, yet only the later
    // one gives its Monday off. In 2008 May 4 is a Sunday and the 5th a holiday, so the substitute
    // moves on to the 6th. 2019 is asked in February and in December, because the Emperor's
    // birthday falls on neither date that year.
    const Case cases[] = {
        {{1948, 1, 1}, ""},  // before the law
        {{1948, 5, 5}, ""},
        {{1948, 11, 3}, "文化の日"},
        {{1949, 1, 1}, "元日"},
        {{1959, 4, 10}, "皇太子明仁親王の結婚の儀の行われる日"},
        {{1965, 9, 15}, ""},
        {{1966, 9, 15}, "敬老の日"},
        {{1966, 10, 10}, "体育の日"},
        {{1966, 2, 11}, ""},
        {{1967, 2, 11}, "建国記念の日"},
        {{1973, 2, 12}, ""},  // a Sunday holiday before the substitute day existed
        {{1973, 4, 30}, "振替休日"},
        {{1985, 5, 4}, ""},  // before the day between two holidays was one
        {{1986, 5, 4}, ""},  // a Sunday between two holidays stays a Sunday
        {{1988, 5, 4}, "国民の休日"},
        {{1992, 5, 4}, "振替休日"},  // not a day between: May 3 was a Sunday
        {{1988, 4, 29}, "天皇誕生日"},
        {{1988, 12, 23}, ""},
        {{1989, 2, 24}, "昭和天皇の大喪の礼の行われる日"},
        {{1989, 4, 29}, "みどりの日"},
        {{1989, 12, 23}, "天皇誕生日"},
        {{1990, 11, 12}, "即位礼正殿の儀の行われる日"},
        {{1993, 6, 9}, "皇太子徳仁親王の結婚の儀の行われる日"},
        {{1995, 7, 20}, ""},
        {{1996, 7, 20}, "海の日"},
        {{1999, 1, 15}, "成人の日"},
        {{1999, 10, 11}, "振替休日"},
        {{2000, 1, 15}, ""},
        {{2000, 1, 10}, "成人の日"},
        {{2000, 10, 9}, "体育の日"},
        {{2003, 7, 21}, "海の日"},
        {{2006, 5, 4}, "国民の休日"},
        {{2007, 4, 29}, "昭和の日"},
        {{2007, 4, 30}, "振替休日"},
        {{2007, 5, 4}, "みどりの日"},
        {{2008, 5, 6}, "振替休日"},  // past a holiday that follows the Sunday
        {{2009, 9, 22}, "国民の休日"},
        {{2015, 8, 11}, ""},
        {{2016, 8, 11}, "山の日"},
        {{2018, 12, 23}, "天皇誕生日"},
        {{2018, 12, 24}, "振替休日"},
        {{2019, 2, 23}, ""},
        {{2019, 12, 23}, ""},
        {{2020, 7, 20}, ""},  // the Olympic years' days moved
        {{2020, 8, 11}, ""},
        {{2020, 10, 12}, ""},
        {{2021, 10, 11}, ""},
        {{2021, 8, 11}, ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> name = HolidayOn(c.date);
        // A day without a holiday becomes the empty text, so both kinds of row pass through one
        // comparison. Turning the view into a string makes it compare the characters and not the
        // addresses.
        EXPECT_EQ(std::string(name.value_or("")), c.name) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

}  // namespace
}  // namespace quillet
