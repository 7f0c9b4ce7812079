#include "win32/menu/SystemMenu.h"

namespace quillet::SystemMenu {

void DeleteCommand(HWND hwnd, std::int32_t command) noexcept {
    // The window's own copy, so the change is the window's alone.
    // It shows its items when it opens: nothing on the window needs redrawing.
    if (HMENU sys = GetSystemMenu(hwnd, FALSE)) DeleteMenu(sys, static_cast<UINT>(command) & 0xFFFF, MF_BYCOMMAND);
}

}  // namespace quillet::SystemMenu
