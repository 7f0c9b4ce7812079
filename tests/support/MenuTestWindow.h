// A plain top-level window for the menu suites: its procedure (the "previous
// procedure" once hooked) records what reaches it and never closes on WM_CLOSE.
#pragma once

#include <windows.h>

#include <vector>

namespace quillet::test {

struct ReceivedMessage {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

class MenuTestWindow {
public:
    static constexpr UINT kAnswer = WM_APP + 100;  // answered with kAnswerResult
    static constexpr LRESULT kAnswerResult = 4242;

    MenuTestWindow() {
        static const ATOM atom = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &MenuTestWindow::Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = L"QuilletMenuTestWindow";
            return RegisterClassExW(&wc);
        }();
        (void)atom;
        hwnd_ = CreateWindowExW(0, L"QuilletMenuTestWindow", L"メニューのテスト", WS_OVERLAPPEDWINDOW, 100, 100, 320,
                                200, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        original_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC));
    }
    ~MenuTestWindow() {
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    }
    MenuTestWindow(const MenuTestWindow&) = delete;
    MenuTestWindow& operator=(const MenuTestWindow&) = delete;

    HWND get() const noexcept { return hwnd_; }
    WNDPROC OriginalProc() const noexcept { return original_; }
    WNDPROC CurrentProc() const noexcept { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC)); }

    // What reached this window's own procedure, of the messages in [first, last].
    std::vector<ReceivedMessage> Received(UINT first, UINT last) const {
        std::vector<ReceivedMessage> out;
        for (const ReceivedMessage& m : received_)
            if (m.msg >= first && m.msg <= last) out.push_back(m);
        return out;
    }
    int CountOf(UINT msg) const { return static_cast<int>(Received(msg, msg).size()); }
    void Forget() { received_.clear(); }
    // Run by the procedure for one message number.
    void OnMessage(UINT msg, void (*action)(HWND)) {
        actionMsg_ = msg;
        action_ = action;
    }

    // In front and shown, as a menu opened on the window needs.
    void ShowInFront() {
        ShowWindow(hwnd_, SW_SHOWNORMAL);
        SetForegroundWindow(hwnd_);
        Pump();
    }

    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        }
        auto* self = reinterpret_cast<MenuTestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
        self->received_.push_back({msg, wp, lp});
        if (self->action_ && msg == self->actionMsg_) self->action_(hwnd);
        if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        if (msg == kAnswer) return kAnswerResult;
        if (msg == WM_CLOSE) return 0;  // counted, never closes
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    HWND hwnd_ = nullptr;
    WNDPROC original_ = nullptr;
    std::vector<ReceivedMessage> received_;
    UINT actionMsg_ = 0;
    void (*action_)(HWND) = nullptr;
};

// From its making to its end, notes where the first menu that opens stood and closes
// it, found or not, so that a test never waits on an open menu. One at a time.
class OpenMenuWatch {
public:
    OpenMenuWatch() noexcept {
        found_ = false;
        shown_ = RECT{};
        menu_ = nullptr;
        timer_ = SetTimer(nullptr, 0, 100, &Tick);
    }
    ~OpenMenuWatch() { KillTimer(nullptr, timer_); }
    OpenMenuWatch(const OpenMenuWatch&) = delete;
    OpenMenuWatch& operator=(const OpenMenuWatch&) = delete;

    bool Found() const noexcept { return found_; }
    RECT Shown() const noexcept { return shown_; }
    // Which menu it was, as its window tells.
    HMENU Menu() const noexcept { return menu_; }

private:
    // A thread timer's procedure gets no pointer of ours: the state is the class's.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (HWND menuWindow = FindWindowW(L"#32768", nullptr); menuWindow && IsWindowVisible(menuWindow)) {
            GetWindowRect(menuWindow, &shown_);
            menu_ = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
            found_ = true;
        }
        EndMenu();
    }
    static inline bool found_ = false;
    static inline RECT shown_{};
    static inline HMENU menu_ = nullptr;
    UINT_PTR timer_ = 0;
};

}  // namespace quillet::test
