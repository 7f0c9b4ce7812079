#include "win32/kit/WindowSubclass.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/menu/WordPacking.h"

namespace quillet {
namespace {

// Built on the stack: WindowProc runs for every message and must not allocate.
struct PropertyName {
    explicit PropertyName(HWND hwnd) {
        const std::string digits = HookPropertyName(reinterpret_cast<std::intptr_t>(hwnd));  // fits the SSO buffer
        std::size_t i = 0;
        for (; i < digits.size() && i + 1 < text.size(); ++i) text[i] = static_cast<wchar_t>(digits[i]);
        text[i] = L'\0';
    }
    const wchar_t* get() const noexcept { return text.data(); }
    std::array<wchar_t, 16> text{};
};

// The hooked windows of this process and their objects. WindowProc runs for
// every message of a hooked window and finds its object here: asking for the
// window's property would cost a round trip to the Wine server each time. The
// property is still set, for anyone who looks for it. Windows are hooked and
// unhooked on the user-interface thread only.
struct HookEntry {
    HWND window;
    WindowSubclass* hook;
};
std::vector<HookEntry>& Hooked() {
    static std::vector<HookEntry> table;
    return table;
}

void Forget(HWND hwnd) {
    std::erase_if(Hooked(), [hwnd](const HookEntry& h) { return h.window == hwnd; });
}

}  // namespace

WindowSubclass::~WindowSubclass() {
    if (hooked_) Detach();
}

WindowSubclass* WindowSubclass::MessageClass(HWND lngDesthWnd) noexcept {
    if (!lngDesthWnd) return nullptr;
    for (const HookEntry& h : Hooked()) {
        if (h.window == lngDesthWnd) return h.hook;
    }
    return nullptr;
}

WindowSubclass* WindowSubclass::SharedFor(HWND lngDesthWnd) {
    if (WindowSubclass* existing = MessageClass(lngDesthWnd)) return existing;
    auto* created = new WindowSubclass;
    created->selfOwned_ = true;
    return created;
}

bool WindowSubclass::AddMessage(MessageClient* objDest, HWND lngDesthWnd, bool booMessage) {
    // One hook object serves one window.
    const bool otherWindow =
        std::any_of(messages_.begin(), messages_.end(), [&](const Entry& e) { return e.window != lngDesthWnd; });
    if (otherWindow) return false;
    messages_.push_back({objDest, lngDesthWnd, booMessage});
    if (messages_.size() == 1) Attach(lngDesthWnd);
    return true;
}

bool WindowSubclass::DeleteMessage(MessageClient* objDest, HWND /*lngDesthWnd*/) {
    const auto before = messages_.size();
    std::erase_if(messages_, [&](const Entry& e) { return e.client == objDest; });
    if (messages_.size() == before) return false;
    if (messages_.empty()) {
        Detach();
        DeleteWhenIdle();
    }
    return true;
}

bool WindowSubclass::DeleteChildMessage(MessageClient* /*objDest*/, HWND lngDestChildhWnd) {
    const auto before = children_.size();
    std::erase_if(children_, [&](const Entry& e) { return e.window == lngDestChildhWnd; });
    return children_.size() != before;
}

bool WindowSubclass::AddChildMessage(MessageClient* objDest, HWND lngDestChildhWnd, bool booMessage) {
    if (std::any_of(children_.begin(), children_.end(), [&](const Entry& e) { return e.window == lngDestChildhWnd; }))
        return false;
    children_.push_back({objDest, lngDestChildhWnd, booMessage});
    return true;
}

bool WindowSubclass::Attach(HWND hWnd) noexcept {
    hooked_ = hWnd;
    // The property first: the first message through WindowProc must find this object.
    if (!SetPropW(hWnd, PropertyName(hWnd).get(), this)) return false;
    try {
        Forget(hWnd);
        Hooked().push_back({hWnd, this});
    } catch (...) {
        RemovePropW(hWnd, PropertyName(hWnd).get());
        return false;
    }
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&mojMessage::WindowProc)));
    return previous_ != nullptr;
}

bool WindowSubclass::Detach() noexcept {
    if (!hooked_) return false;
    // The procedure first: no message may reach WindowProc without a property to find.
    // A hook that never took has no procedure to give back.
    bool ok = previous_ && SetWindowLongPtrW(hooked_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_)) != 0;
    ok = RemovePropW(hooked_, PropertyName(hooked_).get()) != nullptr && ok;
    Forget(hooked_);
    previous_ = nullptr;
    hooked_ = nullptr;
    return ok;
}

MessageClient* WindowSubclass::FindChild(HWND child) const noexcept {
    for (const Entry& e : children_)
        if (e.window == child && e.booMessage) return e.client;
    return nullptr;
}

void WindowSubclass::DeleteWhenIdle() noexcept {
    if (!selfOwned_) return;
    // Never under a running dispatch: the outermost CallBackWindow finishes the job.
    if (depth_ > 0) {
        deletePending_ = true;
        return;
    }
    delete this;
}

LRESULT WindowSubclass::CallBackWindow(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept {
    ++depth_;
    // Taken now: a client may unhook during the dispatch, and the message still goes on.
    const WNDPROC previous = previous_;
    bool booReturn = false;
    LRESULT result = 0;
    if (!busy_) {
        busy_ = true;
        auto call = [&](MessageClient* client) {
            try {
                result = client->CallBackWindow(hWnd, uMsg, wParam, lParam, booReturn);
            } catch (...) {
                // A failing client keeps the result of the last call that returned.
            }
        };
        MessageClient* child = nullptr;
        if (uMsg == WM_COMMAND) {
            child = FindChild(reinterpret_cast<HWND>(lParam));
        } else if (uMsg == WM_NOTIFY && lParam != 0) {
            child = FindChild(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom);
        }
        if (child) call(child);
        // By index on the live list: a client that leaves during the dispatch is never
        // called afterwards.
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            const Entry entry = messages_[i];
            if (entry.booMessage) call(entry.client);
        }
        busy_ = false;
    }
    if (!booReturn) {
        result = previous ? CallWindowProcW(previous, hWnd, uMsg, wParam, lParam)
                          : DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
    if (uMsg == WM_NCDESTROY && hWnd == hooked_) {
        // The window is gone: nothing may find this object through its handle any more.
        Detach();
        messages_.clear();
        children_.clear();
        deletePending_ = selfOwned_;
    }
    if (--depth_ == 0 && deletePending_ && messages_.empty()) delete this;
    return result;
}

namespace mojMessage {

LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept {
    if (WindowSubclass* hook = WindowSubclass::MessageClass(hWnd))
        return hook->CallBackWindow(hWnd, uMsg, wParam, lParam);
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

}  // namespace mojMessage
}  // namespace quillet
