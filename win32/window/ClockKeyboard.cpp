#include "win32/window/ClockKeyboard.h"

#include "core/layout/KeyboardPlace.h"
#include "win32/window/WorkArea.h"

namespace quillet {
namespace {

bool Down(int key) { return GetKeyState(key) < 0; }

PixelRect RectOf(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

PixelRect Desktop() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

// Shift+F10 on a button opens the window's menu, as the context-menu key does there.
void ClockKeyboard::TakeKeysOf(std::span<const HWND> buttons) {
    buttonKeys_.SetHandler([this](bool systemKey, WPARAM key) { return OnKeyDown(systemKey, key); });
    for (HWND button : buttons) buttonKeys_.Add(button);
}

bool ClockKeyboard::OnKeyDown(bool systemKey, WPARAM key) {
    const auto code = static_cast<std::int32_t>(key);
    // Taken here rather than left to the system's handling of F10, which also
    // counts the key towards the frame's menu mode.
    if (code == VK_F10 && Down(VK_SHIFT) && !Down(VK_MENU)) {
        OpenRightClickMenuAtWindow();
        return true;
    }
    if (systemKey) return false;  // Alt with an arrow is the system's
    const std::optional<PixelStep> step = ArrowStep(code, Down(VK_CONTROL));
    // An arrow set as a shortcut is the shortcut's alone: the window stays.
    if (!step || ShortcutTakesKey(shortcuts_, code, {Down(VK_SHIFT), false, Down(VK_CONTROL)})) return false;
    // The place at exit is where it stands: nothing else to record.
    const PixelRect moved = StepWithin(RectOf(window_), *step, Desktop());
    SetWindowPos(window_, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void ClockKeyboard::OpenRightClickMenuAtWindow() {
    if (!menus_) return;
    POINT corner{0, 0};
    ClientToScreen(window_, &corner);
    const PixelPoint at = MenuAnchor({corner.x, corner.y}, WorkAreaNearest(RectOf(window_)));
    menus_->ShowRightClickMenuAt(at.x, at.y);
}

bool ClockKeyboard::OpenSystemMenuAtWindow() {
    if (!menus_ || (GetWindowLongPtrW(window_, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) return false;
    const PixelRect r = RectOf(window_);
    const PixelPoint at = MenuAnchor({r.left, r.top}, WorkAreaNearest(r));
    return menus_->ShowSystemMenuAt(at.x, at.y);
}

}  // namespace quillet
