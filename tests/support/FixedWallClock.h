// A wall clock that reads what the test sets: the clock's texts at an hour the test chooses.
#pragma once

#include <cstdint>

#include "core/platform/Platform.h"

namespace quillet::test {

class FixedWallClock final : public WallClock {
public:
    // The local reading in milliseconds since 1970; UTC is taken to be the same.
    explicit FixedWallClock(std::int64_t localMs) : localMs_(localMs) {}
    std::int64_t UtcMs() const override { return localMs_; }
    std::int64_t LocalMs() const override { return localMs_; }
    void Set(std::int64_t localMs) { localMs_ = localMs; }

    // Milliseconds since 1970 of a date and time of day.
    static std::int64_t At(int year, int month, int day, int hour, int minute, int second) {
        // Days from civil, the inverse of the calendar the clock reads.
        const int y = year - (month <= 2 ? 1 : 0);
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
        return ((days * 24 + hour) * 60 + minute) * 60'000 + second * 1000;
    }

private:
    std::int64_t localMs_;
};

}  // namespace quillet::test
