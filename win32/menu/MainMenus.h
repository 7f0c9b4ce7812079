// The main window's right-click menu and system menu, and what their commands run.
#pragma once

#include <windows.h>

#include <string>

#include "win32/menu/PopupMenu.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// What the menus run on the main window; MainWindow implements it.
class MainMenuCommands {
public:
    virtual void CloseMainWindow() = 0;      // kKeyClose: a close request
    virtual void OnOptions() = 0;            // kKeyOptions: the options action
    virtual void ToggleTopmost() = 0;        // kKeyTopmost
    virtual void ToggleButtonsHidden() = 0;  // kKeyHideButtons
    virtual void ToggleFrameless() = 0;      // kKeyFrameless, and the frame measurement it may start
    virtual void ToggleSeeThrough() = 0;     // kKeySeeThrough
    virtual void RecordEdit() = 0;           // kKeyRecordEdit
    virtual void OnLap() = 0;                // kKeyLap: a lap of the running stopwatch
    virtual void ShowLapList() = 0;          // kKeyLapList
    virtual void ShowTimer() = 0;            // kKeyTimer
    virtual void ShowAlarms() = 0;           // kKeyAlarms
    virtual void ShowCalendar() = 0;         // kKeyCalendar
    virtual void OnStartStop() = 0;          // kKeyStartStop: the start/stop button's action
    virtual void OnReset() = 0;              // kKeyReset
    virtual void OnMode() = 0;               // kKeyModeChange
    virtual void RecordFramedPlace() = 0;    // whenever either menu opens
    virtual void ExitSave() = 0;             // SC_CLOSE from the system menu

protected:
    ~MainMenuCommands() = default;
};

class MainMenus final : private PopupMenuEvents {
public:
    // Builds both menus on `hwnd` (MakeMenu), which hooks the window's messages.
    // `settings` and `commands` outlive this object; destroy it before the window.
    MainMenus(HWND hwnd, const AppSettings& settings, std::string programFolder, MainMenuCommands& commands);
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    // The right button on the window or a label: the right-click menu at the pointer.
    bool ShowRightClickMenuAtPointer() noexcept;
    // The keyboard's: the right-click menu with its top left at (x, y), screen pixels.
    bool ShowRightClickMenuAt(int x, int y) noexcept;
    // The system menu opened the same way, for a window without the caption that
    // would carry it; the command chosen reaches the window as a system command.
    bool ShowSystemMenuAt(int x, int y) noexcept;
    // Check marks and the record editor's and the lap's states from the settings.
    void RefreshMenu() noexcept;

    const PopupMenu& RightClickMenu() const noexcept { return rightClickMenu_; }

private:
    void MakeMenu();
    void MenuClick(PopupMenu& sender, std::int32_t key, bool& claim) override;
    void InitMenu(PopupMenu& sender) override;
    void RunCommand(std::int32_t key);
    void OpenHelp();

    HWND hwnd_;
    const AppSettings& settings_;
    std::string programFolder_;
    MainMenuCommands& commands_;
    // The popup registers first, so it sees every message before the system menu does;
    // the system menu, which carries the popup, goes first.
    PopupMenu rightClickMenu_{this};
    PopupMenu systemMenu_{this};
};

}  // namespace quillet
