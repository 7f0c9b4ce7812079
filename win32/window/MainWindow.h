// The main window: the whole program's life from start to exit. It composes the
// owners of each job (the face, the place, the keyboard, the ticks, the caption,
// the laps, the timer, the tray, the menus) and keeps the order of things.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "core/clock/ClockReadings.h"
#include "core/dialogs/DialogGate.h"
#include "core/keys/ShortcutPoller.h"
#include "core/keys/ShortcutText.h"
#include "core/settings/SettingsFile.h"
#include "win32/kit/BaseWindow.h"
#include "win32/kit/SingleInstance.h"
#include "win32/kit/StartWithWindows.h"
#include "win32/keys/RawShortcutKeys.h"
#include "win32/kit/Win32Platform.h"
#include "win32/menu/MainMenus.h"
#include "win32/window/AlarmSignals.h"
#include "win32/window/AlarmsController.h"
#include "win32/window/CalendarController.h"
#include "win32/window/ChimeController.h"
#include "win32/window/ClockCaption.h"
#include "win32/window/ClockFace.h"
#include "win32/window/ClockKeyboard.h"
#include "win32/window/ClockPlacement.h"
#include "win32/window/ClockTimers.h"
#include "win32/window/RunningCopy.h"
#include "win32/window/LapsController.h"
#include "win32/window/TimerController.h"
#include "win32/window/TrayPresence.h"

