// The message hook of one window: clients see every message before the window's
// own procedure does, and may claim it.
#pragma once

#include <windows.h>

#include <vector>

namespace quillet {

// A client of a hook object: it sees each message before the window's procedure.
// The four values come by reference: what a client changes is what later clients
// and the window's procedure receive.
class SubclassClient {
public:
    virtual LRESULT PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) = 0;

protected:
    ~SubclassClient() = default;
};

class WindowSubclass {
public:
    WindowSubclass() = default;
    // Unhooks a window that is still hooked.
    ~WindowSubclass();
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;

    // The hook object of a window; nullptr when it has none.
    static WindowSubclass* Find(HWND window) noexcept;
    // The window's hook object, or a new one that deletes itself once its last
    // client has left. Clients that register through this never own the hook.
    static WindowSubclass* SharedFor(HWND window);

    int ClientCount() const noexcept { return static_cast<int>(clients_.size()); }
    HWND HookedWindow() const noexcept { return hooked_; }

    // The list holds plain pointers and no ownership: a client unregisters before it goes.
    bool AddClient(SubclassClient* client, HWND window, bool enabled);
    bool RemoveClient(SubclassClient* client, HWND window);

    // One message through the clients, then (unless claimed) the previous procedure.
    LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;

private:
    struct Entry {
        SubclassClient* client;
        HWND window;
        bool enabled;
    };

    bool Attach(HWND hwnd) noexcept;
    bool Detach() noexcept;
    void DeleteWhenIdle() noexcept;

    HWND hooked_ = nullptr;
    WNDPROC previous_ = nullptr;
    std::vector<Entry> clients_;
    bool busy_ = false;
    int depth_ = 0;           // calls of Dispatch on the stack
    bool selfOwned_ = false;  // made by SharedFor
    bool deletePending_ = false;
};

namespace subclass {
// The procedure installed on a hooked window: finds its hook object and hands it the message.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
}  // namespace subclass

}  // namespace quillet
