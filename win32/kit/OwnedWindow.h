// What the clock's own windows beside it (the lap list, the timer) share: their
// window class, the clock's icons, and telling the clock of their modal loops.
#pragma once

#include <windows.h>

namespace quillet {

// The points of their controls' font.
inline constexpr float kOwnedWindowFontPoints = 9.0f;

// A plain window class in the dialog colour, registered once per process.
bool RegisterOwnedWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure);
// The owner's icons, which its class keeps; the window only shows them.
void ShowOwnersIcons(HWND window, HWND owner);

// The clock hears when a question or a dialog of such a window opens and closes:
// the window must outlive it, so a close of the clock meanwhile waits.
class ModalLoopNotice {
public:
    virtual void ModalLoop(bool open) = 0;

protected:
    ~ModalLoopNotice() = default;
};

// While it lives, a modal loop of the window's runs.
class ModalGuard {
public:
    explicit ModalGuard(ModalLoopNotice& notice) : notice_(notice) { notice_.ModalLoop(true); }
    ~ModalGuard() { notice_.ModalLoop(false); }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

private:
    ModalLoopNotice& notice_;
};

}  // namespace quillet
