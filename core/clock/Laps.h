// Laps of the running stopwatch: what is recorded, and their text forms for
// the lap list, the clipboard, a CSV file and the store kept across runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock/Stopwatch.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

struct Lap {
    std::int32_t split = 0;  // the reading at that instant, ms
    std::int32_t lap = 0;    // since the previous lap, or since the start
    std::string timeOfDay;   // as the clock showed it then
    friend bool operator==(const Lap&, const Lap&) = default;
};

// More laps than anyone records by hand, and a store far below what can be read back.
inline constexpr std::size_t kMaxLaps = 1'000'000;

class LapList {
public:
    // A lap at `reading` while the stopwatch runs; nothing while it is stopped
    // or the list is full.
    // A reading below the last split (a clock that went back) counts as a lap of 0.
    bool Record(const AppSettings& s, std::int32_t reading, std::string timeOfDay);
    void Clear() noexcept;
    // Laps read back from the store, in order.
    void Assign(std::vector<Lap> laps);
    const std::vector<Lap>& Laps() const noexcept { return laps_; }
    bool Full() const noexcept { return laps_.size() >= kMaxLaps; }
    // The fastest and slowest lap, the first of equals; none with fewer than two
    // laps. Kept up to date by every record, so asking is free for any count.
    std::optional<std::size_t> Fastest() const noexcept;
    std::optional<std::size_t> Slowest() const noexcept;

private:
    void NoteLast() noexcept;

    std::vector<Lap> laps_;
    std::size_t fastest_ = 0, slowest_ = 0;
};

// The marks the list gives the fastest and slowest lap.
inline constexpr std::string_view kFastestMark = "最速";
inline constexpr std::string_view kSlowestMark = "最遅";
// kFastestMark, kSlowestMark or empty for lap i.
std::string_view LapMark(const LapList& laps, std::size_t i) noexcept;

// What the user is told once when the list is full.
std::string LapLimitText();

// The question "クリア" asks, with the number of laps it would remove.
std::string ClearLapsQuestion(std::size_t count);

// The columns of the list, the clipboard and the CSV file.
inline constexpr std::string_view kLapColumns[] = {"No.", "ラップ", "スプリット", "時刻"};

// One text of lap i (0-based): column 0 its number, 1 lap and 2 split reading,
// 3 time of day; empty for a column or lap that is not there.
std::string LapCell(const std::vector<Lap>& laps, std::size_t i, std::size_t column);
// The four texts of lap i.
std::vector<std::string> LapRow(const std::vector<Lap>& laps, std::size_t i);

// Tab-separated with a header line, CRLF after every line: pastes as a table.
// `rows` are 0-based indexes; empty means every lap.
std::string LapsClipboardText(const std::vector<Lap>& laps, const std::vector<std::size_t>& rows = {});

// UTF-8 with a byte-order mark, comma-separated, the same header and CRLF.
std::string LapsCsv(const std::vector<Lap>& laps);

// "Quillet_laps_YYYYMMDD_HHMMSS.csv" for the moment given.
std::string LapsCsvFileName(const LocalTime& t);

// The store kept across runs: one line per lap, "split,time of day", CRLF.
std::string LapStoreText(const std::vector<Lap>& laps);
// The laps a store holds; lines that cannot be read (a damaged file) are left
// out and the rest kept, their lap times from the splits that remain.
std::vector<Lap> ParseLapStore(std::string_view text);

}  // namespace quillet
