/*
 * Checks how IniDocument reads and rewrites INI text held in memory as bytes. Two tables drive
 * most of it: a GetCase parses a text and asks for one key, while a SetCase changes one key,
 * compares the whole resulting text and reads the value back through Get. Separate tests cover the
 * 1023-byte limit on values and line ends inside a value given to Set. Each check builds its own
 * document, so no state passes from one case to the next.
 */
#include "core/settings/IniDocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace quillet {
namespace {

// Test names from the cases' own descriptions.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts only letters, digits and underscores here and wants each name once per
    // suite, so "lf line ends" becomes lf_line_ends. Two descriptions that differ only in
    // punctuation would collide. The cast matters because isalnum is undefined for a negative
    // char.
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

struct GetCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    // nullopt means the key was not found. An empty string means it was found with nothing after
    // the equals sign, and the two must not be mixed up.
    std::optional<std::string> expected;
};

// A failing case is named, not printed as the bytes of the struct.
void PrintTo(const GetCase& c, std::ostream* os) { *os << c.name; }

class IniGet : public ::testing::TestWithParam<GetCase> {};

TEST_P(IniGet, FindsTheFirstMatchingKey) {
    const GetCase& c = GetParam();
    // Both sides are compared as optionals, so a missing key cannot pass for an empty value. A
    // search goes on past a section that lacks the key: with [FONT] given twice and Size only in
    // the second, the answer is still 9.
    EXPECT_EQ(IniDocument(c.file).Get(c.section, c.key), c.expected) << c.name;
}

// "\x83\x5D" is a double-byte character whose second byte is ']'.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniGet,
    ::testing::Values(
        GetCase{"plain", "[FONT]\r\nSize=12\r\n", "FONT", "Size", "12"},
        GetCase{"lf line ends", "[FONT]\nSize=12\n", "FONT", "Size", "12"},
        GetCase{"no final line end", "[FONT]\r\nSize=12", "FONT", "Size", "12"},
        GetCase{"names ignore case", "[font]\r\nSIZE=12\r\n", "FONT", "Size", "12"},
        GetCase{"blanks around names and value", "  [ FONT ]  \r\n  Size  =  12  \r\n", "FONT", "Size", "12"},
        GetCase{"empty value is found as empty", "[FONT]\r\nSize=\r\n", "FONT", "Size", ""},
        GetCase{"missing key", "[FONT]\r\nName=x\r\n", "FONT", "Size", std::nullopt},
        GetCase{"missing section", "[Window]\r\nSize=12\r\n", "FONT", "Size", std::nullopt},
        GetCase{"key of another section", "[Window]\r\nSize=1\r\n[FONT]\r\nName=x\r\n", "FONT", "Size", std::nullopt},
        GetCase{"key before any section", "Size=1\r\n[FONT]\r\n", "FONT", "Size", std::nullopt},
        GetCase{"first of two keys", "[FONT]\r\nSize=1\r\nSize=2\r\n", "FONT", "Size", "1"},
        GetCase{"section given twice", "[FONT]\r\nName=a\r\n[X]\r\n[FONT]\r\nSize=9\r\n", "FONT", "Size", "9"},
        GetCase{"comment is not a key", "[FONT]\r\n;Size=1\r\n", "FONT", ";Size", std::nullopt},
        GetCase{"value keeps later equals signs", "[W]\r\nK=a=b\r\n", "W", "K", "a=b"},
        GetCase{"trail byte ']' in a section name", "[\x83\x5D]\r\nK=v\r\n", "\x83\x5D", "K", "v"},
        GetCase{"trail byte '\\\\' in a value", "[W]\r\nK=\x95\x5C\r\n", "W", "K", "\x95\x5C"},
        GetCase{"empty file", "", "FONT", "Size", std::nullopt},
        GetCase{"double quotes keep the blanks inside", "[W]\r\nK=\" x\t\"\r\n", "W", "K", " x\t"},
        GetCase{"single quotes keep the blanks inside", "[W]\r\nK=' x '\r\n", "W", "K", " x "},
        GetCase{"blanks outside the quotes are trimmed", "[W]\r\nK = \t\"x \"  \r\n", "W", "K", "x "},
        GetCase{"quotes of a quoted value", "[W]\r\nK=\"\"x\"\"\r\n", "W", "K", "\"x\""},
        GetCase{"empty quotes are an empty value", "[W]\r\nK=\"\"\r\n", "W", "K", ""},
        GetCase{"quotes that do not match stay", "[W]\r\nK=\"x'\r\n", "W", "K", "\"x'"},
        GetCase{"a lone quote stays", "[W]\r\nK=\"\r\n", "W", "K", "\""},
        GetCase{"a quote at one end only stays", "[W]\r\nK=\"x\r\n", "W", "K", "\"x"},
        GetCase{"second bytes that look like letters do not fold in sections", "[\x83\x61]\r\nK=v\r\n", "\x83\x41", "K",
                std::nullopt},
        GetCase{"second bytes that look like letters do not fold in keys", "[W]\r\n\x83\x61=v\r\n", "W", "\x83\x41",
                std::nullopt},
        GetCase{"letters around a double-byte character fold",
                "[W]\r\na\x83\x41"
                "b=v\r\n",
                "W",
                "A\x83\x41"
                "B",
                "v"},
        GetCase{"quotes inside a value stay", "[W]\r\nK=a \"b\" c\r\n", "W", "K", "a \"b\" c"}),
    CaseName<GetCase>);

