// The main window: the whole program's life from start to exit.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "win32/window/RunningCopy.h"
#include "core/clock/ClockCadence.h"
#include "core/dialogs/DialogGate.h"
#include "win32/window/LapsController.h"
#include "win32/kit/SingleInstance.h"
#include "win32/keys/ChildKeys.h"
#include "core/keys/ShortcutText.h"
#include "core/keys/ShortcutPoller.h"
#include "win32/menu/MainMenus.h"
#include "win32/kit/BaseWindow.h"
#include "win32/kit/Handles.h"
#include "win32/window/ClockTimers.h"
#include "win32/window/TrayPresence.h"
#include "win32/kit/StartWithWindows.h"
#include "core/settings/SettingsFile.h"
#include "win32/window/MainAppearance.h"
#include "core/layout/Placement.h"
#include "win32/window/TimeLabel.h"
#include "win32/window/AlarmSignals.h"
#include "win32/window/FramePlacement.h"
#include "win32/window/TimerController.h"
#include "win32/kit/Win32Platform.h"

namespace quillet {

class MainWindow : public BaseWindow<MainWindow>,
                   private ShortcutActions,
                   private MainMenuCommands,
                   private TimerHost,
                   private FrameHost {
public:
    struct Options {
        bool taskbarButton = true;                // false in Quillet_notaskbar
        const wchar_t* programName = L"Quillet";  // its value in the registry's Run key
        ShellNotify* shell = nullptr;             // the notification area; null: the system's
        AlarmSignals* alarm = nullptr;            // the timer's sound and flash; null: the system's
        const WallClock* wall = nullptr;          // null: the system's clock
    };

    // `context` and `instance` outlive the window.
    MainWindow(const SettingsContext& context, const SingleInstance& instance);
    ~MainWindow();

    // Registers the window class; once per process.
    static bool RegisterWindowClass(HINSTANCE instance);
    // Creates the window with its controls as designed; false on failure.
    [[nodiscard]] bool Create(HINSTANCE instance, const Options& options);
    // The start sequence; the caller shows the window afterwards.
    void RunStartSequence();
    // The start sequence ran to its end: false for a copy the single-instance rule refused.
    bool Started() const noexcept { return started_; }

    const AppSettings& Settings() const noexcept { return settings_; }
    const LapList& Laps() const noexcept { return laps_->Laps(); }
    // The lap list window while it is open, for the message loop's keyboard handling.
    HWND LapListHandle() const noexcept { return laps_ ? laps_->WindowHandle() : nullptr; }
    // The timer window while it is open, likewise.
    HWND TimerWindowHandle() const noexcept { return timer_ ? timer_->WindowHandle() : nullptr; }
    const CountdownTimer& Timer() const noexcept { return timer_->Timer(); }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    void ApplyLayout();
    // Re-applies font, colours, buttons, frame, shortcuts, caption, topmost band
    // and transparency from the settings.
    void ApplyLook();

private:
    bool OnCreate();
    void OnTimer(UINT_PTR id);
    void OnCommand(int id, int code);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    bool OnEraseBackground(HDC dc);
    void OnClose();
    void OnEndSession(bool ending);
    void OnLeftButtonDown(POINT client, bool doubleClick);
    void OnMouseMove(POINT client, WPARAM buttons);
    void OnRightButtonDown();
    void OnSystemColours();
    // The notification-area icon: shown as the settings say; the mouse on it.
    void ApplyTrayIcon();
    void OnTrayMessage(UINT mouseMessage);
    // Another start was refused: restored, on the screen and in front.
    void BringForward();

    bool CreateControls();
    // The closing step; a save that failed is told once, unless quiet.
    enum class SaveProblems { Tell, Quiet };
    void ExitSave() override;
    void ExitSave(SaveProblems problems);

    // The clock and title ticks, also run directly when something changed.
    void ClockTick();
    void CaptionTick();
    // What the buttons run when pressed; the shortcuts run them too.
    void OnStartStop() override;
    void OnReset() override;
    void OnMode() override;
    void ApplyMode();
    void ShowStopwatchState();
    // The clock timers' pace, and starting and stopping the clock and shortcut ticks.
    void RetimeClock();
    void StartClockTick();
    void StopClockTick();
    void StartShortcuts();
    void StopShortcuts();
    void SetCaption(std::string_view caption);

    // The options action, the record editor and the right-click menu.
    void EnterDialog();
    void LeaveDialog();
    void OnOptions() override;
    void RecordEdit() override;
    void OpenContextMenu();
    void CloseMainWindow() override;

    // Laps: recorded by the shortcut and the menus.
    void OnLap() override { laps_->OnLap(); }
    void ShowLapList() override { laps_->Show(); }
    // A modal loop of the lap list's or the timer window's.
    void ModalLoop(bool open) override;

    // The timer's side asks these; the shortcut and the menu reach it through here.
    HWND ClockWindow() const noexcept override { return hwnd_; }
    int ClockDpi() const noexcept override { return dpi_; }
    int PlacesDpi() const noexcept override { return systemDpi_; }
    void LabelColoursSwapped() override;
    void OnTimerKey() override { timer_->OnTimerKey(); }
    void ShowTimer() override { timer_->Show(); }

    // What a change of the settings re-applies beyond the look and the layout.
    struct Reapply {
        bool mode = false;              // the mode's buttons (the options dialog)
        bool frameBookkeeping = false;  // the hidden frame's size (the frame may have changed)
        bool flushKeys = false;         // keys pressed while a dialog was open
    };
    // The one re-apply sequence that every change of the settings ends with.
    void ReapplySettings(const Reapply& what);

    // Toggles of the menus; each ends in ReapplySettings.
    void ToggleTopmost() override;
    void ToggleSeeThrough() override;
    void ToggleButtonsHidden() override;
    void ToggleFrameless() override;
    void Toggle(std::string AppSettings::*flag, bool frameBookkeeping);

    // Placement and the hidden-frame bookkeeping.
    void RestorePlacement();
    void RecordFramedPlace() override { frame_->RecordFramed(); }
    TwipsRect WindowTwips() const override;
    PixelSize MinimumSize() const noexcept;
    void MoveWindowOnto(const PixelRect& wanted) override;
    bool OnTimeLabel(POINT client) const;

    int TwipsToPixels(float twips) const noexcept;
    float PixelsToTwips(int pixels) const noexcept;
    StartGeometry CreationGeometry() const;

    // Per-monitor DPI: the window follows the monitor it is on.
    void OnDpiChanged(int dpi, const RECT* suggested);
    void ApplyDpi(int dpi);
    bool FollowWindowDpi();
    void PlaceAt(const TwipsRect& saved);
    TwipsRect SavedPlace() const;

    // The keyboard: menus at the window, arrows move it; the buttons' keys come here too.
    void HookButtonKeys();
    bool OnKeyDown(bool systemKey, WPARAM key);
    void OpenContextMenuAtWindow();
    bool OpenSystemMenuAtWindow();

    const SettingsContext& context_;
    const SingleInstance& instance_;
    AppSettings settings_;

    int dpi_ = 96;          // the window's: its monitor's
    int systemDpi_ = 96;    // the saved place's position is in its twips
    bool placing_ = false;  // the start placement chose the rectangle itself
    std::array<TimeLabel, 2> timeLabels_;
    HWND modeButton_ = nullptr;
    HWND startStopButton_ = nullptr;
    HWND resetButton_ = nullptr;
    HWND optionsButton_ = nullptr;
    std::string caption_;
    std::string nextCaption_;  // the caption tick's, compared with what shows

    std::optional<StartWithWindows> startUp_;  // from Create on
    std::optional<TrayPresence> tray_;         // from Create on
    MainAppearance appearance_;
    UniqueFont buttonFont_;
    ShortcutArrays shortcuts_;
    std::optional<FramePlacement> frame_;  // from the window's creation on
    bool saveProblemTold_ = false;
    bool started_ = false;                    // the start sequence has run
    bool refused_ = false;                    // another copy runs: this one keeps nothing
    DialogGate dialogs_;                      // the modal loops open now, and a close that waits for them
    std::optional<ClockTimers> clockTimers_;  // from the window's creation on
    const UINT bringForwardMessage_ = BringForwardMessage();
    // Built at the end of start-up; gone before the window is.
    std::unique_ptr<MainMenus> menus_;
    std::optional<LapsController> laps_;  // from Create on
    ChildKeys buttonKeys_;
    SystemWallClock systemWall_;
    const WallClock* wall_ = &systemWall_;  // the clock's, the laps' and the timer's
    std::optional<TimerController> timer_;  // from Create on

    // Mouse buttons only; Shift and Ctrl in the same flags are keys.
    static constexpr WPARAM kButtonFlags = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;
};

}  // namespace quillet
