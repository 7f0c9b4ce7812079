#include "win32/keys/ChildKeys.h"

namespace quillet {

ChildKeys::~ChildKeys() {
    // A child already destroyed has no hook any more: nothing finds one for it.
    for (HWND child : children_) {
        if (WindowSubclass* hook = WindowSubclass::MessageClass(child)) hook->DeleteMessage(this, child);
    }
}

void ChildKeys::Add(HWND child) {
    if (!child) return;
    children_.push_back(child);
    WindowSubclass::SharedFor(child)->AddMessage(this, child, true);
}

LRESULT ChildKeys::CallBackWindow(HWND& /*hWnd*/, UINT& uMsg, WPARAM& wParam, LPARAM& /*lParam*/, bool& booReturn) {
    if ((uMsg == WM_KEYDOWN || uMsg == WM_SYSKEYDOWN) && handler_ && handler_(uMsg == WM_SYSKEYDOWN, wParam)) {
        booReturn = true;
    }
    return 0;
}

}  // namespace quillet
