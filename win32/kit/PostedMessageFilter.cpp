#include "win32/kit/PostedMessageFilter.h"

#include <commctrl.h>
#include <dde.h>

namespace quillet {
namespace {

constexpr UINT kGetDpiScaledSize = 0x02E4;   // newer than the headers' target
constexpr UINT kGetTitleBarInfoEx = 0x033F;  // likewise
constexpr UINT kClearEveryMs = 100;          // how often a system loop's queue is cleared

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
    WM_DEVICECHANGE,
    WM_MDICREATE,
    WM_MDIGETACTIVE,
    WM_ASKCBFORMATNAME,
    kGetTitleBarInfoEx,
    // No pointer, but only the system may end a window or a session: posted, they
    // would leave the clock without its window, or end it as if Windows did.
    WM_DESTROY,
    WM_NCDESTROY,
    WM_QUERYENDSESSION,
    WM_ENDSESSION,
    // Only the system runs these loops: posted, they would tell of a loop that is not there.
    WM_ENTERMENULOOP,
    WM_EXITMENULOOP,
    WM_ENTERSIZEMOVE,
    WM_EXITSIZEMOVE,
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
    // A conversation the program never holds, whose messages carry memory handles.
    if (InRange(msg, WM_DDE_FIRST, WM_DDE_LAST)) return true;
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
thread_local HANDLE t_clearTimer = nullptr;

// A menu's loop looks at the next message before it takes it. Under Wine a
// posted conversation message that cannot be unpacked is then met again and
// again, inside that one look, and the loop never comes back: the menu stays
// and the program no longer ends. Messages sent to a window are still handled
// meanwhile, so while such a loop runs the thread is asked, from a timer of the
// system's thread pool, to take them off its queue itself.
UINT ClearMessage() noexcept {
    static const UINT message = RegisterWindowMessageW(L"Quillet.ClearConversations");
    return message;
}

void CALLBACK AskToClear(void* window, BOOLEAN) { SendNotifyMessageW(static_cast<HWND>(window), ClearMessage(), 0, 0); }

void ClearConversations() noexcept {
    MSG msg;
    // Those that cannot be unpacked go without being returned.
    while (PeekMessageW(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE | PM_NOYIELD)) {
        FreeDDElParam(msg.message, msg.lParam);
    }
}

void StopClearing() noexcept {
    if (t_clearTimer) DeleteTimerQueueTimer(nullptr, t_clearTimer, INVALID_HANDLE_VALUE);
    t_clearTimer = nullptr;
}

void EndSystemLoops() noexcept {
    t_systemLoops = 0;
    if (t_loopHook) UnhookWindowsHookEx(t_loopHook);
    t_loopHook = nullptr;
    StopClearing();
}

}  // namespace

PostedMessageFilter::PostedMessageFilter() noexcept
    : dialogHook_(SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId())) {
    t_filtering = true;
    ClearMessage();
}

PostedMessageFilter::~PostedMessageFilter() {
    t_filtering = false;
    EndSystemLoops();
    if (dialogHook_) UnhookWindowsHookEx(dialogHook_);
}

bool PostedMessageFilter::Drop(const MSG& msg) noexcept {
    return IsUnsafePostedMessage(msg.hwnd, msg.message, msg.lParam);
}

void FollowModalLoops(HWND hwnd, UINT msg) noexcept {
    if (!t_filtering) return;
    if (msg == WM_ENTERMENULOOP || msg == WM_ENTERSIZEMOVE) {
        if (t_systemLoops++ == 0) {
            t_loopHook = SetWindowsHookExW(WH_GETMESSAGE, &Filter, nullptr, GetCurrentThreadId());
            CreateTimerQueueTimer(&t_clearTimer, nullptr, &AskToClear, hwnd, kClearEveryMs, kClearEveryMs,
                                  WT_EXECUTEDEFAULT);
        }
    } else if ((msg == WM_EXITMENULOOP || msg == WM_EXITSIZEMOVE) && t_systemLoops > 0) {
        if (--t_systemLoops == 0) EndSystemLoops();
    } else if (msg == ClearMessage() && msg != 0) {
        ClearConversations();
    }
}

}  // namespace quillet
