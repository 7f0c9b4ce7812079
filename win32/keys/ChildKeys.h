// Key presses of child controls handed to their parent: a client of each child's message hook.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "win32/kit/WindowSubclass.h"

namespace quillet {

class ChildKeys final : public SubclassClient {
public:
    // Sees each WM_KEYDOWN and WM_SYSKEYDOWN of the children (systemKey: the latter);
    // true claims the key, and the child never sees it.
    using Handler = std::function<bool(bool systemKey, WPARAM key)>;

    ChildKeys() = default;
    // Leaves the hooks of the children that are still there.
    ~ChildKeys();
    ChildKeys(const ChildKeys&) = delete;
    ChildKeys& operator=(const ChildKeys&) = delete;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // Hooks `child`'s messages; a child that goes takes its hook with it.
    void Add(HWND child);

    LRESULT PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) override;

private:
    Handler handler_;
    std::vector<HWND> children_;
};

}  // namespace quillet
