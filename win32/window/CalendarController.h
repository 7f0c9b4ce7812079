// The calendar's side of the program: its window, opened from the menu or again
// at start when it was open at the last exit, and its kept corner.
#pragma once

#include <windows.h>

#include <memory>

#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "win32/window/CalendarWindow.h"
#include "win32/window/ClockWindowHost.h"

namespace quillet {

class CalendarController final : private CalendarActions {
public:
    // All of them outlive it.
    CalendarController(AppSettings& settings, const WallClock& wall, ClockWindowHost& host) noexcept
        : settings_(settings), wall_(wall), host_(host) {}
    ~CalendarController();
    CalendarController(const CalendarController&) = delete;
    CalendarController& operator=(const CalendarController&) = delete;

    HWND WindowHandle() const noexcept { return window_ ? window_->Window() : nullptr; }
    // The menu's 「カレンダー...」: opened on today, or brought forward.
    void Show();
    // Left open at the last exit: it opens again once the clock shows.
    void ReopenIfLeftOpen();
    // For the closing save: its corner into the settings.
    void StorePlace();
    // The clock's window messages that are the calendar's; true when it took it.
    bool OnMessage(UINT msg);
    // The clock's window goes: the calendar goes first.
    void ClockClosing() { window_.reset(); }

private:
    void CalendarClosed() override;
    void ModalLoop(bool open) override { host_.ModalLoop(open); }
    bool OpenWindow();

    AppSettings& settings_;
    const WallClock& wall_;
    ClockWindowHost& host_;
    std::unique_ptr<CalendarWindow> window_;  // while it is open
};

}  // namespace quillet
