// The message hook of one window: clients see every message before the window's
// own procedure does, and may claim it.
#pragma once

#include <windows.h>

#include <vector>

namespace quillet {

// A client of a hook object. The four values come by reference: what a client
// changes is what later clients and the window's procedure receive.
class MessageClient {
public:
    virtual LRESULT CallBackWindow(HWND& hWnd, UINT& uMsg, WPARAM& wParam, LPARAM& lParam, bool& booReturn) = 0;

protected:
    ~MessageClient() = default;
};

class WindowSubclass {
public:
    WindowSubclass() = default;
    // Unhooks a window that is still hooked.
    ~WindowSubclass();
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;

    // The hook object of a window, from its property; nullptr when it has none.
    static WindowSubclass* MessageClass(HWND lngDesthWnd) noexcept;
    // The window's hook object, or a new one that deletes itself once its last
    // client has left. Clients that register through this never own the hook.
    static WindowSubclass* SharedFor(HWND lngDesthWnd);

    int MessageCount() const noexcept { return static_cast<int>(messages_.size()); }
    int ChildMessageCount() const noexcept { return static_cast<int>(children_.size()); }
    HWND HookedWindow() const noexcept { return hooked_; }

    // The lists hold plain pointers and no ownership: a client unregisters before it goes.
    bool AddMessage(MessageClient* objDest, HWND lngDesthWnd, bool booMessage);
    bool DeleteMessage(MessageClient* objDest, HWND lngDesthWnd);
    bool DeleteChildMessage(MessageClient* objDest, HWND lngDestChildhWnd);
    bool AddChildMessage(MessageClient* objDest, HWND lngDestChildhWnd, bool booMessage);

    // One message through the clients, then (unless claimed) the previous procedure.
    LRESULT CallBackWindow(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept;

private:
    struct Entry {
        MessageClient* client;
        HWND window;
        bool booMessage;
    };

    bool Attach(HWND hWnd) noexcept;
    bool Detach() noexcept;
    MessageClient* FindChild(HWND child) const noexcept;
    void DeleteWhenIdle() noexcept;

    HWND hooked_ = nullptr;
    WNDPROC previous_ = nullptr;
    std::vector<Entry> messages_;
    std::vector<Entry> children_;
    bool busy_ = false;
    int depth_ = 0;           // calls of CallBackWindow on the stack
    bool selfOwned_ = false;  // made by SharedFor
    bool deletePending_ = false;
};

namespace mojMessage {
// The procedure installed on a hooked window: finds its hook object and hands it the message.
LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept;
}  // namespace mojMessage

}  // namespace quillet
