// The window's own system menu.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quillet::SystemMenu {

// Deletes a command from the window's system menu and redraws its menu bar.
void DeleteSysMenu(HWND hWnd, std::int32_t lngCommand) noexcept;

}  // namespace quillet::SystemMenu
