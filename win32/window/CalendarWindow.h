// The calendar: a small window beside the clock, owned by it, with the system's
// month calendar marking Japan's national holidays in bold and today, and a line
// that reads the selected day and its holiday.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "core/calendar/CivilDate.h"
#include "core/layout/Placement.h"
#include "win32/keys/ChildKeys.h"
#include "win32/window/OwnedWindow.h"

namespace quillet {

class CalendarActions : public ModalLoopNotice {
public:
    // The user closed the window; it is destroyed after this returns.
    virtual void CalendarClosed() = 0;

protected:
    ~CalendarActions() = default;
};

inline constexpr std::string_view kCalendarCaption = "カレンダー";

class CalendarWindow final : public OwnedWindow {
public:
    // `actions` outlives the window.
    explicit CalendarWindow(CalendarActions& actions);
    ~CalendarWindow() override;

    // Made and shown, not activated, at `place` (its kept corner) or beside the
    // clock without one, opened on `today`, which it marks.
    [[nodiscard]] bool Create(HWND owner, const std::optional<PixelRect>& place, int dpi, CivilDate today);
    void BringForward();
    // The day the line reads.
    CivilDate Selected() const noexcept { return selected_; }

private:
    bool OnCreate() override;
    void DpiChanged() override;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void Layout();
    void Select(CivilDate day);
    // The keys that move the selection, as the month calendar takes them on Windows:
    // a day, a week, a month (Page Up/Down), a year (with Ctrl), the month's first
    // and last day (Home/End). Taken here, so that they do the same everywhere.
    bool OnMonthKey(bool systemKey, WPARAM key);
    void MoveTo(CivilDate day);
    void FillDayStates(NMDAYSTATE& state);
    // The bold days of every month the control shows now.
    void RefreshDayStates();

    CalendarActions& actions_;
    CivilDate today_{};
    CivilDate selected_{};
    HWND month_ = nullptr;
    HWND line_ = nullptr;
    ChildKeys monthKeys_;
};

}  // namespace quillet
