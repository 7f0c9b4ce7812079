// A modal loop of our own, for a dialog or a plain window owned by the main window.
#pragma once

#include <windows.h>

namespace quillet {

// What the loop asks of the form it shows.
class ModalForm {
public:
    virtual ~ModalForm() = default;
    // The form's window; null once it went (an owner that goes takes it along).
    virtual HWND ModalWindow() const noexcept = 0;
    // True once the form has decided to close.
    virtual bool ModalDone() const noexcept = 0;
    // Runs once the window shows, to place the focus.
    virtual void ModalShown() {}
    // Sees each message of the loop first; true when it took the message.
    virtual bool PreTranslateModal(const MSG&) { return false; }
    // A dialog's window gets Tab, Enter and Escape through IsDialogMessage.
    virtual bool ModalIsDialog() const noexcept { return false; }
};

// Disables `owner`, shows the form and dispatches until it is done or gone; then
// gives the owner back its input and activation and destroys the window. A form
// already done (one that failed to load) never shows. A WM_QUIT is posted again
// for the outer loop.
void RunModal(ModalForm& form, HWND owner);

}  // namespace quillet