TEST(IniGetLength, ValuesAreCutAt1023Bytes) {
    const std::string longValue(1500, 'x');
    EXPECT_EQ(IniDocument("[W]\r\nK=" + longValue + "\r\n").Get("W", "K"), std::string(1023, 'x'));
    // The limit is inclusive: a value of exactly 1023 bytes comes back whole.
    EXPECT_EQ(IniDocument("[W]\r\nK=" + std::string(1023, 'y') + "\r\n").Get("W", "K"), std::string(1023, 'y'));
}

TEST(IniGetLength, TheCutCountsTheValueWithoutItsQuotes) {
    // With its quotes the stored value takes 1025 bytes, yet all 1023 inner bytes come back. The
    // quotes therefore have to come off before the length is limited.
    EXPECT_EQ(IniDocument("[W]\r\nK=\"" + std::string(1023, 'y') + "\"\r\n").Get("W", "K"), std::string(1023, 'y'));
    // A blank kept by the quotes counts as a byte of the value: 1 blank and 1022 letters fill the
    // 1023.
    EXPECT_EQ(IniDocument("[W]\r\nK=\" " + std::string(1500, 'x') + "\"\r\n").Get("W", "K"),
              " " + std::string(1022, 'x'));
    // Cut without its closing quote, the value is not quoted and stays as it stands.
    EXPECT_EQ(IniDocument("[W]\r\nK=\"" + std::string(1500, 'x') + "\r\n").Get("W", "K"),
              "\"" + std::string(1022, 'x'));
}

TEST(IniGetLength, TheCutNeverSplitsADoubleByteCharacter) {
    // 1022 single bytes, then a two-byte character that would end at byte 1024.
    const std::string value = std::string(1022, 'x') + "\x83\x4E";
    // The limit would keep 0x83 as byte 1023 and drop its second byte 0x4E. Half a character is
    // worthless, so the result ends one byte earlier, at 1022.
    EXPECT_EQ(IniDocument("[W]\r\nK=" + value + "\r\n").Get("W", "K"), std::string(1022, 'x'));
    EXPECT_EQ(IniDocument("[W]\r\nK=\"" + value + "\"\r\n").Get("W", "K"), std::string(1022, 'x'));
}

struct SetCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    // The complete text after the change, so a difference in any other line, blank line or line
    // end fails the case too.
    std::string after;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SetCase.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class IniSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(IniSet, ChangesOnlyWhatItMust) {
    const SetCase& c = GetParam();
    IniDocument doc(c.before);
    doc.Set(c.section, c.key, c.value);
    // A replaced line is written afresh as key=value: "  SIZE = 9 " turns into "SIZE=12", losing
    // its blanks but keeping the key's own spelling.
    EXPECT_EQ(doc.Bytes(), c.after) << c.name;
    // What Set writes, Get must read back unchanged. This is why Set adds quotes in some cases: "
    // x" written bare would be trimmed to "x".
    EXPECT_EQ(doc.Get(c.section, c.key), std::string(c.value)) << c.name;
}

