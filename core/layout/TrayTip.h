// The notification-area icon's tooltip: what the caption shows, written at most
// once a second however often the caption changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

class TrayTipPacer {
public:
    static constexpr std::uint64_t kIntervalMs = 1000;

    // True when `text` should be written now: it differs from what the icon
    // shows and the last write is a second old. Call Written() after writing.
    bool Due(std::string_view text, std::uint64_t nowMs) const {
        if (text == shown_) return false;
        return !written_ || nowMs - lastMs_ >= kIntervalMs || nowMs < lastMs_;
    }
    void Written(std::string_view text, std::uint64_t nowMs) {
        shown_ = text;
        lastMs_ = nowMs;
        written_ = true;
    }
    // The icon was made anew (the shell restarted): it shows nothing yet.
    void Forget() { *this = TrayTipPacer{}; }

private:
    std::string shown_;
    std::uint64_t lastMs_ = 0;
    bool written_ = false;
};

}  // namespace quillet
