// The notification-area icon's tooltip: what the caption shows, with a running
// countdown's line below it, written at most once a second however often the
// caption changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// The tip's room in UTF-16 units, its end not counted.
inline constexpr std::size_t kTrayTipUnits = 127;

// `caption`, and `line` on a line of its own when there is one, into `out`
// (which keeps its storage), within kTrayTipUnits: the caption is cut, at a whole
// character, so that the line always shows whole.
void TrayTipText(std::string_view caption, std::string_view line, std::string& out);

class TrayTipPacer {
public:
    static constexpr std::uint64_t kIntervalMs = 1000;

    // Room for the longest tip, so that a tip that grows allocates nothing.
    TrayTipPacer() { shown_.reserve(3 * kTrayTipUnits + 1); }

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
    void Forget() {
        shown_.clear();
        lastMs_ = 0;
        written_ = false;
    }

private:
    std::string shown_;
    std::uint64_t lastMs_ = 0;
    bool written_ = false;
};

}  // namespace quillet