// Quotes are added when a value begins or ends with a blank or tab, or already stands in a
// matching pair of quotes. Get strips one pair only, so "x" with its own quotes is stored with two
// pairs and comes back with one. A quote at one end or in the middle needs no help.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniSet,
    ::testing::Values(
        SetCase{"new file", "", "FONT", "Size", "12", "[FONT]\r\nSize=12\r\n"},
        SetCase{"replace keeps the key's spelling and other lines", "; mine\r\n[font]\r\n  SIZE = 9 \r\nName=x\r\n",
                "FONT", "Size", "12", "; mine\r\n[font]\r\nSIZE=12\r\nName=x\r\n"},
        SetCase{"new key goes after the section's last line, before blank lines",
                "[FONT]\r\nName=x\r\n\r\n[Window]\r\nFore=0\r\n", "FONT", "Size", "12",
                "[FONT]\r\nName=x\r\nSize=12\r\n\r\n[Window]\r\nFore=0\r\n"},
        SetCase{"new key into an empty section", "[FONT]\r\n[W]\r\n", "FONT", "Size", "12",
                "[FONT]\r\nSize=12\r\n[W]\r\n"},
        SetCase{"new section at the end of a file without final line end", "[X]\r\nA=1", "FONT", "Size", "12",
                "[X]\r\nA=1\r\n[FONT]\r\nSize=12\r\n"},
        SetCase{"new key after a last line without line end", "[FONT]\r\nName=x", "FONT", "Size", "12",
                "[FONT]\r\nName=x\r\nSize=12\r\n"},
        SetCase{"lf file keeps its line ends", "[FONT]\nSize=1\nName=x\n", "FONT", "Size", "2",
                "[FONT]\nSize=2\nName=x\n"},
        SetCase{"empty value", "[W]\r\nK=1\r\n", "W", "K", "", "[W]\r\nK=\r\n"},
        SetCase{"a leading blank is kept in quotes", "", "W", "K", " x", "[W]\r\nK=\" x\"\r\n"},
        SetCase{"a trailing tab is kept in quotes", "[W]\r\nK=1\r\n", "W", "K", "x\t", "[W]\r\nK=\"x\t\"\r\n"},
        SetCase{"blanks only", "", "W", "K", "  ", "[W]\r\nK=\"  \"\r\n"},
        SetCase{"a value in double quotes of its own is quoted again", "", "W", "K", "\"x\"", "[W]\r\nK=\"\"x\"\"\r\n"},
        SetCase{"a value in single quotes of its own", "", "W", "K", "' x '", "[W]\r\nK=\"' x '\"\r\n"},
        SetCase{"inner blanks and quotes stand as they are", "", "W", "K", "a \"b\" c", "[W]\r\nK=a \"b\" c\r\n"},
        SetCase{"a quote at one end stands as it is", "", "W", "K", "'x", "[W]\r\nK='x\r\n"},
        SetCase{"a key differing in a second byte is a new key", "[W]\r\n\x83\x61=1\r\n", "W", "\x83\x41", "2",
                "[W]\r\n\x83\x61=1\r\n\x83\x41=2\r\n"},
        SetCase{"a lone quote stands as it is", "", "W", "K", "\"", "[W]\r\nK=\"\r\n"}),
    CaseName<SetCase>);

TEST(IniSetSafety, ALineEndInAValueCannotAddKeys) {
    IniDocument doc("[StopWatch]\r\nWatching=0\r\n");
    // The value carries a section header and a key of its own. Get must give only the part before
    // the first line end, and the Watching already stored must still read 0.
    doc.Set("Window", "Title", "abc\r\n[StopWatch]\r\nWatching=1");
    EXPECT_EQ(doc.Get("Window", "Title"), "abc");
    EXPECT_EQ(doc.Get("StopWatch", "Watching"), "0");
}

TEST(IniSetSafety, AValueCutAtALineEndIsQuotedForWhatIsLeft) {
    IniDocument doc;
    // The order of steps matters: cut first, then decide on quotes. The full value ends in y and
    // would need none, but what is left, "x ", ends in a blank and would be read back as "x"
    // without them.
    doc.Set("W", "K", "x \r\ny");
    EXPECT_EQ(doc.Bytes(), "[W]\r\nK=\"x \"\r\n");
    EXPECT_EQ(doc.Get("W", "K"), "x ");
}

}  // namespace
}  // namespace quillet
