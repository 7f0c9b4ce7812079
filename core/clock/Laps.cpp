/*
 * Keeps the recorded laps in order and turns them into text. LapList notes the fastest and slowest
 * index as each lap is appended, so a mark is looked up rather than searched for. LapCell formats
 * the cells, and the clipboard and CSV texts are built from it through LapRow. The store form
 * holds only split and time of day: ParseLapStore works the lap times out again from neighbouring
 * splits, and Assign rebuilds the marks when laps are put into a list.
 */
#include "core/clock/Laps.h"

#include <algorithm>
#include <charconv>

#include "core/clock/TimeOfDayText.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Joined(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += separator;
        line += fields[i];
    }
    return line + "\r\n";
}

std::vector<std::string> Header() { return {std::begin(kLapColumns), std::end(kLapColumns)}; }

}  // namespace

bool LapList::Record(const AppSettings& s, std::int32_t reading, std::string timeOfDay) {
    if (!StopwatchRunning(s) || Full()) return false;
    // The first lap is measured from 0. After a split of 5000, a reading of 4000 is kept as split
    // 4000 with lap 0, and a next reading of 6000 then gives lap 2000.
    const std::int32_t previous = laps_.empty() ? 0 : laps_.back().split;
    laps_.push_back({reading, std::max(0, reading - previous), std::move(timeOfDay)});
    NoteLast();
    return true;
}

void LapList::Clear() noexcept {
    laps_.clear();
    // Both indexes must return to 0 with the list: NoteLast reads laps_ at them, and after the
    // next append 0 is the only valid one.
    fastest_ = slowest_ = 0;
}

void LapList::Assign(std::vector<Lap> laps) {
    Clear();
    laps_.reserve(laps.size());
    for (Lap& lap : laps) {
        laps_.push_back(std::move(lap));
        NoteLast();
    }
}

// Only strictly better counts: of equal laps the first stays marked.
void LapList::NoteLast() noexcept {
    // Needs at least one lap, so it runs after the push_back. Laps of 3000, 2000 and 2000 leave
    // fastest_ at 1 and slowest_ at 0.
    const std::size_t last = laps_.size() - 1;
    if (laps_[last].lap < laps_[fastest_].lap) fastest_ = last;
    if (laps_[last].lap > laps_[slowest_].lap) slowest_ = last;
}

std::optional<std::size_t> LapList::Fastest() const noexcept {
    if (laps_.size() < 2) return std::nullopt;
    return fastest_;
}

std::optional<std::size_t> LapList::Slowest() const noexcept {
    if (laps_.size() < 2) return std::nullopt;
    return slowest_;
}

std::string_view LapMark(const LapList& laps, std::size_t i) noexcept {
    // All laps equal: the first is both; fastest wins the one mark it shows.
    if (laps.Fastest() == i) return kFastestMark;
    if (laps.Slowest() == i) return kSlowestMark;
    return {};
}

namespace {

// Grouped by thousands, as numbers are written for the user.
std::string Grouped(std::size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right, so an inserted comma never shifts a position still to come: 1000000
    // becomes 1000,000 at i = 7, then 1,000,000 at i = 4.
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
    return digits;
}

}  // namespace

std::string LapLimitText() {
    return "ラップは " + Grouped(kMaxLaps) + " 件まで記録できます。これより後のラップは記録されません。";
}

std::string ClearLapsQuestion(std::size_t count) { return "ラップ " + Grouped(count) + " 件をすべて消去しますか？"; }

std::string LapCell(const std::vector<Lap>& laps, std::size_t i, std::size_t column) {
    if (i >= laps.size()) return {};
    const Lap& lap = laps[i];
    switch (column) {
        case 0: return ZeroPadded(static_cast<std::int64_t>(i) + 1, 1);
        case 1: return WatchFormat(lap.lap);
        case 2: return WatchFormat(lap.split);
        case 3: return lap.timeOfDay;
        default: return {};
    }
}

std::vector<std::string> LapRow(const std::vector<Lap>& laps, std::size_t i) {
    std::vector<std::string> row;
    for (std::size_t column = 0; column < std::size(kLapColumns); ++column) row.push_back(LapCell(laps, i, column));
    return row;
}

std::string LapsClipboardText(const std::vector<Lap>& laps, const std::vector<std::size_t>& rows) {
    std::string text = Joined(Header(), '\t');
    const auto add = [&](std::size_t i) {
        // An index past the end adds no line; the order and repeats of `rows` are kept.
        if (i < laps.size()) text += Joined(LapRow(laps, i), '\t');
    };
    if (rows.empty()) {
        for (std::size_t i = 0; i < laps.size(); ++i) add(i);
    } else {
        for (std::size_t i : rows) add(i);
    }
    return text;
}

std::string LapsCsv(const std::vector<Lap>& laps) {
    // No field holds a comma, a quote or a line end: none needs quoting.
    std::string text(kBom);
    text += Joined(Header(), ',');
    for (std::size_t i = 0; i < laps.size(); ++i) text += Joined(LapRow(laps, i), ',');
    return text;
}

std::string LapsCsvFileName(const LocalTime& t) {
    return "Quillet_laps_" + ZeroPadded(t.year, 4) + ZeroPadded(t.month, 2) + ZeroPadded(t.day, 2) + "_" +
           ZeroPadded(t.hour, 2) + ZeroPadded(t.minute, 2) + ZeroPadded(t.second, 2) + ".csv";
}

std::string LapStoreText(const std::vector<Lap>& laps) {
    std::string text;
    for (const Lap& lap : laps) text += ZeroPadded(lap.split, 1) + "," + lap.timeOfDay + "\r\n";
    return text;
}

std::vector<Lap> ParseLapStore(std::string_view text) {
    std::vector<Lap> laps;
    // Copied through an editor: a byte-order mark, and CR, LF or CRLF line ends
    // in any mix. An empty line between a CR and an LF is no lap.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    while (!text.empty()) {
        const std::size_t lineEnd = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, lineEnd);
        // Removes the line and one end character. With no end left, substr has taken the rest as
        // the last line, so the text empties and the loop stops.
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        const std::string_view digits = line.substr(0, comma);
        const std::string_view time = line.substr(comma + 1);
        std::int32_t split = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), split);
        // The digits must be used up whole: 12x stops early, while an empty field or a number too
        // large for 32 bits sets ec.
        if (ec != std::errc() || end != digits.data() + digits.size() || split < 0 || split > kWatchLimitMs ||
            !IsTimeOfDayText(time)) {
            continue;
        }
        const std::int32_t previous = laps.empty() ? 0 : laps.back().split;
        if (split < previous) continue;  // splits never go back
        // The lap time spans skipped lines: splits 1000 and 5000 around an unreadable line give
        // the second a lap of 4000.
        laps.push_back({split, split - previous, std::string(time)});
    }
    return laps;
}

}  // namespace quillet
