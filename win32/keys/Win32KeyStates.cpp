/*
 * Passes each query straight to the system and caches nothing.
 */
#include "win32/keys/Win32KeyStates.h"

#include <windows.h>

namespace quillet {

std::int16_t Win32KeyStates::Query(std::int32_t code) { return GetAsyncKeyState(code); }

}  // namespace quillet
