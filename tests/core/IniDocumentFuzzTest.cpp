// Seeded random documents and values for the profile reader and writer and
// the code page conversion. A failure names the seed and the case, so it can
// be replayed and turned into a table case.
#include "Fakes.h"
#include "core/settings/IniDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

// Each test offsets this seed by its own number and draws its cases from one generator, so
// replaying a case means running the ones before it too. The standard leaves the distribution's
// algorithm open; another standard library can draw other cases from the same seed.
constexpr std::uint32_t kSeed = 0x51C1E7u;

class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    // n must be at least 1, because for 0 the upper bound n - 1 wraps round to the largest size.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    char Byte() { return static_cast<char>(Below(256)); }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937 gen_;
};

std::string Trace(const char* part, std::size_t caseNo) {
    return std::string(part) + ": seed " + std::to_string(kSeed) + ", case " + std::to_string(caseNo);
}

// Names as escaped bytes, readable in a failure message.
std::string Escaped(std::string_view s) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped as well, so a real one cannot be mistaken for the start of an
        // escape.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// In code page 932 these bytes start a double-byte character. The range between them, 0xA0 to
// 0xDF, holds no lead bytes.
bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// The range takes in 0x5C and 0x5D, the backslash and ']', as well as the ASCII letters. A reader
// that looks at single bytes would take such a second byte for syntax or change its case.
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Names compared character by character, ASCII letters without regard to case;
// the second byte of a double-byte character is never a letter of its own.
bool SameNameAsAUserSeesIt(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // Both bytes must match exactly, so "\x83\x41" and "\x83\x61" are different names although
        // 0x41 and 0x61 are 'A' and 'a'. A lead byte at the very end has no partner and is
        // compared as a single byte.
        if (IsLead(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        const auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(x) != lower(y)) return false;
    }
    return true;
}

// One line with its line end held apart, so a changed line end shows up as a difference too.
// Joining text and eol of the lines in order gives back the bytes.
struct RawLine {
    std::string text;
    std::string eol;
    bool operator==(const RawLine&) const = default;
};

