#include "menu/modSysMenu.h"

namespace quillet::modSysMenu {

void DeleteSysMenu(HWND hWnd, std::int32_t lngCommand) noexcept {
    // The window's own copy, so the change is the window's alone.
    if (HMENU sys = GetSystemMenu(hWnd, FALSE)) DeleteMenu(sys, static_cast<UINT>(lngCommand) & 0xFFFF, MF_BYCOMMAND);
    DrawMenuBar(hWnd);
}

}  // namespace quillet::modSysMenu