namespace quillet {

class MainWindow : public BaseWindow<MainWindow>,
                   private ShortcutActions,
                   private MainMenuCommands,
                   private TimerHost,
                   private AlarmsHost,
                   private PlacementHost {
public:
    struct Options {
        bool taskbarButton = true;                // false in Quillet_notaskbar
        const wchar_t* programName = L"Quillet";  // its value in the registry's Run key
        ShellNotify* shell = nullptr;             // the notification area; null: the system's
        AlarmSignals* alarm = nullptr;            // the timer's and the chime's sound; null: the system's
        const WallClock* wall = nullptr;          // null: the system's clock
        bool keyEvents = true;                    // false: the shortcuts' keys asked on a timer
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
    bool Started() const noexcept { return stage_ == Stage::Started; }

    const AppSettings& Settings() const noexcept { return settings_; }
    const LapList& Laps() const noexcept { return laps_->Laps(); }
    // The lap list window while it is open.
    HWND LapListHandle() const noexcept { return laps_ ? laps_->WindowHandle() : nullptr; }
    // The timer window while it is open.
    HWND TimerWindowHandle() const noexcept { return timer_ ? timer_->WindowHandle() : nullptr; }
    const CountdownTimer& Timer() const noexcept { return timer_->Timer(); }
    // The calendar window while it is open.
    HWND CalendarHandle() const noexcept { return calendar_ ? calendar_->WindowHandle() : nullptr; }
    // The alarms, and their window and ring window while they are open.
    const AlarmClock& Alarms() const noexcept { return alarms_->Alarms(); }
    HWND AlarmListHandle() const noexcept { return alarms_ ? alarms_->ListHandle() : nullptr; }
    HWND AlarmRingHandle() const noexcept { return alarms_ ? alarms_->RingHandle() : nullptr; }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

private:
    bool OnCreate();
    void OnTimer(UINT_PTR id);
    void OnCommand(int id, int code);
    void OnClose();
    void OnEndSession(bool ending);
    void OnLeftButtonDown(POINT client, bool doubleClick);
    void OnMouseMove(POINT client, WPARAM buttons);
    void OnSystemColours();
    // The notification-area icon: shown as the settings say; the mouse on it.
    void ApplyTrayIcon();
    void OnTrayMessage(UINT mouseMessage);
    // Another start was refused: restored, on the screen and in front.
    void BringForward();

    // The closing step; a save that failed is told once, unless quiet.
    enum class SaveProblems { Tell, Quiet };
    void ExitSave() override;
    void ExitSave(SaveProblems problems);

    // The clock and caption ticks, also run directly when something changed.
    void ClockTick();
    void CaptionTick();
    // What the ticks read of the settings, after every change of them.
    void ReadSettings();
    // What the buttons run when pressed; the shortcuts run them too.
    void OnStartStop() override;
    void OnReset() override;
    void OnMode() override;
    void ShowStopwatchState();
    // The clock tick restarted at the pace the settings call for, showing the readings as of now.
    void StartClockTick();
    // The shortcuts are asked only while one is set and no dialog is open.
    void StartShortcuts();
    void StopShortcuts();

    // The options action, the record editor and the right-click menu.
    void EnterDialog();
    void LeaveDialog();
    void OnOptions() override;
    void RecordEdit() override;
    void OpenContextMenu();
    void CloseMainWindow() override;
    void RecordFramedPlace() override { place_->RecordFramed(); }

    // Laps: recorded by the shortcut and the menus.
    void OnLap() override { laps_->OnLap(); }
    void ShowLapList() override { laps_->Show(); }
    // A modal loop of the lap list's or the timer window's.
    void ModalLoop(bool open) override;

    // The timer's side asks these; the shortcut and the menu reach it through here.
    HWND ClockWindow() const noexcept override { return hwnd_; }
    int ClockDpi() const noexcept override { return place_->Dpi(); }
    int PlacesDpi() const noexcept override { return place_->SystemDpi(); }
    void LabelColoursSwapped() override { face_.RepaintLabels(); }
    void OnTimerKey() override { timer_->OnTimerKey(); }
    void ShowTimer() override { timer_->Show(); }
    void ShowCalendar() override { calendar_->Show(); }
    void ShowAlarms() override { alarms_->Show(); }
    void AlarmBalloon(const std::string& text) override {
        if (tray_) tray_->Balloon("アラーム", text);
    }

    // The place's: the window's DPI changed; the controls to their places.
    void ScaleTo(int dpi) override;
    void LayOut() override { face_.LayOut(settings_); }

    // Re-applies font, colours, buttons, frame, shortcuts, caption, topmost band
    // and transparency from the settings.
    void ApplyLook();
    // What a change of the settings re-applies beyond the look and the layout.
    struct Reapply {
        bool mode = false;              // the mode's buttons (the options dialog)
        bool frameBookkeeping = false;  // the hidden frame's size (the frame may have changed)
        bool flushKeys = false;         // keys pressed while a dialog was open
    };
    // The one re-apply sequence that every change of the settings ends with.
    void ReapplySettings(const Reapply& what);
    void GrowToFitTexts();

    // Toggles of the menus; each ends in ReapplySettings.
    void ToggleTopmost() override;
    void ToggleSeeThrough() override;
    void ToggleButtonsHidden() override;
    void ToggleFrameless() override;
    void Toggle(std::string AppSettings::*flag, bool frameBookkeeping);

    const SettingsContext& context_;
    const SingleInstance& instance_;
    AppSettings settings_;
    ClockReadings readings_ = ClockReadingsOf(settings_);  // of settings_, as of its last change

    // Refused: another copy runs, and this one keeps nothing.
    enum class Stage { Starting, Refused, Started };
    Stage stage_ = Stage::Starting;
    bool saveProblemTold_ = false;
    const WallClock* wall_ = nullptr;  // the clock's, the laps' and the timer's

    ClockFace face_;
    ClockCaption caption_;
    ShortcutArrays shortcuts_;
    RawShortcutKeys rawKeys_;  // the shortcuts' keys as events, where the system gives them
    DialogGate dialogs_;       // the modal loops open now, and a close that waits for them
    // Built at the end of start-up; gone before the window is.
    std::unique_ptr<MainMenus> menus_;
    // From the window's creation on.
    std::optional<ClockPlacement> place_;
    std::optional<ClockKeyboard> keyboard_;
    std::optional<ClockTimers> clockTimers_;
    std::optional<StartWithWindows> startUp_;
    std::optional<TrayPresence> tray_;
    std::optional<LapsController> laps_;
    std::optional<TimerController> timer_;
    std::optional<CalendarController> calendar_;
    std::optional<AlarmsController> alarms_;
    std::optional<ChimeController> chime_;
};

}  // namespace quillet
