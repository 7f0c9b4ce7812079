/*
 * Tests the conversions between numbers and the texts kept in settings. Tables of fixed cases come
 * first and state the rules for SingleText, ToNumber, ToWholeMs, ZeroPadded and ToLong. After
 * them, reference versions built on std::to_chars and std::from_chars are compared with
 * SingleText, ToNumber and ToWholeMs over many generated inputs. ReadsAsTheLibraryRead does this
 * for one number text, and the last test feeds it random texts, exact ties and the ends of the
 * range of double.
 */
#include "core/settings/SettingText.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdint>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace quillet {
namespace {

TEST(SingleText, WritesPlainDecimals) {
    EXPECT_EQ(SingleText(6720.0f), "6720");
    EXPECT_EQ(SingleText(717.5f), "717.5");
    EXPECT_EQ(SingleText(-60.0f), "-60");
    // Negative zero loses its sign, so a position of zero has one text only.
    EXPECT_EQ(SingleText(-0.0f), "0");
    EXPECT_EQ(SingleText(15.75f), "15.75");
    EXPECT_EQ(SingleText(1.0e8f), "100000000");
}

TEST(SingleText, WritesTheShortestTextThatReadsBackNeverAnExponent) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1800.0f, "1800"},
        {-0.5f, "-0.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {2.0f / 3.0f, "0.6666667"},
        {8388607.5f, "8388607.5"},
        {16777216.0f, "16777216"},
        {16777218.0f, "16777218"},
        {1.0e-5f, "0.00001"},
        {123456.79f, "123456.79"},
        // Whole floats beyond 2^24 are written as the exact whole number they are.
        {1.0e11f, "99999997952"},
        {1.0e30f, "1000000015047466219876688855040"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {std::numeric_limits<float>::min(), "0.000000000000000000000000000000000000011754944"},
        {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
        {-std::numeric_limits<float>::denorm_min(), "-0.000000000000000000000000000000000000000000001"},
        {std::numeric_limits<float>::infinity(), "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    // A fraction gets just enough digits to read back as the same float: 1/3 needs 0.33333334.
    // 8388607.5 is the last float with a half, since floats are whole from 2^23 on. Infinity and
    // NaN have no plain decimal form and are written as 0.
    for (const Case& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.text;
}

TEST(ToNumber, ReadsADecimalNumberAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"717.5", 717.5},
        {" 15.75\t", 15.75},
        {"+1", 1.0},
        {"-60", -60.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"25e-1", 2.5},
        {"1e38", 1e38},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324},
        {"0e999999", 0.0},
        {"+-5", -5.0},  // the '+' goes first, then the number may have its own sign
        {"1e309", std::nullopt},
        {"1e-400", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"++1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"\n1", std::nullopt},
        {"", std::nullopt},
    };
    // Spaces and tabs around the number are dropped, but not a newline, and the whole rest must be
    // a number. A result outside the range of double is refused at both ends, 1e309 as well as
    // 1e-400, while 0e999999 is simply zero. The comparison is exact, so 0.30000000000000004 must
    // not come back as 0.3.
    for (const Case& c : cases) EXPECT_EQ(ToNumber(c.text), c.value) << '"' << c.text << '"';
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
        {"1e-400", 0},  // too small for a double: no time at all
        {"-1e-400", 0},
        {"359999999", 359999999},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"1e400", 2147483647},
        {"-1e400", -2147483647 - 1},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"nan", 0},
        {"inf", 0},
    };
    // Unlike ToNumber this always gives a number, so a caller cannot tell 0 from unreadable text.
    // Values too large stop at the limits of 32 bits, even 1e400, which ToNumber refuses. A half
    // goes to the even neighbour: 12.5 to 12 and 13.5 to 14.
    for (const Case& c : cases) EXPECT_EQ(ToWholeMs(c.text), c.ms) << '"' << c.text << '"';
}

