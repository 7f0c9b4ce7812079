#include "win32/keys/ChildKeys.h"

namespace quillet {

ChildKeys::~ChildKeys() {
    // A child already destroyed has no hook any more: nothing finds one for it.
    for (HWND child : children_) {
        if (WindowSubclass* hook = WindowSubclass::Find(child)) hook->RemoveClient(this, child);
    }
}

void ChildKeys::Add(HWND child) {
    if (!child) return;
    children_.push_back(child);
    WindowSubclass::SharedFor(child)->AddClient(this, child, true);
}

LRESULT ChildKeys::PreviewMessage(HWND& /*hwnd*/, UINT& msg, WPARAM& wp, LPARAM& /*lp*/, bool& claimed) {
    if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && handler_ && handler_(msg == WM_SYSKEYDOWN, wp)) {
        claimed = true;
    }
    return 0;
}

}  // namespace quillet
