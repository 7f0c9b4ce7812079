#include "win32/menu/MainMenus.h"

#include "core/menu/MenuRules.h"
#include "win32/menu/HelpFile.h"
#include "win32/menu/SystemMenu.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

// Appended at the end; these menus have no accelerator texts and no pictures.
void AddSpecItem(PopupMenu& menu, const MenuItemSpec& item, HMENU dropDown) {
    menu.AddItem(item.key, -1, item.caption, {}, nullptr, item.type, dropDown);
}

}  // namespace

MainMenus::MainMenus(HWND hwnd, const AppSettings& settings, std::string programFolder, MainMenuCommands& commands)
    : hwnd_(hwnd), settings_(settings), programFolder_(std::move(programFolder)), commands_(commands) {
    MakeMenu();
}

void MainMenus::MakeMenu() {
    SystemMenu::DeleteCommand(hwnd_, kScMinimize);
    rightClickMenu_.Create(hwnd_, PopupMenu::kNewPopup);
    for (const MenuItemSpec& item : kRightClickItems) AddSpecItem(rightClickMenu_, item, nullptr);
    systemMenu_.Create(hwnd_, PopupMenu::kSystemMenu);
    AddSpecItem(systemMenu_, kSystemMenuItem, rightClickMenu_.Handle());
    RefreshMenu();
}

bool MainMenus::ShowRightClickMenuAtPointer() noexcept {
    return rightClickMenu_.ShowAtPointer(TPM_RIGHTBUTTON, 0, 0, nullptr);
}

bool MainMenus::ShowRightClickMenuAt(int x, int y) noexcept {
    return rightClickMenu_.ShowAt(TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, nullptr) != 0;
}

bool MainMenus::ShowSystemMenuAt(int x, int y) noexcept {
    if (!systemMenu_.Handle()) return false;
    // Shown by the program, not by the system: the standard commands get the states
    // the system would give them for this window.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    const WindowShape shape{IsIconic(hwnd_) != FALSE, IsZoomed(hwnd_) != FALSE, (style & WS_THICKFRAME) != 0,
                            (style & WS_MINIMIZEBOX) != 0, (style & WS_MAXIMIZEBOX) != 0};
    // The whole state at once: an item the system left both grayed and disabled comes back enabled.
    for (const SystemMenuItemState& item : SystemMenuStates(shape)) {
        EnableMenuItem(systemMenu_.Handle(), static_cast<UINT>(item.command),
                       MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    }
    // As the system does with its own menu: the command is posted once the menu is gone.
    const std::int32_t command =
        systemMenu_.ShowAt(TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, x, y, nullptr);
    if (command != 0) PostMessageW(hwnd_, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
    return true;
}

void MainMenus::RefreshMenu() noexcept {
    const RightClickStates states = MenuStates(settings_);
    rightClickMenu_.SetItemChecked(kKeyTopmost, MF_BYCOMMAND, states.topmost);
    rightClickMenu_.SetItemChecked(kKeyHideButtons, MF_BYCOMMAND, states.hideButtons);
    rightClickMenu_.SetItemChecked(kKeyFrameless, MF_BYCOMMAND, states.frameless);
    rightClickMenu_.SetItemChecked(kKeySeeThrough, MF_BYCOMMAND, states.seeThrough);
    rightClickMenu_.SetItemEnabled(kKeyRecordEdit, MF_BYCOMMAND, states.recordEdit);
    rightClickMenu_.SetItemEnabled(kKeyLap, MF_BYCOMMAND, states.lap);
    rightClickMenu_.SetItemEnabled(kKeyStartStop, MF_BYCOMMAND, states.startStop);
    rightClickMenu_.SetItemEnabled(kKeyReset, MF_BYCOMMAND, states.reset);
    rightClickMenu_.SetItemEnabled(kKeyModeChange, MF_BYCOMMAND, states.modeChange);
    std::wstring caption = Utf8ToWide(states.startStopCaption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = caption.data();
    SetMenuItemInfoW(rightClickMenu_.Handle(), kKeyStartStop, FALSE, &info);
}

void MainMenus::InitMenu(PopupMenu& sender) {
    commands_.RecordFramedPlace();
    if (&sender == &rightClickMenu_) RefreshMenu();
}

void MainMenus::MenuClick(PopupMenu& sender, std::int32_t key, bool& /*claim*/) {
    // No handler claims a message: the window's own procedure always gets it too.
    RunCommand(key);
    // Close from the system menu, the close box or Alt+F4; the close request that
    // follows saves once more.
    if (&sender == &systemMenu_ && key == kScClose) commands_.ExitSave();
}

void MainMenus::RunCommand(std::int32_t key) {
    switch (CommandOfKey(key)) {
        case MenuCommand::Close: commands_.CloseMainWindow(); break;
        case MenuCommand::Options: commands_.OnOptions(); break;
        case MenuCommand::ToggleTopmost: commands_.ToggleTopmost(); break;
        case MenuCommand::ToggleButtonsHidden: commands_.ToggleButtonsHidden(); break;
        case MenuCommand::ToggleFrameless: commands_.ToggleFrameless(); break;
        case MenuCommand::ToggleSeeThrough: commands_.ToggleSeeThrough(); break;
        case MenuCommand::RecordEdit: commands_.RecordEdit(); break;
        case MenuCommand::Lap: commands_.OnLap(); break;
        case MenuCommand::LapList: commands_.ShowLapList(); break;
        case MenuCommand::Timer: commands_.ShowTimer(); break;
        case MenuCommand::Alarms: commands_.ShowAlarms(); break;
        case MenuCommand::Calendar: commands_.ShowCalendar(); break;
        case MenuCommand::StartStop: commands_.OnStartStop(); break;
        case MenuCommand::Reset: commands_.OnReset(); break;
        case MenuCommand::ModeChange: commands_.OnMode(); break;
        case MenuCommand::Help: OpenHelp(); break;
        case MenuCommand::None: break;
    }
}

// The box only when neither the text's own program nor Notepad could open it.
void MainMenus::OpenHelp() {
    if (!OpenHelpText(hwnd_, programFolder_)) {
        MessageBoxW(hwnd_, Utf8ToWide(kHelpErrorText).c_str(), Utf8ToWide(kHelpErrorCaption).c_str(), kHelpErrorStyle);
    }
}

}  // namespace quillet