TEST(ZeroPadded, PadsAsPrintfDoes) {
    struct Case {
        std::int64_t value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, "00"},
        {7, 2, "07"},
        {59, 2, "59"},
        {2026, 4, "2026"},
        {123, 2, "123"},
        {111, 5, "00111"},
        {-1, 5, "-0001"},
        {65, 11, "00000000065"},
        {-5, 1, "-5"},
        {0, 0, "0"},
        {-2147483648LL, 11, "-2147483648"},
        {INT64_MIN, 1, "-9223372036854775808"},
    };
    // The width is a minimum and counts the minus sign: -1 in 5 is -0001, and 123 in 2 keeps all
    // its digits. INT64_MIN is here because its magnitude does not fit a signed 64-bit number, so
    // it cannot simply be negated first.
    for (const Case& c : cases) EXPECT_EQ(ZeroPadded(c.value, c.width), c.text) << c.value << " " << c.width;
}

TEST(ToLong, ReadsDecimalAndOlderHexadecimalForms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"255", 255},
        {"+255", 255},
        {"255.0", 255},
        {" -1 ", -1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFF&", 255},
        {"&H8000000F", -2147483633},
        {"&HFFFFFFFF", -1},
        {"&H", std::nullopt},
        {"&H1G", std::nullopt},
        {"&H123456789", std::nullopt},
        {"&H-1", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
    };
    // Hexadecimal digits give the 32-bit pattern, so &H8000000F comes out negative, and nine
    // digits are too many. A decimal number beyond 32 bits is refused and not limited as in
    // ToWholeMs.
    for (const Case& c : cases) EXPECT_EQ(ToLong(c.text), c.value) << '"' << c.text << '"';
}

