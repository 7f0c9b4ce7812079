// The alarm window 「アラーム」: the alarms in their kept order, each with the
// check box that turns it on and off, and the buttons that add, edit and remove.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/alarms/AlarmClock.h"
#include "win32/window/OwnedWindow.h"

namespace quillet {

class AlarmListActions : public ModalLoopNotice {
public:
    virtual void AddAlarm() = 0;
    virtual void EditAlarm(std::size_t row) = 0;
    virtual void RemoveAlarm(std::size_t row) = 0;
    virtual void SetAlarmOn(std::size_t row, bool on) = 0;
    // The user closed the window; it is destroyed after this returns.
    virtual void AlarmListClosed() = 0;

protected:
    ~AlarmListActions() = default;
};

inline constexpr std::string_view kAlarmsCaption = "アラーム";
inline constexpr std::string_view kRemoveOnQuestion = "このアラームはオンになっています。削除しますか？";

class AlarmListWindow final : public OwnedWindow {
public:
    // Both outlive the window.
    AlarmListWindow(const AlarmClock& alarms, AlarmListActions& actions);
    ~AlarmListWindow() override;

    // Made and shown, not activated, at `place` or beside the clock.
    [[nodiscard]] bool Create(HWND owner, const std::optional<PixelRect>& place, int dpi);
    void BringForward();
    // The rows follow the alarms; `selected` is chosen afterwards.
    void Refresh(std::optional<std::size_t> selected = std::nullopt);
    std::optional<std::size_t> Selected() const;
    // Removing an alarm that is on asks first: true to go on.
    bool ConfirmRemoveOn();

private:
    bool OnCreate() override;
    void DpiChanged() override;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void Layout();
    void OnNotify(const NMHDR& header, LPARAM lp);
    void OnCommand(int id);
    void EditSelected();
    void RemoveSelected();
    void EnableButtons();

    const AlarmClock& alarms_;
    AlarmListActions& actions_;
    HWND list_ = nullptr;
    bool filling_ = false;  // the rows' check boxes are being set, not clicked
};

}  // namespace quillet
