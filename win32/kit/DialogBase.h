// A dialog made from an empty template and shown modally by a loop of our own.
#pragma once

#include <windows.h>

namespace quillet {

class DialogBase {
public:
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

protected:
    DialogBase() = default;
    // The loop has destroyed the window by now; one still there is destroyed without
    // reaching the derived dialog, which is gone already.
    virtual ~DialogBase();

    // Makes the dialog (no controls: the derived dialog makes them at WM_INITDIALOG), runs it
    // modally over `owner` and destroys it. False when it could not be made or its
    // WM_INITDIALOG ended it.
    // `windowClass`, when given, is a class registered with DefDlgProcW and
    // DLGWINDOWEXTRA, for a dialog that others find by its own class name.
    bool ShowModal(HWND owner, DWORD style, DWORD exStyle, const wchar_t* windowClass = nullptr);
    // The dialog is done: the loop ends after the current message.
    void EndModal() noexcept { ended_ = true; }

    // A dialog procedure's answer: TRUE when handled. Exceptions stop at the base.
    virtual INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) = 0;
    // Runs once the window shows, to place the focus.
    virtual void ModalShown() {}
    // Sees each message of the loop before IsDialogMessage; true when it took the message.
    virtual bool PreTranslateModal(const MSG&) { return false; }

    HWND hwnd_ = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
    void RunModal(HWND owner);

    bool ended_ = false;
};

}  // namespace quillet
