// What the user does around the program under test: a real click, a real key, another
// window in front.
#pragma once

#include <windows.h>

namespace quillet::test {

// Puts the pointer at a screen point and waits, for at most a second, until it is there.
inline void MovePointer(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < 50; ++i) {
        POINT now{};
        if (GetCursorPos(&now) && now.x == screen.x && now.y == screen.y) return;
        Sleep(20);
    }
}

// A real press and release of a mouse button at a screen point, through SendInput.
inline void ClickAt(POINT screen, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    MovePointer(screen);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = down;
    in[1].mi.dwFlags = up;
    SendInput(2, in, sizeof(INPUT));
}

inline void RightClickAt(POINT screen) { ClickAt(screen, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

// A real left click in the middle of a window.
inline void ClickWithMouse(HWND control) {
    RECT rc{};
    GetWindowRect(control, &rc);
    ClickAt({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
}

// One key going down or up, as the keyboard gives it, to the window with the focus.
inline void SendKey(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// The window the user was working in, made here and put in front.
class OtherWindow {
public:
    OtherWindow()
        : hwnd_(CreateWindowExW(0, L"Static", L"other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {
        SetForegroundWindow(hwnd_);
    }
    ~OtherWindow() { DestroyWindow(hwnd_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    HWND Window() const { return hwnd_; }

private:
    HWND hwnd_;
};

}  // namespace quillet::test