std::vector<RawLine> SplitLines(std::string_view bytes) {
    std::vector<RawLine> lines;
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        if (nl == std::string_view::npos) {
            lines.push_back({std::string(bytes), ""});
            break;
        }
        // Only the '\r' directly before the '\n' belongs to the line end. "a\r\r\n" gives the text
        // "a\r", and a lone '\r' does not split a line.
        const bool crlf = nl > 0 && bytes[nl - 1] == '\r';
        lines.push_back({std::string(bytes.substr(0, crlf ? nl - 1 : nl)), crlf ? "\r\n" : "\n"});
        bytes.remove_prefix(nl + 1);
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One Set may replace one key line in place (keeping its key's spelling and
// its line end), or add a key line, or add a section line and a key line; a
// last line without a line end then gets one. Nothing else may change.
void ExpectOnlyTheKeyLineChanged(const std::string& before, const std::string& after, const std::string& section,
                                 const std::string& key) {
    // Compares the documents by stripping the lines they share at the start and at the end. What
    // remains on each side is the change, and its shape tells a replaced line from an added one.
    const std::vector<RawLine> b = SplitLines(before);
    const std::vector<RawLine> a = SplitLines(after);
    std::size_t head = 0;
    while (head < b.size() && head < a.size() && b[head] == a[head]) ++head;
    // The tail stops where the head ended, so repeated equal lines are not counted twice. For A, A
    // against A, A, A the head takes two lines, the tail none, and one A counts as added.
    std::size_t tail = 0;
    while (tail < b.size() - head && tail < a.size() - head && b[b.size() - 1 - tail] == a[a.size() - 1 - tail]) ++tail;
    const std::vector<RawLine> removed(b.begin() + head, b.end() - tail);
    std::vector<RawLine> added(a.begin() + head, a.end() - tail);
    ASSERT_LE(removed.size(), 1u) << "lines other than the key's changed";
    // Adding after "K=1" with no line end turns it into "K=1\r\n" plus the new lines. The old line
    // then differs only in its line end, so it is taken out of the added lines and the rest is
    // checked as an addition.
    if (removed.size() == 1 && removed[0].eol.empty() && tail == 0 && !added.empty() &&
        added[0] == RawLine{removed[0].text, "\r\n"} && added.size() >= 2) {
        added.erase(added.begin());  // the old last line, given a line end
    } else if (removed.size() == 1) {
        ASSERT_EQ(added.size(), 1u) << "a replaced key line became several";
        EXPECT_EQ(added[0].eol, removed[0].eol);
        const std::size_t oldEq = removed[0].text.find('=');
        const std::size_t newEq = added[0].text.find('=');
        ASSERT_NE(oldEq, std::string::npos) << "a line that is not a key line was replaced";
        ASSERT_NE(newEq, std::string::npos);
        // A replaced line keeps the key as the document spelled it, without the blanks around it:
        // setting SIZE to 12 over " Size = 9" must give "Size=12".
        EXPECT_EQ(added[0].text.substr(0, newEq), TrimBlanks(std::string_view(removed[0].text).substr(0, oldEq)));
        return;
    }
    // Reached when no key line was replaced. One added line is a key put into a section that is
    // already there; two are a new section at the front and its key after it.
    ASSERT_GE(added.size(), 1u) << "nothing was written";
    ASSERT_LE(added.size(), 2u) << "more than a section and a key were added";
    for (const RawLine& line : added) EXPECT_EQ(line.eol, "\r\n");
    if (added.size() == 2) {
        EXPECT_EQ(added[0].text, "[" + section + "]");
    }
    EXPECT_EQ(added.back().text.substr(0, key.size() + 1), key + "=");
}

// Bytes that make a reader stumble: invalid code page 932, lone lead bytes,
// NULs, lone CRs and the characters the format gives a meaning to.
std::string AwkwardPiece(Random& rnd) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of pieces that contain a NUL; as plain C strings "\0"
    // would be empty and "a\0b" would end after the 'a'.
    static const std::string_view kPieces[] = {
        "\x83"sv,       "\x83\r\n"sv, "\x83\n"sv,   "\x80"sv,     "\xA0"sv, "\xFD"sv,   "\xFE"sv,  "\xFF"sv,
        "\x81\x7F"sv,   "\xFC\xFC"sv, "\0"sv,       "a\0b"sv,     "\r"sv,   "\r\r\n"sv, "\n"sv,    "\r\n"sv,
        "["sv,          "]"sv,        "="sv,        ";"sv,        "#"sv,    "\""sv,     "'"sv,     " "sv,
        "\t"sv,         "[W]"sv,      "[w]\r\n"sv,  "[ W ]"sv,    "K="sv,   "k = v"sv,  "\x83]"sv, "[\x83]"sv,
        "[\x83\x5D]"sv, "\x95\x5C"sv, "\x83\x41"sv, "\x83\x61"sv, "\xB1"sv, "x"sv};
    return std::string(rnd.Pick(kPieces));
}

// Joins up to 39 pieces of single bytes, short random runs and awkward pieces. Rarely it adds a
// line of over 300 KB or 3000 section lines, about half of them the same section, to try long
// lines and repeated names.
std::string RandomBytes(Random& rnd) {
    std::string out;
    const std::size_t pieces = rnd.Below(40);
    for (std::size_t i = 0; i < pieces; ++i) {
        switch (rnd.Below(4)) {
            case 0: out += rnd.Byte(); break;
            case 1: out += AwkwardPiece(rnd); break;
            case 2:
                for (std::size_t n = rnd.Below(6); n > 0; --n) out += rnd.Byte();
                break;
            default: out += AwkwardPiece(rnd) + AwkwardPiece(rnd); break;
        }
    }
    if (rnd.OneIn(60)) out += std::string(300 * 1024 + rnd.Below(1000), rnd.OneIn(2) ? 'x' : '\x83');  // huge line
    if (rnd.OneIn(60)) {
        for (std::size_t n = 3000; n > 0; --n) out += (rnd.OneIn(2) ? "[W]\r\n" : "[S" + std::to_string(n) + "]\n");
    }
    if (rnd.OneIn(4)) out += '\x83';  // a lead byte at the very end
    return out;
}

std::string RandomName(Random& rnd) {
    static const char* const kNames[] = {"W",    "w",        "K",        "k",        "FONT",
                                         "Size", "\x83\x5D", "\x83\x41", "\x83\x61", "\x83"};
    // Half the names come from a short list whose entries also turn up in the documents, so that
    // lookups and writes hit lines that exist.
    if (rnd.OneIn(2)) return rnd.Pick(kNames);
    std::string name;
    for (std::size_t n = rnd.Below(5); n > 0; --n) name += AwkwardPiece(rnd);
    // A '\n' in a name would spread one Set over more lines than ExpectOnlyTheKeyLineChanged
    // allows. A '\r' may stay, as it does not end a line there.
    std::erase(name, '\n');
    return name;
}

// Any input at all must come back byte for byte when nothing was set. After one Set, the bytes may
// differ just in the way ExpectOnlyTheKeyLineChanged accepts, even when the value itself contains
// line ends.
TEST(IniDocumentFuzz, AnyBytesReadBackAndOneSetChangesOnlyItsKey) {
    Random rnd(kSeed);
    for (std::size_t caseNo = 0; caseNo < 3000; ++caseNo) {
        SCOPED_TRACE(Trace("any bytes", caseNo));
        const std::string bytes = RandomBytes(rnd);
        IniDocument doc(bytes);
        ASSERT_EQ(doc.Bytes(), bytes);
        for (int i = 0; i < 4; ++i) {
            const auto got = doc.Get(RandomName(rnd), RandomName(rnd));
            if (got) {
                ASSERT_LE(got->size(), IniDocument::kMaxValueBytes);
            }
        }
        const std::string section = RandomName(rnd);
        const std::string key = RandomName(rnd);
        std::string value = RandomBytes(rnd);
        // Half the values are cut to 12 bytes, so that short values are tried as often as the long
        // random ones.
        if (rnd.OneIn(2)) value = value.substr(0, 12);
        doc.Set(section, key, value);
        const std::string after = doc.Bytes();
        ExpectOnlyTheKeyLineChanged(bytes, after, section, key);
        if (const auto got = doc.Get(section, key)) {
            ASSERT_LE(got->size(), IniDocument::kMaxValueBytes);
        }
        // Names with line ends are nothing the program writes; they must still do no harm.
        doc.Set(section + "\n" + key, key + "\r\n" + section, value);
        doc.Get(section + "\n" + key, key + "\r\n" + section);
        // An ASSERT in a helper leaves that helper and not the test, so failures are looked for
        // here. Stopping at the first bad case keeps the output to the one worth replaying.
        if (HasFailure()) return;
    }
}

// Names the format can hold: no '=' or ']' of their own, no blanks or line
// ends at the ends, and keys that do not start like a section or a comment.
// Pairs that differ only in ASCII case, or only in a second byte that looks
// like a letter of the other case, are here on purpose.
const std::vector<std::string> kSections = {"W",         "w",        "FONT",     "Font",
                                            "StopWatch", "\x83\x5D", "\x95\x5C", "\x83\x41",
                                            "\x83\x61",  "a[b",      "x y",      "\x82\xA0\x83\x5B"};
const std::vector<std::string> kKeys = {"Size",     "size",     "SIZE",     "K",   "k",   "Title", "\x83\x41",
                                        "\x83\x61", "\x95\x5C", "\x83\x5D", "a]b", "x y", "K#",    "a;b"};

// Makes values that are hard to write and read back: blanks at the ends, quotes of both kinds,
// characters with a meaning in the format, numbers in odd spellings and stray lead bytes. None of
// them contains a line end, so the value should read back whole up to the length limit.
std::string RandomValue(Random& rnd) {
    static const char* const kPieces[] = {
        "x",    "Abc",  " ",    "\t",   "  ",       "\"",       "'",        "=",        ";",
        "[",    "]",    "#",    "\\",   "\x95\x5C", "\x83\x5D", "\x83\x5B", "\x82\xA0", "\x8C\x8E\x93\xFA",
        "\xB1", "1e38", "-0",   "&HFF", "+255",     " 1.0 ",    "1.#INF",   "0x10",     "-2147483648",
        "\x83", "\x80", "\xA0", "\xFD", "\xFF"};
    std::string value;
    const std::size_t kind = rnd.Below(20);
    if (kind == 0) return std::string(1000 + rnd.Below(100), rnd.OneIn(2) ? 'v' : ' ');
    // Mixes one-byte and two-byte characters, so character boundaries fall at different places
    // from value to value. 500 to 539 characters make 500 to 1078 bytes.
    if (kind == 1) {
        for (std::size_t n = 500 + rnd.Below(40); n > 0; --n) value += rnd.OneIn(3) ? "\x95\x5C" : "y";
        return value;
    }
    if (kind == 2) return std::string(5000 + rnd.Below(100000), 'z');
    for (std::size_t n = rnd.Below(7); n > 0; --n) value += rnd.Pick(kPieces);
    // The wrapping goes from the inside out: double quotes, then single quotes, then a blank in
    // front and a tab behind. A value such as " '\"x\"'\t" can come out, where both the blanks and
    // the quotes have to survive.
    if (rnd.OneIn(5)) value = "\"" + value + "\"";
    if (rnd.OneIn(8)) value = "'" + value + "'";
    if (rnd.OneIn(6)) value = " " + value;
    if (rnd.OneIn(6)) value += "\t";
    if (rnd.OneIn(20)) value += std::string(1, '\0');
    return value;
}

// Blanks before the key and around '=' vary, since a hand-edited profile may have them and the key
// must still be found.
std::string RandomKeyLine(Random& rnd) {
    std::string line = rnd.OneIn(3) ? " " : "";
    line += rnd.Pick(kKeys);
    if (rnd.OneIn(3)) line += " ";
    line += "=";
    if (rnd.OneIn(3)) line += "\t";
    line += RandomValue(rnd);
    return line;
}

// Builds a mostly well-formed profile from up to 24 lines. Sections and keys are drawn from short
// lists, so the same name often appears twice, keys can stand before the first section, and
// comments can hold what looks like a key line.
std::string RandomDocument(Random& rnd) {
    std::string doc;
    for (std::size_t n = rnd.Below(25); n > 0; --n) {
        if (!doc.empty()) doc += rnd.OneIn(4) ? "\n" : "\r\n";
        switch (rnd.Below(8)) {
            case 0:
            case 1: doc += (rnd.OneIn(4) ? " [ " : "[") + rnd.Pick(kSections) + "]"; break;
            case 2:
            case 3:
            case 4: doc += RandomKeyLine(rnd); break;
            case 5: doc += rnd.OneIn(2) ? ";" + RandomKeyLine(rnd) : "# note"; break;
            case 6: break;  // blank line
            default: {
                std::string junk = RandomBytes(rnd).substr(0, 30);
                // Without its '\n' the junk stays one line and cannot break the lines around it
                // apart.
                std::erase(junk, '\n');
                doc += junk;
                break;
            }
        }
    }
    if (!doc.empty() && !rnd.OneIn(4)) doc += "\r\n";  // or a last line without a line end
    return doc;
}

std::optional<std::string> AfterWrite(const std::string& value) {
    // What Set is expected to keep of a value: the part before the first '\r' or '\n'. Without
    // either, find_first_of gives npos and the whole value stays.
    return value.substr(0, value.find_first_of(std::string_view("\r\n")));
}

void ExpectReadsBack(const std::optional<std::string>& got, const std::string& written) {
    // Must be an ASSERT: it leaves the helper before the empty optional would be read below.
    ASSERT_TRUE(got.has_value()) << "the key just written is missing";
    if (written.size() <= IniDocument::kMaxValueBytes) {
        EXPECT_EQ(*got, written);
    } else {
        // Cut at the limit, or one byte short of it where a character would be split.
        EXPECT_EQ(written.compare(0, got->size(), *got), 0);
        EXPECT_GE(got->size(), IniDocument::kMaxValueBytes - 1);
        EXPECT_LE(got->size(), IniDocument::kMaxValueBytes);
    }
}

// Six writes go into the same document, so later steps also replace keys that earlier ones added.
// After each write the key is read back and the other names of both lists are compared with what
// they gave before.
TEST(IniDocumentFuzz, WhatIsWrittenReadsBackAndOtherKeysKeepTheirValues) {
    Random rnd(kSeed + 1);
    for (std::size_t caseNo = 0; caseNo < 600; ++caseNo) {
        SCOPED_TRACE(Trace("write then read", caseNo));
        const std::string bytes = RandomDocument(rnd);
        IniDocument doc(bytes);
        ASSERT_EQ(doc.Bytes(), bytes);
        for (int step = 0; step < 6; ++step) {
            const std::string& section = rnd.Pick(kSections);
            const std::string& key = rnd.Pick(kKeys);
            const std::string value = RandomValue(rnd);
            SCOPED_TRACE("step " + std::to_string(step) + ": [" + Escaped(section) + "] " + Escaped(key) + "=" +
                         Escaped(value.substr(0, 80)));
            // One reading for each of the 12 * 14 = 168 pairs, in the order of the loops. The
            // check below walks the lists in the same order and counts i for skipped pairs too, or
            // the readings would no longer line up.
            std::vector<std::optional<std::string>> others;
            for (const std::string& s : kSections)
                for (const std::string& k : kKeys) others.push_back(doc.Get(s, k));
            const std::string before = doc.Bytes();

            doc.Set(section, key, value);

            const std::string written = *AfterWrite(value);
            ExpectReadsBack(doc.Get(section, key), written);
            // Reads from a document parsed anew, so the value must be in the written bytes and not
            // just in the object's memory.
            ExpectReadsBack(IniDocument(doc.Bytes()).Get(section, key), written);
            ExpectOnlyTheKeyLineChanged(before, doc.Bytes(), section, key);
            std::size_t i = 0;
            for (const std::string& s : kSections) {
                for (const std::string& k : kKeys) {
                    // Writing [FONT] Size also changes what [Font] SIZE returns, because those are
                    // the same name. Such pairs are left out; one that differs in the second byte
                    // of a double-byte character is still compared.
                    const bool same = SameNameAsAUserSeesIt(s, section) && SameNameAsAUserSeesIt(k, key);
                    if (!same) {
                        EXPECT_EQ(doc.Get(s, k), others[i]) << "[" << Escaped(s) << "] " << Escaped(k) << " changed";
                    }
                    ++i;
                }
            }
            if (HasFailure()) return;
        }
    }
}

// Checks the form alone: the first byte gives the width, and the bytes after it must look like
// 10xxxxxx. 0xE3, for example, asks for two more. A continuation byte in first place gets width 0
// and fails.
bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t width = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (width == 0 || i + width > s.size()) return false;
        for (std::size_t k = 1; k < width; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += width;
    }
    return true;
}

