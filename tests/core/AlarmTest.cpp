/*
 * Checks the alarm's text and number rules through free functions: how a set of weekdays and a
 * time of day are written, how numbers out of range are pulled back, which typed digits become a
 * number, and which names are refused. The tests compare exact results, mostly from tables, so
 * nothing rings and no clock runs. An empty optional means refusal for the number fields but
 * acceptance for the name check, which returns a reason only when it refuses.
 */
#include "core/alarms/Alarm.h"

#include <gtest/gtest.h>

#include <string>

#include "Fakes.h"

namespace quillet {
namespace {

// Days from Sunday on, as the profile writes them.
Weekdays Days(const char* sundayFirst) {
    Weekdays days;
    // Position 0 is Sunday, so "0101010" sets positions 1, 3 and 5 and reads 月水金. The loop stops
    // at the terminator, so a short text never reads past its end.
    for (std::size_t d = 0; d < 7 && sundayFirst[d] != '\0'; ++d) days.set(d, sundayFirst[d] == '1');
    return days;
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(RepeatText, NamesTheUsualSetsAndOtherwiseTheDaysFromSunday) {
    // Only exact sets have a name of their own: "0111110" is 平日, while one day more, "0111111", is
    // spelled out day by day. The empty set reads 1回.
    const std::pair<const char*, const char*> cases[] = {
        {"0000000", "1回"},          {"1111111", "毎日"},     {"0111110", "平日"}, {"1000001", "週末"},
        {"0101010", "月水金"},       {"1000000", "日"},       {"0000001", "土"},   {"0111111", "月火水木金土"},
        {"1111110", "日月火水木金"}, {"0111100", "月火水木"}, {"1000010", "日金"},
    };
    for (const auto& [days, text] : cases) EXPECT_EQ(RepeatText(Days(days)), text) << days;
}

TEST(AlarmTexts, TimesHaveTwoDigitsAndNumbersComeIntoRange) {
    EXPECT_EQ(TimeOfDayText(7, 5), "07:05");
    EXPECT_EQ(TimeOfDayText(0, 0), "00:00");
    EXPECT_EQ(TimeOfDayText(23, 59), "23:59");

    Alarm odd;
    odd.hour = 31;
    odd.minute = -4;
    odd.snoozeMinutes = 0;
    // Each field goes to its nearest bound instead of wrapping round: hour 31 becomes 23, not 7,
    // and minute -4 becomes 0, not 56.
    const Alarm fixed = WithinRanges(odd);
    EXPECT_EQ(fixed.hour, 23);
    EXPECT_EQ(fixed.minute, 0);
    EXPECT_EQ(fixed.snoozeMinutes, kSnoozeMinMinutes);
    odd.snoozeMinutes = 61;
    EXPECT_EQ(WithinRanges(odd).snoozeMinutes, kSnoozeMaxMinutes);
}

// What the editor's number fields accept as typed; anything else leaves the field as it was.
TEST(AlarmEditor, TakesDigitsInRangeOnly) {
    struct Case {
        const char* text;
        std::optional<int> hour, minute, snooze;
    };
    // The fields differ only in range: "24" fails as an hour alone, "60" passes as a snooze alone,
    // and "0" is no snooze. Length counts besides the value, since "07" passes and "00007" does
    // not.
    const Case cases[] = {
        {"0", 0, 0, std::nullopt},
        {"7", 7, 7, 7},
        {"07", 7, 7, 7},
        {"23", 23, 23, 23},
        {"24", std::nullopt, 24, 24},
        {"59", std::nullopt, 59, 59},
        {"60", std::nullopt, std::nullopt, 60},
        {"61", std::nullopt, std::nullopt, std::nullopt},
        {"\xEF\xBC\x91\xEF\xBC\x95", 15, 15, 15},  // "１５", full width from an input method
        {"", std::nullopt, std::nullopt, std::nullopt},
        {" 7", std::nullopt, std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt, std::nullopt},
        {"7a", std::nullopt, std::nullopt, std::nullopt},
        {"00007", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt, std::nullopt},
        {"\xEF\xBC", std::nullopt, std::nullopt, std::nullopt},  // a character cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HourFromText(c.text), c.hour) << c.text;
        EXPECT_EQ(MinuteFromText(c.text), c.minute) << c.text;
        EXPECT_EQ(SnoozeFromText(c.text), c.snooze) << c.text;
    }
}

TEST(AlarmEditor, RefusesANameTheProfileCannotKeepAndSaysWhy) {
    const test::ProfileTextCodec codec;
    struct Case {
        std::string name;
        std::optional<std::string> why;
    };
    // A refusal quotes the first character that cannot be kept, whole: 한 but not the 국 after it.
    // The longest name has 1023 bytes in the profile: 767 + 2 * 128 = 1023 passes and 768 + 2 *
    // 128 = 1024 fails, though in UTF-8 the first already has 1151.
    const Case cases[] = {
        {"", std::nullopt},
        {"起床", std::nullopt},
        {"薬を飲む ① ～", std::nullopt},
        {"  blanks and \"quotes\" ", std::nullopt},
        {"会議 한국", "「한」は設定ファイルに保存できない文字です"},
        {"\xF0\x9F\x98\x80 breakfast", "「\xF0\x9F\x98\x80」は設定ファイルに保存できない文字です"},
        {"two\r\nlines", "改行は使えません"},
        {"two\nlines", "改行は使えません"},
        {std::string(1023, 'a'), std::nullopt},
        {std::string(1024, 'a'), "長すぎて設定ファイルに保存できません"},
        // The limit counts the profile's bytes: two for "あ", which UTF-8 writes in three.
        {std::string(767, 'a') + Repeated("あ", 128), std::nullopt},
        {std::string(768, 'a') + Repeated("あ", 128), "長すぎて設定ファイルに保存できません"},
    };
    for (const Case& c : cases) EXPECT_EQ(WhyNotKept(c.name, codec), c.why) << c.name;
}

}  // namespace
}  // namespace quillet
