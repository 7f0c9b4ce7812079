// The date's written forms: the caption's weekday and era items, the calendar's line.
#include "core/calendar/DateTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

std::string WeekdayDate(CivilDate d) {
    std::string out;
    AppendWeekdayDate(d, out);
    return out;
}

std::string EraDate(CivilDate d, const JapaneseEras& eras = JapaneseEras::BuiltIn()) {
    // AppendEraDate must add to what is there. The five characters of "kept " are cut off again,
    // so a function that replaced the text would lose its beginning here and fail the comparison.
    std::string out = "kept ";
    AppendEraDate(d, eras, out);
    return out.substr(5);
}

TEST(DateTexts, TheWeekdayDateHasLeadingZerosAndTheWeekdayInBrackets) {
    EXPECT_EQ(WeekdayDate({2027, 1, 3}), "2027/01/03(日)");
    EXPECT_EQ(WeekdayDate({2024, 2, 29}), "2024/02/29(木)");
    EXPECT_EQ(WeekdayDate({2025, 12, 15}), "2025/12/15(月)");
    // The year is padded to four digits as well, so dates line up even before the year 1000.
    EXPECT_EQ(WeekdayDate({999, 10, 6}), "0999/10/06(日)");
    std::string slashed = "x";
    AppendSlashedDate({2006, 3, 7}, slashed);
    EXPECT_EQ(slashed, "x2006/03/07");
}

TEST(DateTexts, TheEraDateHasNoLeadingZerosAndItsFirstYearIsGannen) {
    struct Case {
        CivilDate date;
        const char* text;
    };
    // The era year is the year minus the era's first year plus one: 2027 - 2019 + 1 = 9. Eras
    // change on a day, not at New Year, so 2019 is 平成31年 until 30 April and 令和元年 from 1 May.
    const Case cases[] = {
        {{2027, 1, 3}, "令和9年1月3日(日)"},      {{2019, 5, 1}, "令和元年5月1日(水)"},
        {{2019, 4, 30}, "平成31年4月30日(火)"},   {{2020, 12, 31}, "令和2年12月31日(木)"},
        {{1989, 1, 8}, "平成元年1月8日(日)"},     {{1989, 1, 7}, "昭和64年1月7日(土)"},
        {{2029, 10, 10}, "令和11年10月10日(水)"}, {{1868, 1, 1}, "明治元年1月1日(水)"},
        {{1867, 12, 31}, "1867年12月31日(火)"},  // before 明治: the western year
    };
    for (const Case& c : cases) EXPECT_EQ(EraDate(c.date), c.text) << c.text;
    const JapaneseEras system({{{2030, 1, 1}, "新元号"}});
    EXPECT_EQ(EraDate({2030, 1, 1}, system), "新元号元年1月1日(火)");
    EXPECT_EQ(EraDate({2031, 1, 1}, system), "新元号2年1月1日(水)");
}

TEST(DateTexts, TheCalendarLineNamesTheHolidayAfterOneSpace) {
    struct Case {
        CivilDate date;
        const char* line;
    };
    // The 11th is a holiday on a Sunday, so Monday the 12th becomes its substitute. 22 September
    // 2026 is a holiday because it lies between two others. Days without a name end at the
    // bracket, with no trailing space.
    const Case cases[] = {
        {{2024, 2, 11}, "2024年2月11日(日) 建国記念の日"},
        {{2024, 2, 10}, "2024年2月10日(土)"},
        {{2024, 2, 12}, "2024年2月12日(月) 振替休日"},
        {{2019, 10, 22}, "2019年10月22日(火) 即位礼正殿の儀の行われる日"},
        {{2026, 9, 22}, "2026年9月22日(火) 国民の休日"},
        {{2027, 12, 31}, "2027年12月31日(金)"},
    };
    for (const Case& c : cases) EXPECT_EQ(CalendarLineText(c.date), c.line);
}

}  // namespace
}  // namespace quillet
