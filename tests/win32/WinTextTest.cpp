/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions: well-formed text must map
 * exactly, including the empty string and surrogate pairs, while malformed input must give U+FFFD
 * in place of the bad part and keep the text around it.
 */
#include "win32/kit/WinText.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(WinText, ConvertsBothWaysByteForByte) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"", L""},
        {"Option", L"Option"},
        {"\xE3\x82\xAF\xE3\x82\xA4\xE3\x83\xAC\xE3\x83\x83\xE3\x83\x88",
         L"\x30AF\x30A4\x30EC\x30C3\x30C8"},            // クイレット
        {"\xE2\x97\x8F\xE2\x96\xA0", L"\x25CF\x25A0"},  // ●■
        {"\xF0\x9F\x95\x90", L"\xD83D\xDD50"},          // outside the BMP: a surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
        EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
    }
}

TEST(WinText, BrokenSequencesBecomeReplacementCharacters) {
    // The literal is split because a hex escape swallows any hex digits after it: \x82b would be
    // one escape.
    EXPECT_EQ(Utf8ToWide("a\xE3\x82"
                         "b"),
              L"a\xFFFD"
              L"b");  // cut short
    EXPECT_EQ(Utf8ToWide("\xFF"), L"\xFFFD");
    EXPECT_EQ(WideToUtf8(std::wstring(L"x\xD800y")), "x\xEF\xBF\xBDy");  // lone surrogate
}

}  // namespace
}  // namespace quillet
