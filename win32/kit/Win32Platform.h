// The platform seam on Windows.
#pragma once

#include <string>

#include "core/platform/Platform.h"

namespace quillet {

class Win32ProfileStorage final : public ProfileStorage {
public:
    FileFacts Facts(const std::string& path) const override;
    std::optional<std::string> ReadAll(const std::string& path) const override;
    // Writes "<name>.tmp" beside the target and moves it over the target.
    bool ReplaceAll(const std::string& path, std::string_view bytes) override;
    void RemoveLeftovers(const std::string& path) override;
    bool Remove(const std::string& path) override;
};

// Code page 932 whatever the system's code page is.
class Cp932Codec final : public ProfileCodec {
public:
    std::string ToUtf8(std::string_view profileBytes) const override;
    std::string FromUtf8(std::string_view utf8) const override;
};

// Milliseconds from the performance counter: 64-bit, 1 ms steps.
class PerformanceTicks final : public TickSource {
public:
    PerformanceTicks();
    std::uint64_t NowMs() const override;

private:
    std::uint64_t frequency_ = 1;
};

// The system's clock: UTC, and local time as the taskbar's clock shows it.
class SystemWallClock final : public WallClock {
public:
    std::int64_t UtcMs() const override;
    std::int64_t LocalMs() const override;
};

// The folder that holds the running program, without a trailing backslash.
std::string ProgramFolder();

}  // namespace quillet
