// A wall clock that runs at the real pace from an instant the bench sets, for the
// benchmarks that time the program's wake-ups at wall-clock instants.
#pragma once

#include <cstdint>

#include "BenchClock.h"

#include "core/platform/Platform.h"

// The performance counter's reading moved to a wall-clock instant the bench sets;
// local time is taken to be UTC.
class SetWallClock final : public quillet::WallClock {
public:
    std::int64_t UtcMs() const override { return static_cast<std::int64_t>((NowUs() + offsetUs_) / 1000.0); }
    std::int64_t LocalMs() const override { return UtcMs(); }
    // From now on the clock reads `ms`.
    void Set(std::int64_t ms) { offsetUs_ = static_cast<double>(ms) * 1000.0 - NowUs(); }
    // The performance counter's reading, in microseconds, when the clock reads `ms`.
    double WhenUs(std::int64_t ms) const { return static_cast<double>(ms) * 1000.0 - offsetUs_; }

private:
    double offsetUs_ = 0;
};
