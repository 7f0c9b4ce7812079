// The clock window's caption, which its title bar, the taskbar and the icon's tip
// show. A tick writes it only when its text changed, and allocates nothing.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/calendar/JapaneseEras.h"
#include "core/clock/ClockReadings.h"
#include "core/clock/Stopwatch.h"

namespace quillet {

class ClockCaption {
public:
    ClockCaption() {
        // Room for any caption a tick writes.
        shown_.reserve(64);
        next_.reserve(64);
    }
    // The era item names the years as the system does, read once.
    void Attach(HWND window);

    // Every caption write goes through here, so the tick knows what is shown.
    void Show(std::string_view caption);
    // The caption tick: the item the settings choose, as of `now`.
    void Follow(const ClockReadings& readings, const LocalTime& now, std::string_view watchLabel);
    const std::string& Text() const noexcept { return shown_; }

private:
    HWND window_ = nullptr;
    JapaneseEras eras_;
    std::string shown_;
    std::string next_;  // the tick's, compared with what shows
};

}  // namespace quillet
