// The keyboard on the clock's window. Shift+F10 and the context-menu key open the
// right-click menu at the window, Alt+Space the system menu also without a
// frame, and the arrow keys move the window, on the window and on its buttons.
#pragma once

#include <windows.h>

#include <memory>
#include <span>

#include "core/keys/ShortcutText.h"
#include "win32/keys/ChildKeys.h"
#include "win32/menu/MainMenus.h"

namespace quillet {

class ClockKeyboard {
public:
    // `shortcuts` and `menus` outlive it; the menus are built later than the window.
    ClockKeyboard(HWND window, const ShortcutArrays& shortcuts, const std::unique_ptr<MainMenus>& menus) noexcept
        : window_(window), shortcuts_(shortcuts), menus_(menus) {}

    // A push button has no use for the arrows: on a focused button they move the clock
    // as on the window itself, while Space still presses the button.
    void TakeKeysOf(std::span<const HWND> buttons);
    // True when the key was the window's; the system's handling gets the others.
    bool OnKeyDown(bool systemKey, WPARAM key);
    // At the top left of the time's area, not at the pointer, which may be anywhere.
    void OpenRightClickMenuAtWindow();
    // Without a caption, at the window's top left; false where the system opens it under the caption.
    bool OpenSystemMenuAtWindow();

private:
    HWND window_;
    const ShortcutArrays& shortcuts_;
    const std::unique_ptr<MainMenus>& menus_;
    ChildKeys buttonKeys_;
};

}  // namespace quillet
