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

// While it lives, every message loop of the thread that made it (the main
// loop, the dialogs', the message boxes' and the menus') sees such a posted
// message as WM_NULL.
class PostedMessageFilter {
public:
    PostedMessageFilter() noexcept;
    ~PostedMessageFilter();
    PostedMessageFilter(const PostedMessageFilter&) = delete;
    PostedMessageFilter& operator=(const PostedMessageFilter&) = delete;
    explicit operator bool() const noexcept { return hook_ != nullptr; }

private:
    HHOOK hook_ = nullptr;
};

}  // namespace quillet
