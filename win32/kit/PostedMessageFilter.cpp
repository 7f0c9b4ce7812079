#include "win32/kit/PostedMessageFilter.h"

#include <commctrl.h>

namespace quillet {
namespace {

constexpr UINT kGetDpiScaledSize = 0x02E4;  // kGetDpiScaledSize, newer than the headers' target

// Window messages whose wParam or lParam the system fills with a pointer.
constexpr UINT kPointerMessages[] = {
    WM_CREATE,
    WM_SETTEXT,
    WM_GETTEXT,
    WM_SETTINGCHANGE,
    WM_DEVMODECHANGE,
    WM_GETMINMAXINFO,
    WM_DRAWITEM,
    WM_MEASUREITEM,
    WM_DELETEITEM,
    WM_COMPAREITEM,
    WM_WINDOWPOSCHANGING,
    WM_WINDOWPOSCHANGED,
    WM_COPYDATA,
    WM_NOTIFY,
    WM_HELP,
    WM_STYLECHANGING,
    WM_STYLECHANGED,
    WM_NCCREATE,
    WM_NCCALCSIZE,
    WM_NEXTMENU,
    WM_SIZING,
    WM_MOVING,
    kGetDpiScaledSize,
    WM_MENUGETOBJECT,
    WM_INITDIALOG,
    WM_GETDLGCODE,
    WM_IME_CONTROL,
    WM_IME_REQUEST,
    // No pointer, but only the system may end a window: posted, they would leave
    // the clock without its window and without a save.
    WM_DESTROY,
    WM_NCDESTROY,
};

// A window of this program: its top-level window's class, or its dialog procedure,
// is the program's own. Other code of the thread (the file dialog's shell view,
// OLE's window) posts its own private messages, which are left alone.
bool OfThisProgram(HWND hwnd) noexcept {
    if (!hwnd) return false;  // a thread message
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (!root) return false;
    const HMODULE self = GetModuleHandleW(nullptr);
    if (reinterpret_cast<HMODULE>(GetClassLongPtrW(root, GCLP_HMODULE)) == self) return true;
    const LONG_PTR proc = GetWindowLongPtrW(root, DWLP_DLGPROC);
    HMODULE module = nullptr;
    return proc != 0 &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(proc), &module) &&
           module == self;
}

bool InRange(UINT msg, UINT first, UINT last) noexcept { return msg >= first && msg <= last; }

// The same hook procedure serves both kinds: each hands over the message about to be handled.
LRESULT CALLBACK Filter(int code, WPARAM wp, LPARAM lp) {
    if (code >= 0) {
        MSG& msg = *reinterpret_cast<MSG*>(lp);
        if (IsUnsafePostedMessage(msg.hwnd, msg.message, msg.lParam)) {
            msg.message = WM_NULL;
            msg.wParam = 0;
            msg.lParam = 0;
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

bool IsUnsafePostedMessage(HWND hwnd, UINT msg, LPARAM lp) noexcept {
    // Without a rectangle the window scales about its own corner: other programs
    // (and our tests) tell a change of DPI that way.
    if (msg == WM_DPICHANGED) return lp != 0;
    for (UINT m : kPointerMessages) {
        if (msg == m) return true;
    }
    // The controls' own messages, many with pointers: the edit box's and the
    // scroll bar's (not the button's, whose click is posted to press it), the
    // combo and list boxes', and those of the common controls and dialogs
    // (WM_USER and up to WM_APP). The program's own messages are WM_APP and up.
    const bool controls = InRange(msg, EM_GETSEL, SBM_GETSCROLLBARINFO) || InRange(msg, CB_GETEDITSEL, 0x01FF) ||
                          InRange(msg, WM_USER, WM_APP - 1);
    return controls && OfThisProgram(hwnd);
}

namespace {

// The thread's filter, and the loops of the system's that run on it now.
thread_local bool t_filtering = false;
thread_local int t_systemLoops = 0;
thread_local HHOOK t_loopHook = nullptr;

}  // namespace

PostedMessageFilter::PostedMessageFilter() noexcept
    : dialogHook_(SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId())) {
    t_filtering = true;
}

PostedMessageFilter::~PostedMessageFilter() {
    t_filtering = false;
    t_systemLoops = 0;
    if (t_loopHook) UnhookWindowsHookEx(t_loopHook);
    t_loopHook = nullptr;
    if (dialogHook_) UnhookWindowsHookEx(dialogHook_);
}

bool PostedMessageFilter::Drop(const MSG& msg) noexcept {
    return IsUnsafePostedMessage(msg.hwnd, msg.message, msg.lParam);
}

void FollowModalLoops(UINT msg) noexcept {
    if (!t_filtering) return;
    if (msg == WM_ENTERMENULOOP || msg == WM_ENTERSIZEMOVE) {
        if (t_systemLoops++ == 0) t_loopHook = SetWindowsHookExW(WH_GETMESSAGE, &Filter, nullptr, GetCurrentThreadId());
    } else if ((msg == WM_EXITMENULOOP || msg == WM_EXITSIZEMOVE) && t_systemLoops > 0) {
        if (--t_systemLoops == 0 && t_loopHook) {
            UnhookWindowsHookEx(t_loopHook);
            t_loopHook = nullptr;
        }
    }
}

}  // namespace quillet
