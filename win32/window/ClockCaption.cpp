#include "win32/window/ClockCaption.h"

#include "core/clock/TitleText.h"
#include "win32/kit/SystemEras.h"
#include "win32/kit/WinText.h"

namespace quillet {

void ClockCaption::Attach(HWND window) {
    window_ = window;
    eras_ = JapaneseEras(SystemJapaneseEras());
}

void ClockCaption::Show(std::string_view caption) {
    shown_.assign(caption);
    SetText(window_, shown_);
}

void ClockCaption::Follow(const ClockReadings& readings, const LocalTime& now, std::string_view watchLabel) {
    TitleText(readings, now, watchLabel, eras_, next_);
    // An unchanged caption is not written again: the title bar would only repaint.
    if (next_ != shown_) Show(next_);
}

}  // namespace quillet
