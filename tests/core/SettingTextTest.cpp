#include "settings/SettingText.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SingleText, WritesPlainDecimals) {
    EXPECT_EQ(SingleText(6720.0f), "6720");
    EXPECT_EQ(SingleText(717.5f), "717.5");
    EXPECT_EQ(SingleText(-60.0f), "-60");
    EXPECT_EQ(SingleText(-0.0f), "0");
    EXPECT_EQ(SingleText(15.75f), "15.75");
    EXPECT_EQ(SingleText(1.0e8f), "100000000");
}

TEST(ToWholeMs, ReadsWhatAHandEditedProfileMayHold) {
    struct Case {
        const char* text;
        std::int32_t ms;
    };
    const Case cases[] = {
        {"0", 0},
        {"15000", 15000},
        {" 42 ", 42},
        {"+7", 7},
        {"-5", -5},
        {"12.5", 12},  // half to even
        {"13.5", 14},
        {"1e3", 1000},
        {"359999999", 359999999},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"nan", 0},
        {"inf", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ToWholeMs(c.text), c.ms) << '"' << c.text << '"';
}

TEST(ToLong, ReadsDecimalAndOlderHexadecimalForms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"255", 255},          {"+255", 255},        {"255.0", 255},       {" -1 ", -1},
        {"&HFF", 255},         {"&hff", 255},        {"&HFF&", 255},       {"&H8000000F", -2147483633},
        {"&HFFFFFFFF", -1},    {"&H", std::nullopt}, {"&H1G", std::nullopt}, {"&H123456789", std::nullopt},
        {"&H-1", std::nullopt}, {"0x10", std::nullopt}, {"2147483648", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ToLong(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quillet
