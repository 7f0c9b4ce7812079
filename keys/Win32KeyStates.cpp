#include "keys/Win32KeyStates.h"

#include <windows.h>

namespace quillet {

void KeyStateFlush() {
    // Virtual-key codes stop at 0xFE; asking for the 32 000 codes above them
    // only costs time and reports nothing.
    for (int code = 0; code < 256; ++code) GetAsyncKeyState(code);
}

}  // namespace quillet
