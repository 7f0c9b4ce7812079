// The timer window: the countdown or the alarm at a time of day, set, started
// and watched here; owned by the main window, which owns the timer itself.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "core/layout/ClockLook.h"
#include "core/layout/Placement.h"
#include "core/timer/CountdownTimer.h"
#include "win32/kit/Handles.h"
#include "win32/window/OwnedWindow.h"
#include "win32/window/TimeLabel.h"

namespace quillet {

// What the window asks of the main window.
class TimerWindowActions : public ModalLoopNotice {  // ModalLoop: the sound's file dialog
public:
    virtual TimerNow TimerClock() const = 0;
    virtual void OnTimerKey() = 0;         // 開始, 一時停止, 再開 and 停止: what the shortcut does
    virtual void ResetTimer() = 0;         // リセット
    virtual void TimerWindowClosed() = 0;  // hidden now; destroyed after this returns
    virtual void TimerLooked() = 0;        // the window was activated: the user has seen it
protected:
    ~TimerWindowActions() = default;
};

class TimerWindow final : public OwnedWindow {
public:
    // `timer` and `actions` outlive the window; its setup is edited here.
    TimerWindow(CountdownTimer& timer, TimerWindowActions& actions);
    ~TimerWindow() override;

    // Made and shown without taking the focus, its corner at `place`, the one kept for
    // it (fitted onto its monitor), or beside the clock without one.
    [[nodiscard]] bool Create(HWND owner, const std::optional<PixelRect>& place, int dpi, const ClockLook& look);

    // The timer changed: texts, caption, what can be used, the display's next tick.
    void Refresh();
    // The clock's font face and colours for the display.
    void SetLook(const ClockLook& look);
    // To the front; with `activate` also the focus.
    void BringForward(bool activate);

private:
    bool OnCreate() override;
    void DpiChanged() override;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void Layout();
    void MakeDisplayFont();
    void OnCommand(int id, int code);
    void OnEditChange(int id);
    void OnEditLeft(int id);
    void OnEnter();
    void OnEscape();
    void OnActivate(bool active, bool minimized);
    HWND UsableControl() const;
    void KeepFocusUsable();
    void ChooseSound();
    void SetField(int id, int value);
    HWND Control(int id) const;  // kept from its making: no look-up on each refresh
    // Write a text or an enabled state only when it changed; `shown` keeps it.
    void ShowText(int id, std::string& shown, std::string_view text);
    bool ShowEnabled(int id, bool& shown, bool enabled);
    void ShowSetup();
    // Which controls of the setup can be used.
    struct Usable {
        bool setup = true;
        bool countdown = true;  // the countdown's own fields
        bool operator==(const Usable&) const = default;
    };
    bool ShowUsable(const Usable& usable);  // whether anything changed
    void ArmDisplay(const TimerNow& now);

    CountdownTimer& timer_;
    TimerWindowActions& actions_;
    ClockLook look_;
    UniqueFont displayFont_;
    TimeLabel display_;
    std::string caption_, nextCaption_;
    bool settingField_ = false;        // the window itself writes a field: no check
    Usable usable_;                    // as made: everything
    HWND lastFocus_{};                 // a control of this window's, while another window is active
    std::array<HWND, 27> children_{};  // in the order they are made
    // As the controls are made: empty texts, everything enabled.
    std::string statusText_, startText_, soundNameText_;
    bool startEnabled_ = true, resetEnabled_ = true;
};

inline constexpr std::array<int, 5> kTimerPresetMinutes = {1, 3, 5, 10, 30};

}  // namespace quillet