// The standard library's conversions, as the settings read and wrote numbers
// with them: the texts of existing profiles must read and write exactly alike.
std::string LibrarySingleText(float value) {
    // to_chars would write -0, inf and nan, so these are settled before it is called.
    if (!std::isfinite(value) || value == 0.0f) return "0";
    // Fixed notation can get long: the negative of the smallest float takes 48 characters.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

std::string_view LibraryTrimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars does not accept a leading plus. It goes after the spaces, and only one goes, so
    // \"++1\" still fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

std::optional<double> LibraryToNumber(std::string_view text) {
    text = LibraryTrimmed(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and reports success, so \"1.2.3\"
    // is caught only by the end position. It also accepts inf and nan, which the last check
    // removes.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::int32_t LibraryToWholeMs(std::string_view text) {
    text = LibraryTrimmed(text);
    if (text.empty()) return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This comes before the range check, so a number too large with letters behind it gives 0 and
    // not the limit.
    if (end != text.data() + text.size()) return 0;
    // from_chars leaves value unchanged when the result is out of range and does not say at which
    // end. strtod does: it gives plus or minus HUGE_VAL for too large and something near zero for
    // too small.
    if (ec == std::errc::result_out_of_range) {
        // Too small is no time at all; too large, the limit on the side of the sign.
        const double direction = std::strtod(std::string(text).c_str(), nullptr);
        if (std::fabs(direction) != HUGE_VAL) return 0;
        return direction < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    if (ec != std::errc() || !std::isfinite(value)) return 0;
    // In the default rounding mode this takes a half to the even number.
    value = std::nearbyint(value);
    // The limits must be applied before the cast, as converting a double that does not fit the
    // integer type is undefined.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::uint64_t Bits(double d) {
    std::uint64_t b = 0;
    // Copying the bytes gives the bit pattern without breaking the aliasing rules that a pointer
    // cast would.
    std::memcpy(&b, &d, sizeof b);
    return b;
}

float FloatOfBits(std::uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Every bit of the number, the sign of zero included.
::testing::AssertionResult ReadsAsTheLibraryRead(std::string_view text) {
    const std::optional<double> ours = ToNumber(text);
    const std::optional<double> library = LibraryToNumber(text);
    // Plain == would call 0.0 and -0.0 equal, so the bits are compared. Whether there is a value
    // at all is checked first, since both must refuse the same texts.
    if (ours.has_value() != library.has_value() || (ours && Bits(*ours) != Bits(*library))) {
        return ::testing::AssertionFailure()
               << '"' << text << "\" reads as " << (ours ? std::to_string(*ours) : "nothing") << ", the library read "
               << (library ? std::to_string(*library) : "nothing");
    }
    if (ToWholeMs(text) != LibraryToWholeMs(text)) {
        return ::testing::AssertionFailure() << '"' << text << "\" reads as " << ToWholeMs(text)
                                             << " ms, the library read " << LibraryToWholeMs(text);
    }
    return ::testing::AssertionSuccess();
}

// A fixed seed repeats the same inputs on each run, so a failure can be reproduced. The standard
// fixes the numbers of mt19937 but not those of the distributions, so another library may draw
// other inputs.
constexpr std::uint32_t kSeed = 0x5E771u;

TEST(SingleText, WritesWhatTheLibraryWroteForAnyFloat) {
    std::mt19937 gen(kSeed);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int i = 0; i < 100000; ++i) {
        // Any 32 bits will do, so subnormal floats, infinities and NaNs are drawn as well.
        const float f = FloatOfBits(any(gen));
        ASSERT_EQ(SingleText(f), LibrarySingleText(f)) << std::hexfloat << f;
    }
    // Whole and half numbers of twips and points, as positions and font sizes are.
    for (int i = -40000; i <= 40000; ++i) {
        // This goes from -10000 to 10000 in steps of 0.25, and every one of these values is exact
        // in a float.
        const float f = static_cast<float>(i) / 4.0f;
        ASSERT_EQ(SingleText(f), LibrarySingleText(f)) << f;
    }
    // The ends of every binade, where the float below is half as far away.
    for (std::uint32_t field = 0; field < 255; ++field) {
        for (const std::uint32_t fraction : {0u, 1u, 2u, 0x7FFFFEu, 0x7FFFFFu}) {
            const float f = FloatOfBits(field << 23 | fraction);
            ASSERT_EQ(SingleText(f), LibrarySingleText(f)) << std::hexfloat << f;
            ASSERT_EQ(SingleText(-f), LibrarySingleText(-f)) << std::hexfloat << -f;
        }
    }
}

TEST(ToNumber, ReadsWhatTheLibraryReadForAnyNumberText) {
    std::mt19937 gen(kSeed);
    // Gives 0 to n - 1, so n must be at least 1.
    const auto below = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const auto digits = [&below](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + below(10));
        return s;
    };
    // Random decimal texts of every shape: signs, points, exponents, long digit runs.
    const char* const signs[] = {"", "", "-", "+", "+-", " ", "\t-"};
    for (int i = 0; i < 60000; ++i) {
        std::string t = signs[below(std::size(signs))];
        // One time in four the run may have up to 39 digits, more than a double can keep. It may
        // also be empty, so texts such as \".\" or \"e5\" come up and both sides must refuse them.
        t += digits(below(4) == 0 ? below(40) : below(8));
        if (below(2) == 0) t += '.' + digits(below(4) == 0 ? below(40) : below(6));
        if (below(3) == 0) {
            t += below(2) == 0 ? 'e' : 'E';
            const char* const exponentSigns[] = {"", "+", "-"};
            t += exponentSigns[below(3)];
            // Exponents up to 699 go well past the range of double, which reaches both overflow
            // and underflow.
            t += std::to_string(below(2) == 0 ? below(40) : below(700));
        }
        if (below(20) == 0) t += " ";
        // Now and then a stray character goes in at any position, the end included, so that
        // malformed texts are compared too.
        if (below(40) == 0)
            t.insert(static_cast<std::size_t>(below(static_cast<int>(t.size()) + 1)), 1, "x.e+-0"[below(6)]);
        ASSERT_TRUE(ReadsAsTheLibraryRead(t));
    }
    // Any double as the shortest-but-one, shortest and longer texts: rounding near the last digit.
    std::uniform_int_distribution<std::uint64_t> any;
    for (int i = 0; i < 20000; ++i) {
        double d = 0;
        const std::uint64_t bits = any(gen);
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        char buf[64];
        // 17 significant digits are enough to name any double. With 15 the text may belong to a
        // neighbour, and with 18 it carries a digit more than needed.
        for (const int precision : {15, 16, 17, 18}) {
            std::snprintf(buf, sizeof buf, "%.*g", precision, d);
            ASSERT_TRUE(ReadsAsTheLibraryRead(buf));
        }
    }
    // Exactly halfway between two neighbouring doubles, and a hair to either side:
    // a tie rounds to the even one. glibc prints the long double midpoint exactly.
    for (int i = 0; i < 1500; ++i) {
        double d = 0;
        // Clearing the top bit drops the sign, so d is not negative and up lies further from zero.
        const std::uint64_t bits = any(gen) & ~(std::uint64_t{1} << 63);
        std::memcpy(&d, &bits, sizeof d);
        const double up = std::nextafter(d, std::numeric_limits<double>::infinity());
        // This also skips a d that is itself infinite or NaN, and the largest double, which has no
        // finite neighbour above.
        if (!std::isfinite(up)) continue;
        // The midpoint needs one bit more than a double has, so long double must be wider than
        // double here; otherwise the sum would round to one of the neighbours.
        const long double mid = (static_cast<long double>(d) + up) / 2;
        std::vector<char> buf(1200);
        std::snprintf(buf.data(), buf.size(), "%.800Le", mid);
        std::string exact = buf.data();
        const std::size_t e = exact.find('e');
        std::string mantissa = exact.substr(0, e);
        const std::string exponent = exact.substr(e);
        // The exponent was split off so that digits can be added to the mantissa. Its trailing
        // zeros go first, which leaves the last digit that counts at the end.
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        ASSERT_TRUE(ReadsAsTheLibraryRead(mantissa + exponent));
        // A 1 far behind the tie puts the number just above it, so it must round up even where the
        // tie itself would go down.
        ASSERT_TRUE(ReadsAsTheLibraryRead(mantissa + "0000000000000000000000001" + exponent));
        // Past the digits kept, so only the sticky last one says it is above the tie.
        ASSERT_TRUE(ReadsAsTheLibraryRead(mantissa + std::string(820, '0') + "1" + exponent));
        std::string below_ = mantissa;
        // Finds the last digit that is not zero, stepping over a point left at the end. There is
        // such a digit, as the midpoint lies above zero, so k stays at 1 or more.
        std::size_t k = below_.size();
        while (below_[k - 1] == '0' || below_[k - 1] == '.') --k;
        --below_[k - 1];  // the last non-zero digit, one less
        // One less followed by nines is just below the tie, as 2.4999 is to 2.5, and must round
        // down. The 850 nines in the next check reach past the digits of any midpoint.
        ASSERT_TRUE(ReadsAsTheLibraryRead(below_ + "9999999999" + exponent));
        ASSERT_TRUE(ReadsAsTheLibraryRead(below_ + std::string(850, '9') + exponent));
    }
    // The ends of the range: the least doubles, overflow and underflow.
    const char* const edges[] = {
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327208828439643411068618e-324",
        "1e-323",
        "3e-324",
        "-2e-324",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "179769313486231580793728971405301e275",
        "-1e308",
        "1e-4000",
        "1e4000",
        "0.0e4000",
        "-0",
        "1e99999999999999999999",
        "1e-99999999999999999999",
    };
    // 2.4703282292062327e-324 is a little under half the least double and 2.4703282292062328e-324
    // a little over, so the first underflows and the second rounds up to that double. At the top,
    // 1.7976931348623158e308 still rounds to the largest double, while the same text ending in 9
    // overflows.
    for (const char* t : edges) ASSERT_TRUE(ReadsAsTheLibraryRead(t));
    // More digits than any midpoint has, the last one deciding.
    std::string longText = "1." + std::string(1000, '0') + "1e-300";
    ASSERT_TRUE(ReadsAsTheLibraryRead(longText));
    // The value is about 1.23e-901, written without an exponent: too small for ToNumber and 0 for
    // ToWholeMs.
    ASSERT_TRUE(ReadsAsTheLibraryRead("0." + std::string(900, '0') + "123"));
    // A thousand nines overflow with no exponent in the text, so ToNumber has no value and
    // ToWholeMs gives its upper limit.
    ASSERT_TRUE(ReadsAsTheLibraryRead(std::string(1000, '9')));
}

}  // namespace
}  // namespace quillet
