// Messages that the system only ever sends, with a pointer in a parameter, may
// still be posted by any program; dispatched, they would make the window read
// or write wherever the number points.
#pragma once

#include <windows.h>

namespace quillet {

// True for a posted message that must never reach a window procedure. The
// controls' own messages count only for the windows of this program: other code
// of the thread posts its private ones to its own windows.
bool IsUnsafePostedMessage(HWND hwnd, UINT msg, LPARAM lp) noexcept;

// While it lives, every message loop of the thread that made it sees such a
// posted message as WM_NULL:
// - the program's own loop asks Drop for each message it takes, which costs nothing;
// - the dialogs' and message boxes' loops ask a message-filter hook, which they
//   call for every message;
// - the loops of a menu or of moving or sizing a window call no such hook: while
//   one runs (FollowModalLoops sees it start and end), a hook sees every message
//   the thread takes. Such a hook costs the window server a few requests for
//   every message, so it is there only then; and since a menu's loop can stick
//   on a message it cannot unpack before any hook sees it, the thread is asked
//   meanwhile to clear such messages from its queue.
class PostedMessageFilter {
public:
    PostedMessageFilter() noexcept;
    ~PostedMessageFilter();
    PostedMessageFilter(const PostedMessageFilter&) = delete;
    PostedMessageFilter& operator=(const PostedMessageFilter&) = delete;
    explicit operator bool() const noexcept { return dialogHook_ != nullptr; }

    // For the program's own loop: true when the message must not be dispatched.
    static bool Drop(const MSG& msg) noexcept;

private:
    HHOOK dialogHook_ = nullptr;
};

// Every window procedure of the program passes its messages here:
// WM_ENTERMENULOOP and WM_ENTERSIZEMOVE start a loop of the system's, their
// EXIT messages end it; the thread's request to clear its queue comes here too.
void FollowModalLoops(HWND hwnd, UINT msg) noexcept;

}  // namespace quillet
