// The window's own system menu.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quillet::SystemMenu {

// Deletes a command from the window's own system menu.
void DeleteCommand(HWND hwnd, std::int32_t command) noexcept;

}  // namespace quillet::SystemMenu
