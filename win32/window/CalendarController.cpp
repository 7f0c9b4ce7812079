/*
 * Keeps at most one calendar window, and remembers in the settings whether it is open and where.
 * Opening, from the menu or by a message posted at start, goes through OpenWindow; closing stores
 * the corner and posts kDropCalendar, so that the window is destroyed after its own close message
 * has returned.
 */
#include "win32/window/CalendarController.h"

#include "core/clock/Stopwatch.h"
#include "core/layout/Placement.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

CivilDate Today(const WallClock& wall) {
    const LocalTime t = LocalTimeAt(wall.LocalMs());
    return {t.year, t.month, t.day};
}

}  // namespace

CalendarController::~CalendarController() = default;

void CalendarController::Show() {
    if (window_ || OpenWindow()) window_->BringForward();
}

void CalendarController::ReopenIfLeftOpen() {
    if (settings_.CalendarShow == "1") PostMessageW(host_.ClockWindow(), ids::kOpenCalendar, 0, 0);
}

void CalendarController::StorePlace() {
    if (window_)
        StoreCorner(settings_.CalendarX, settings_.CalendarY, WindowPixels(window_->Window()), host_.PlacesDpi());
}

bool CalendarController::OpenWindow() {
    CalendarActions& actions = *this;
    auto window = std::make_unique<CalendarWindow>(actions);
    if (!window->Create(host_.ClockWindow(), KeptCorner(settings_.CalendarX, settings_.CalendarY, host_.PlacesDpi()),
                        host_.ClockDpi(), Today(wall_))) {
        return false;
    }
    // Kept only once Create has succeeded, so a failed opening leaves window_ null and
    // CalendarShow as it was.
    window_ = std::move(window);
    settings_.CalendarShow = "1";
    return true;
}

void CalendarController::CalendarClosed() {
    // Must come before the drop, while window_ still has a rectangle to store.
    StorePlace();
    settings_.CalendarShow = "0";
    PostMessageW(host_.ClockWindow(), ids::kDropCalendar, 0, 0);
}

bool CalendarController::OnMessage(UINT msg) {
    switch (msg) {
        case ids::kOpenCalendar:
            if (!window_) OpenWindow();
            return true;
        case ids::kDropCalendar: DropIfClosed(window_); return true;
        default: return false;
    }
}

}  // namespace quillet