// Windows' own table gives 0x80, 0xA0 and 0xFD to 0xFF characters of their own
// (U+0080, U+00A0, U+F8F0 to U+F8F2); iconv's has none there.
#ifdef _WIN32
constexpr bool kSingleBytesAtTheEdges = true;
#else
constexpr bool kSingleBytesAtTheEdges = false;
#endif

bool IsWholeCodePage932(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!kSingleBytesAtTheEdges && (c == 0x80 || c == 0xA0 || c >= 0xFD)) return false;
        if (IsLead(c)) {
            // A lead byte must be followed by a valid second byte; at the end of the text it would
            // be half a character.
            if (i + 1 >= s.size() || !IsTrail(static_cast<unsigned char>(s[i + 1]))) return false;
            ++i;
        }
    }
    return true;
}

// Every character code page 932 has, as UTF-8, found by converting each code.
std::vector<std::string> CodePage932Characters(const ProfileCodec& codec) {
    std::vector<std::string> found;
    const auto add = [&](const std::string& bytes) {
        const std::string utf8 = codec.ToUtf8(bytes);
        // A failed conversion leaves "?", so such codes are dropped, and the real question mark
        // goes with them.
        if (utf8 != "?" && IsUtf8(utf8)) found.push_back(utf8);
    };
    for (int c = 0x20; c < 0x7F; ++c) add(std::string(1, static_cast<char>(c)));
    for (int c = 0xA1; c <= 0xDF; ++c) add(std::string(1, static_cast<char>(c)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        // Skips 0xA0 to 0xDF; of these, 0xA1 to 0xDF are single-byte characters and were added by
        // the loop above.
        if (!IsLead(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (IsTrail(static_cast<unsigned char>(trail))) add({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return found;
}

// First gives arbitrary bytes to both directions, where the result must be well formed whatever
// went in. Then it joins characters known to convert and expects that text back unchanged,
// directly and through a profile line.
TEST(ProfileCodecFuzz, AnyBytesConvertAndCodePage932TextRoundTrips) {
    const test::ProfileTextCodec codec;
    Random rnd(kSeed + 2);
    for (std::size_t caseNo = 0; caseNo < 3000; ++caseNo) {
        SCOPED_TRACE(Trace("any bytes", caseNo));
        std::string bytes = RandomBytes(rnd);
        // Keeps the rare huge documents from slowing the test down. The cut may split a character,
        // which is just one more kind of bad input.
        if (bytes.size() > 4096) bytes.resize(4096);
        EXPECT_TRUE(IsUtf8(codec.ToUtf8(bytes)));
        EXPECT_TRUE(IsWholeCodePage932(codec.FromUtf8(bytes)));
        if (HasFailure()) return;
    }

    const std::vector<std::string> characters = CodePage932Characters(codec);
    // 95 + 63 single-byte characters and some 7900 double-byte ones.
    ASSERT_GT(characters.size(), 7500u);
    for (std::size_t caseNo = 0; caseNo < 2000; ++caseNo) {
        SCOPED_TRACE(Trace("code page 932 text", caseNo));
        std::string utf8;
        // Each text has 1 to 40 characters. The list cannot be empty here, thanks to the ASSERT
        // above, so Pick has something to choose from.
        for (std::size_t n = 1 + rnd.Below(40); n > 0; --n) utf8 += rnd.Pick(characters);
        const std::string bytes = codec.FromUtf8(utf8);
        EXPECT_TRUE(IsWholeCodePage932(bytes));
        // The trip starts from UTF-8 because code page 932 has two codes for some characters. The
        // bytes may then differ from the code a character was found by, but the text must not.
        EXPECT_EQ(codec.ToUtf8(bytes), utf8);
        // And through a profile line, where blanks at the ends and quotes survive too.
        IniDocument doc;
        // The characters start at 0x20 and second bytes at 0x40, so the value holds no line end
        // that would cut it short.
        doc.Set("W", "Title", bytes);
        EXPECT_EQ(codec.ToUtf8(*IniDocument(doc.Bytes()).Get("W", "Title")), utf8);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace quillet
