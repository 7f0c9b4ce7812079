#include "win32/menu/SystemMenu.h"

namespace quillet::SystemMenu {

void DeleteSysMenu(HWND hWnd, std::int32_t lngCommand) noexcept {
    // The window's own copy, so the change is the window's alone.
    // It shows its items when it opens: nothing on the window needs redrawing.
    if (HMENU sys = GetSystemMenu(hWnd, FALSE)) DeleteMenu(sys, static_cast<UINT>(lngCommand) & 0xFFFF, MF_BYCOMMAND);
}

}  // namespace quillet::SystemMenu
