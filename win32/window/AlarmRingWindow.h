// The ring window: the alarms that ring or were missed, a line each with the
// time and the name large, and 「停止」 and the snooze button. It comes to the
// front without taking the focus.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/alarms/AlarmClock.h"
#include "win32/kit/Handles.h"
#include "win32/window/OwnedWindow.h"

namespace quillet {

class AlarmRingActions : public ModalLoopNotice {
public:
    // 停止, Esc or the close box.
    virtual void StopAlarms() = 0;
    virtual void SnoozeAlarms() = 0;

protected:
    ~AlarmRingActions() = default;
};

// At most this many lines show; the window is as tall as the lines it shows.
inline constexpr std::size_t kRingLinesShown = 6;

class AlarmRingWindow final : public OwnedWindow {
public:
    // `actions` outlives the window, which has room for `lines` lines.
    AlarmRingWindow(AlarmRingActions& actions, std::size_t lines);
    ~AlarmRingWindow() override;

    // Shown in front of every window without taking the focus, at `place` or beside the clock.
    [[nodiscard]] bool Create(HWND owner, const std::optional<PixelRect>& place, int dpi);
    std::size_t Room() const noexcept { return room_; }
    // Its lines and buttons as the alarms have them now.
    void Show(const std::vector<RingLine>& lines, const std::string& snoozeText, bool snoozeAllowed);

private:
    bool OnCreate() override;
    void DpiChanged() override;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void Layout();
    void MakeNameFont();

    AlarmRingActions& actions_;
    std::size_t room_;
    UniqueFont nameFont_;
};

}  // namespace quillet
