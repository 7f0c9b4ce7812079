// MainWindow: the keyboard on the window. Shift+F10 and the context-menu key open the
// right-click menu at the window, Alt+Space the system menu also without a frame,
// and the arrow keys move the window.
#include "win32/window/MainWindow.h"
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

// A push button has no use for the arrows: on a focused button they move the clock
// as on the window itself, while Space still presses the button. Shift+F10 on a
// button opens the window's menu, as the context-menu key does there.
void MainWindow::HookButtonKeys() {
    buttonKeys_.SetHandler([this](bool systemKey, WPARAM key) { return OnKeyDown(systemKey, key); });
    for (HWND button : {optionsButton_, modeButton_, startStopButton_, resetButton_}) buttonKeys_.Add(button);
}

// True when the key was this window's; the system's handling gets the others.
bool MainWindow::OnKeyDown(bool systemKey, WPARAM key) {
    const auto code = static_cast<std::int32_t>(key);
    // Taken here rather than left to the system's handling of F10, which also
    // counts the key towards the frame's menu mode.
    if (code == VK_F10 && Down(VK_SHIFT) && !Down(VK_MENU)) {
        OpenContextMenuAtWindow();
        return true;
    }
    if (systemKey) return false;  // Alt with an arrow is the system's
    const std::optional<PixelStep> step = ArrowStep(code, Down(VK_CONTROL));
    // An arrow set as a shortcut is the shortcut's alone: the window stays.
    if (!step || ShortcutTakesKey(shortcuts_, code, {Down(VK_SHIFT), false, Down(VK_CONTROL)})) return false;
    // The place at exit is where it stands: nothing else to record.
    const PixelRect moved = StepWithin(RectOf(hwnd_), *step, Desktop());
    SetWindowPos(hwnd_, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// At the top left of the time's area, not at the pointer, which may be anywhere.
void MainWindow::OpenContextMenuAtWindow() {
    if (!menus_) return;
    POINT corner{0, 0};
    ClientToScreen(hwnd_, &corner);
    const PixelPoint at = MenuAnchor({corner.x, corner.y}, WorkAreaNearest(RectOf(hwnd_)));
    menus_->ShowRightClickMenuAt(at.x, at.y);
}

// With its caption the system opens the menu under it; without, at the window's top left.
bool MainWindow::OpenSystemMenuAtWindow() {
    if (!menus_ || (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) return false;
    const PixelRect r = RectOf(hwnd_);
    const PixelPoint at = MenuAnchor({r.left, r.top}, WorkAreaNearest(r));
    return menus_->ShowSystemMenuAt(at.x, at.y);
}

}  // namespace quillet
