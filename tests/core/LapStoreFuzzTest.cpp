// Seeded random lap stores: whatever an editor, a copy or a damaged disk made of
// the file, every good line is a lap, nothing else is, and nothing breaks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/clock/Laps.h"

namespace quillet {
namespace {

// Fixed, so a failing case comes back on the next run with the same standard library. The second
// test uses kSeed + 1 and so walks through other cases.
constexpr std::uint32_t kSeed = 0x1A95u;

// One generator feeds all the helpers, so a case depends on every draw made before it. Adding or
// moving a call changes the cases that follow.
class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    // Gives 0 to n - 1. n must be at least 1: for 0 the upper bound wraps to the largest size_t.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    std::string Digits(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + Below(10));
        return s;
    }
    std::string LineEnd() {
        static const char* const kEnds[] = {"\r\n", "\n", "\r", "\n\r", "\r\n\r\n"};
        return kEnds[Below(std::size(kEnds))];
    }
    // A damaged line without a digit: it can never read as a lap.
    std::string Garbage() {
        std::string s;
        const std::size_t n = Below(30);
        for (std::size_t i = 0; i < n; ++i) {
            char c = static_cast<char>(Below(256));
            // CR and LF would split the garbage into two lines. They and the digits become commas,
            // so separators turn up more often than chance would give.
            if ((c >= '0' && c <= '9') || c == '\r' || c == '\n') c = ',';
            s += c;
        }
        return s;
    }

private:
    std::mt19937 gen_;
};

TEST(LapStoreFuzz, EveryGoodLineIsALapWhateverSurroundsIt) {
    Random rnd(kSeed);
    for (std::size_t n = 0; n < 300; ++n) {
        const std::string trace = "seed " + std::to_string(kSeed) + ", case " + std::to_string(n);
        std::string text = rnd.Below(3) == 0 ? "\xEF\xBB\xBF" : "";
        std::vector<Lap> expected;
        std::int32_t split = 0;
        const std::size_t lines = rnd.Below(40);
        for (std::size_t i = 0; i < lines; ++i) {
            if (rnd.Below(4) == 0) {
                text += rnd.Garbage() + rnd.LineEnd();
                continue;
            }
            const std::int32_t previous = split;
            // A step of 0 is possible: the split repeats and the expected lap is 0, which must be
            // kept.
            split += static_cast<std::int32_t>(rnd.Below(100'000));
            if (split > kWatchLimitMs) break;
            // Only the shape counts here. The digits are free, so a time such as 97:83 is expected
            // back as well.
            const std::string time = rnd.Digits(2) + ":" + rnd.Digits(2) + (rnd.Below(2) ? ":" + rnd.Digits(2) : "");
            expected.push_back({split, split - previous, time});
            text += std::to_string(split) + "," + time;
            // Only the last line may go without a line end. Anywhere else the next line would run
            // into this one and spoil a good lap.
            if (i + 1 < lines || rnd.Below(2)) text += rnd.LineEnd();
        }
        const std::vector<Lap> laps = ParseLapStore(text);
        ASSERT_EQ(laps, expected) << trace;
        // What is written reads back as it is.
        EXPECT_EQ(ParseLapStore(LapStoreText(laps)), laps) << trace;
    }
}

TEST(LapStoreFuzz, AnyBytesGiveOrderedLapsWithinTheLimit) {
    Random rnd(kSeed + 1);
    // 359999999 is one millisecond short of 100 hours and 360000000 is exactly 100 hours.
    const char* const parts[] = {"1000", "359999999", "360000000",    ",",    "12:00:00", "12:00", ":", "-5",
                                 "\r",   "\n",        "\xEF\xBB\xBF", "\x83", "\0"};
    for (std::size_t n = 0; n < 300; ++n) {
        const std::string trace = "seed " + std::to_string(kSeed + 1) + ", case " + std::to_string(n);
        std::string text;
        const std::size_t count = rnd.Below(80);
        for (std::size_t i = 0; i < count; ++i) {
            // Pieces are joined with nothing between them, so "1000" and "12:00" may meet as
            // "100012:00".
            text += rnd.Below(4) ? std::string(parts[rnd.Below(std::size(parts))]) : rnd.Garbage();
        }
        std::int32_t previous = 0;
        for (const Lap& lap : ParseLapStore(text)) {
            EXPECT_GE(lap.split, previous) << trace;
            EXPECT_LE(lap.split, kWatchLimitMs) << trace;
            // No list of expected laps exists for such text, so the test checks how each lap fits
            // the one before it.
            EXPECT_EQ(lap.lap, lap.split - previous) << trace;
            EXPECT_TRUE(lap.timeOfDay.size() == 5 || lap.timeOfDay.size() == 8) << trace;
            previous = lap.split;
        }
    }
}

}  // namespace
}  // namespace quillet
