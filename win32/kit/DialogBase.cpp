#include "win32/kit/DialogBase.h"

#include "win32/kit/PostedMessageFilter.h"

#include <cstring>
#include <vector>

#include "win32/kit/StaticTeardown.h"
#include "win32/kit/SystemLibrary.h"

namespace quillet {
namespace {

// The header, then an empty menu, the window class (empty: the system's dialog
// class) and an empty title: the dialog makes its controls itself, in pixels from
// its own design. A vector's words are aligned as the header's DWORDs need.
static_assert(sizeof(DLGTEMPLATE) == 18, "the template header is packed");
std::vector<WORD> EmptyTemplate(DWORD style, DWORD exStyle, const wchar_t* windowClass) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 1, 0);
    DLGTEMPLATE head{};
    head.style = style;
    head.dwExtendedStyle = exStyle;
    std::memcpy(words.data(), &head, sizeof head);
    for (const wchar_t* c = windowClass; c && *c; ++c) words.push_back(static_cast<WORD>(*c));
    words.push_back(0);  // end of the class
    words.push_back(0);  // the title
    return words;
}

// A dialog makes its controls once, in pixels at the DPI it opens at (the monitor the
// clock is on): the dialog manager must not scale them a second time when the
// window lands on, or is dragged to, a monitor of another DPI. Windows 10 only.
void KeepOpeningDpi(HWND dialog) noexcept {
    using Fn = BOOL WINAPI(HWND, int, int);
    constexpr int kDisableAll = 1;  // DDC_DISABLE_ALL
    if (const auto set = SystemFunction<Fn>(L"user32.dll", "SetDialogDpiChangeBehavior")) {
        set(dialog, kDisableAll, kDisableAll);
    }
}

}  // namespace

DialogBase::~DialogBase() {
    if (!hwnd_) return;
    SetWindowLongPtrW(hwnd_, DWLP_USER, 0);  // the derived dialog is gone already
    DestroyWindow(hwnd_);
}

bool DialogBase::ShowModal(HWND owner, DWORD style, DWORD exStyle, const wchar_t* windowClass) {
    const std::vector<WORD> t = EmptyTemplate(style, exStyle, windowClass);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(t.data()), owner,
                               &DialogBase::DialogProc, reinterpret_cast<LPARAM>(this));
    const bool loaded = hwnd_ && !ended_;
    RunModal(owner);
    return loaded;
}

void DialogBase::RunModal(HWND owner) {
    if (hwnd_ && !ended_) {  // one whose WM_INITDIALOG failed never shows
        const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
        if (ownerWasEnabled) EnableWindow(owner, FALSE);
        ShowWindow(hwnd_, SW_SHOW);
        ModalShown();

        MSG msg{};
        while (!ended_ && hwnd_) {  // an owner that goes takes this window with it
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0) {
                PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit for the outer loop
                break;
            }
            if (got < 0) continue;  // refused a message it could not take; the dialog stays
            if (PreTranslateModal(msg)) continue;
            if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // The owner takes the activation back before this window goes, or the
        // system would hand it to some other program's window.
        if (ownerWasEnabled) EnableWindow(owner, TRUE);
        if (owner) SetActiveWindow(owner);
    }
    if (hwnd_) DestroyWindow(hwnd_);
}

INT_PTR CALLBACK DialogBase::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    FollowModalLoops(hwnd, msg);  // the dialog moved by its title bar, or its system menu
    DialogBase* self = nullptr;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<DialogBase*>(lp);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        KeepOpeningDpi(hwnd);
    } else {
        self = reinterpret_cast<DialogBase*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (!self) return FALSE;
    // Handled, so that no default handling resizes the window for a new DPI either.
    if (msg == WM_DPICHANGED) return TRUE;
    INT_PTR result = FALSE;
    try {
        result = self->HandleMessage(msg, wp, lp);
    } catch (...) {
        result = FALSE;  // nothing may cross into the system's code
    }
    // Every dialog's labels give back their font records before the children go.
    if (msg == WM_DESTROY) LetStaticsFreeTheirFonts(hwnd);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

}  // namespace quillet
