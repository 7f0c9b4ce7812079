// MainWindow: the actions that open a dialog or a menu, and the close request.
#include "core/clock/Stopwatch.h"
#include "core/settings/SettingReadings.h"
#include "win32/window/MainWindow.h"
#include "win32/dialogs/RecordEditor.h"
#include "win32/dialogs/OptionsDialog.h"
#include "win32/dialogs/KeyCaptureDialog.h"
#include "core/settings/SettingText.h"
#include "win32/kit/WindowStyle.h"

namespace quillet {

// The options action, run by the button, the menus, shortcut 3 and the time text.
// Everything after the dialog runs the same after OK and after Cancel.
// While a dialog is open the clock keeps showing the right time (and a running
// stopwatch its reading), no shortcut fires, and the window leaves the topmost
// band so that it never covers the dialog.
void MainWindow::EnterDialog() {
    dialogs_.Enter();
    StopShortcuts();
    SetTopmost(hwnd_, false);
}

// A close asked for while the dialog was open happens now.
void MainWindow::LeaveDialog() {
    if (dialogs_.Leave()) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

// A modal loop of the lap list's or the timer window's: no dialog of the clock's
// opens meanwhile, and a close waits for it to end.
void MainWindow::ModalLoop(bool open) {
    if (open) {
        dialogs_.Enter();
    } else {
        LeaveDialog();
    }
}

void MainWindow::OnOptions() {
    EnterDialog();
    RecordFramedPlace();
    // A captured shortcut is in force at once, whatever the dialog ends with.
    const OpenKeyCapture capture = [this](HWND owner, int entry, const std::string& caption) {
        return KeyCaptureDialog::Show(owner, entry, caption, settings_, shortcuts_, context_.keys, place_->Dpi());
    };
    // The dialogs open at the DPI of the monitor the clock is on.
    OptionsDialog::Show(hwnd_, settings_, shortcuts_, capture, face_.Clock().Text(), startUp_ ? &*startUp_ : nullptr,
                        place_->Dpi());
    chime_->Load();
    // Whatever the dialog changed shows at once, and a key pressed during it never fires later.
    ReapplySettings({.mode = true, .frameBookkeeping = true, .flushKeys = true});
    LeaveDialog();
}

// The stopped stopwatch's reading, set by hand.
void MainWindow::RecordEdit() {
    if (!StopwatchStopped(settings_)) return;
    EnterDialog();
    const std::int32_t before = ToWholeMs(settings_.StopwatchReading);
    const std::int32_t editedReading =
        RecordEditor::Show(hwnd_, face_.Watch().Text(), before, settings_, place_->Dpi());
    settings_.StopwatchReading = std::to_string(editedReading);
    // Laps of another reading than the one now set mean nothing.
    if (editedReading != before) laps_->Clear();
    face_.Watch().SetText(WatchFormat(editedReading));
    ReapplySettings({.flushKeys = true});
    LeaveDialog();
}

void MainWindow::OpenContextMenu() {
    if (menus_) menus_->ShowRightClickMenuAtPointer();
}

// Posted: the menu that asked is still running when this returns.
void MainWindow::CloseMainWindow() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

}  // namespace quillet
