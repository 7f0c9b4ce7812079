// A dialog made from an empty template and shown modally by our own loop.
#pragma once

#include <windows.h>

#include "platform/win32/ModalLoop.h"

namespace quillet {

class DialogBase : public ModalForm {
public:
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    HWND ModalWindow() const noexcept final { return hwnd_; }
    bool ModalDone() const noexcept final { return ended_; }
    bool ModalIsDialog() const noexcept final { return true; }

protected:
    DialogBase() = default;
    // The loop has destroyed the window by now; one still there goes without its form.
    ~DialogBase() override;

    // Makes the dialog (no controls: the form makes them at WM_INITDIALOG), runs it
    // modally over `owner` and destroys it. False when it could not be made or loaded.
    // `windowClass`, when given, is a class registered with DefDlgProcW and
    // DLGWINDOWEXTRA, for a dialog that others find by its own class name.
    bool ShowModal(HWND owner, DWORD style, DWORD exStyle, const wchar_t* windowClass = nullptr);
    // The form is done: the loop ends after the current message.
    void EndModal() noexcept { ended_ = true; }

    // A dialog procedure's answer: TRUE when handled. Exceptions stop at the base.
    virtual INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) = 0;

    HWND hwnd_ = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;

    bool ended_ = false;
};

}  // namespace quillet
