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

WindowSubclass* WindowSubclass::Find(HWND window) noexcept {
    if (!window) return nullptr;
    for (const HookEntry& h : Hooked()) {
        if (h.window == window) return h.hook;
    }
    return nullptr;
}

WindowSubclass* WindowSubclass::SharedFor(HWND window) {
    if (WindowSubclass* existing = Find(window)) return existing;
    auto* created = new WindowSubclass;
    created->selfOwned_ = true;
    return created;
}

bool WindowSubclass::AddClient(SubclassClient* client, HWND window, bool enabled) {
    // One hook object serves one window.
    const bool otherWindow =
        std::any_of(clients_.begin(), clients_.end(), [&](const Entry& e) { return e.window != window; });
    if (otherWindow) return false;
    clients_.push_back({client, window, enabled});
    if (clients_.size() == 1) Attach(window);
    return true;
}

bool WindowSubclass::RemoveClient(SubclassClient* client, HWND /*window*/) {
    const auto before = clients_.size();
    std::erase_if(clients_, [&](const Entry& e) { return e.client == client; });
    if (clients_.size() == before) return false;
    if (clients_.empty()) {
        Detach();
        DeleteWhenIdle();
    }
    return true;
}

bool WindowSubclass::Attach(HWND hwnd) noexcept {
    hooked_ = hwnd;
    // The property first: the first message through WindowProc must find this object.
    if (!SetPropW(hwnd, PropertyName(hwnd).get(), this)) return false;
    try {
        Forget(hwnd);
        Hooked().push_back({hwnd, this});
    } catch (...) {
        RemovePropW(hwnd, PropertyName(hwnd).get());
        return false;
    }
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&subclass::WindowProc)));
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

void WindowSubclass::DeleteWhenIdle() noexcept {
    if (!selfOwned_) return;
    // Never under a running dispatch: the outermost Dispatch finishes the job.
    if (depth_ > 0) {
        deletePending_ = true;
        return;
    }
    delete this;
}

LRESULT WindowSubclass::Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    ++depth_;
    // Taken now: a client may unhook during the dispatch, and the message still goes on.
    const WNDPROC previous = previous_;
    bool claimed = false;
    LRESULT result = 0;
    if (!busy_) {
        busy_ = true;
        auto call = [&](SubclassClient* client) {
            try {
                result = client->PreviewMessage(hwnd, msg, wp, lp, claimed);
            } catch (...) {
                // A failing client keeps the result of the last call that returned.
            }
        };
        // By index on the live list: a client that leaves during the dispatch is never
        // called afterwards.
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            const Entry entry = clients_[i];
            if (entry.enabled) call(entry.client);
        }
        busy_ = false;
    }
    if (!claimed) {
        result = previous ? CallWindowProcW(previous, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
    }
    if (msg == WM_NCDESTROY && hwnd == hooked_) {
        // The window is gone: nothing may find this object through its handle any more.
        Detach();
        clients_.clear();
        deletePending_ = selfOwned_;
    }
    if (--depth_ == 0 && deletePending_ && clients_.empty()) delete this;
    return result;
}

namespace subclass {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    if (WindowSubclass* hook = WindowSubclass::Find(hwnd)) return hook->Dispatch(hwnd, msg, wp, lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace subclass
}  // namespace quillet
