#include "platform/win32/ModalLoop.h"

namespace quillet {

void RunModal(ModalForm& form, HWND owner) {
    if (form.ModalWindow() && !form.ModalDone()) {
        const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
        if (ownerWasEnabled) EnableWindow(owner, FALSE);
        ShowWindow(form.ModalWindow(), SW_SHOW);
        form.ModalShown();

        MSG msg{};
        while (!form.ModalDone() && form.ModalWindow()) {
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0) {
                PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit for the outer loop
                break;
            }
            if (got < 0) break;
            if (form.PreTranslateModal(msg)) continue;
            if (HWND window = form.ModalWindow(); window && form.ModalIsDialog() && IsDialogMessageW(window, &msg)) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // The owner takes the activation back before this window goes, or the
        // system would hand it to some other program's window.
        if (ownerWasEnabled) EnableWindow(owner, TRUE);
        if (owner) SetActiveWindow(owner);
    }
    if (HWND window = form.ModalWindow()) DestroyWindow(window);
}

}  // namespace quillet
