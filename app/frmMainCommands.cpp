// frmMain: the actions that open a dialog or a menu, and the close request.
#include "clock/Stopwatch.h"
#include "settings/SettingReadings.h"
#include "app/frmMain.h"
#include "window/frmMainIds.h"
#include "dialogs/frmLap.h"
#include "dialogs/frmOpt.h"
#include "keys/frmInputKey.h"
#include "settings/SettingText.h"
#include "window/modAPI.h"

namespace quillet {

namespace ids = frmMainIds;

// The options action, run by the button, the menus, shortcut 3 and the time text.
// Everything after the dialog runs the same after OK and after Cancel.
// While a dialog is open the clock keeps showing the right time (and a running
// stopwatch its reading), no shortcut fires, and the window leaves the topmost
// band so that it never covers the dialog.
void frmMain::EnterDialog() {
    inDialog_ = true;
    KillTimer(hwnd_, ids::timeShortCutKey);
    SetFormTopMost(hwnd_, false);
}

// A close asked for while the dialog was open happens now.
void frmMain::LeaveDialog() {
    inDialog_ = false;
    if (closePending_) {
        closePending_ = false;
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
    }
}

void frmMain::cmdOpt_Click() {
    EnterDialog();
    pSaveWakuSize();
    // A captured shortcut is in force at once, whatever the dialog ends with.
    const KeyCapture capture = [this](HWND owner, int entry, const std::string& caption) {
        return frmInputKey::Show(owner, entry, caption, settings_, shortcuts_, context_.keys, dpi_);
    };
    // The dialogs open at the DPI of the monitor the clock is on.
    frmOpt::Show(hwnd_, settings_, shortcuts_, capture, lblCaption_[0].Text(), startUp_ ? &*startUp_ : nullptr,
                 dpi_);
    // Whatever the dialog changed shows at once, and a key pressed during it never fires later.
    ReapplySettings({.mode = true, .frameBookkeeping = true, .flushKeys = true});
    LeaveDialog();
}

// The stopped stopwatch's reading, set by hand.
void frmMain::RecordEdit() {
    if (!StopwatchStopped(settings_)) return;
    EnterDialog();
    const std::int32_t before = ToWholeMs(settings_.ExitRecord);
    const std::int32_t LapRecord = frmLap::Show(hwnd_, lblCaption_[1].Text(), before, settings_, dpi_);
    settings_.ExitRecord = std::to_string(LapRecord);
    // Laps of another reading than the one now set mean nothing.
    if (LapRecord != before) ClearLaps();
    lblCaption_[1].SetText(WatchFormat(LapRecord));
    ReapplySettings({.flushKeys = true});
    LeaveDialog();
}

void frmMain::OpenContextMenu() {
    if (menus_) menus_->PopUpAtPointer();
}

// Posted: the menu that asked is still running when this returns.
void frmMain::CloseMainWindow() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

}  // namespace quillet
