/*
 * Checks how 32-bit values split into signed words and unsigned bytes and join again, and how a
 * handle becomes a property name. The word and byte tables test both directions on one row, so a
 * sign or mask error on either side shows. The parentheses around HIWORD and its kin keep a
 * function-like macro of the same name from expanding, so the functions are called.
 */
#include "core/menu/WordPacking.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quillet {
namespace {

TEST(WordPacking, WordHalvesAreSigned) {
    struct Case {
        std::int32_t value;
        std::int32_t hi, lo;
    };
    // A half with its top bit set turns negative: 0xF060 is 61536, and 61536 - 65536 = -4000.
    const Case cases[] = {
        {0, 0, 0},
        {10, 0, 10},
        {0xF060, 0, -4000},  // SC_CLOSE's low word
        {0x7FFF, 0, 32767},
        {0x8000, 0, -32768},
        {0xFFFF, 0, -1},
        {0x10000, 1, 0},
        {static_cast<std::int32_t>(0xFFFF0000u), -1, 0},
        {static_cast<std::int32_t>(0x8000FFFFu), -32768, -1},
        {0x7FFF8000, 32767, -32768},
        {-1, -1, -1},
        {0x00120034, 0x12, 0x34},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((HIWORD)(c.value), c.hi) << std::hex << c.value;
        EXPECT_EQ((LOWORD)(c.value), c.lo) << std::hex << c.value;
        // A word pair rebuilds the value it came from.
        EXPECT_EQ((MAKELONG)(c.lo, c.hi), c.value) << std::hex << c.value;
    }
}

TEST(WordPacking, AKeyAboveAWordNeverEqualsItsOwnLowWord) {
    // From 32768 up the low word turns negative, so 40000 gives -25536 and a comparison with the
    // key itself fails.
    for (std::int32_t key : {32768, 40000, 0xF060, 0xFFFF}) EXPECT_NE((LOWORD)(key), key) << key;
    for (std::int32_t key : {0, 10, 43, 32767}) EXPECT_EQ((LOWORD)(key), key) << key;
}

TEST(WordPacking, BytesOfAWord) {
    struct Case {
        std::int32_t word;
        int hi, lo;
        std::int32_t rebuilt;  // MAKEWORD(lo, hi)
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {0x1234, 0x12, 0x34, 0x1234},
        {0x00FF, 0x00, 0xFF, 0xFF},
        {0x7FFF, 0x7F, 0xFF, 32767},
        {0x8000, 0x80, 0x00, -32768},
        {-1, 0xFF, 0xFF, -1},  // a negative word as its bit pattern
        {-4000, 0xF0, 0x60, -4000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((HIBYTE)(c.word), c.hi) << c.word;
        EXPECT_EQ((LOBYTE)(c.word), c.lo) << c.word;
        // The low byte goes first: 0x00 and 0x80 join to 0x8000, which reads as -32768.
        EXPECT_EQ((MAKEWORD)(static_cast<std::uint8_t>(c.lo), static_cast<std::uint8_t>(c.hi)), c.rebuilt) << c.word;
    }
}

TEST(WordPacking, MakeLongTakesOnlyTheLowWordOfTheLowHalf) {
    // Bit 16 of the low half must go: a high half of 2 or 0 would not hide it.
    EXPECT_EQ((MAKELONG)(0x12345, 2), 0x22345);
    EXPECT_EQ((MAKELONG)(0x12345, 0), 0x2345);
    // The sign of the low half must not spill into the high word.
    EXPECT_EQ((MAKELONG)(-1, 0), 0xFFFF);
    EXPECT_EQ((MAKELONG)(0, -1), static_cast<std::int32_t>(0xFFFF0000u));
}

TEST(WordPacking, PropertyNameIsTheSigned32BitDecimal) {
    struct Case {
        std::int64_t handle;
        const char* name;
    };
    // The low 32 bits are read as signed: 0x80001234 is 2147488308, and less 4294967296 that is
    // -2147478988. Handles equal in those bits share a name.
    const Case cases[] = {
        {0, "0"},
        {0x10020, "65568"},
        {0x7FFFFFFF, "2147483647"},
        {0x80000000LL, "-2147483648"},  // bit 31 set: negative
        {-2, "-2"},                     // a sign-extended 64-bit handle
        {static_cast<std::int64_t>(0xFFFFFFFF80001234ULL), "-2147478988"},
        {0x100000005LL, "5"},  // bits above 32 play no part
    };
    for (const Case& c : cases) EXPECT_EQ(HookPropertyName(c.handle), c.name) << c.handle;
}

}  // namespace
}  // namespace quillet
