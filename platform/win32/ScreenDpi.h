// The screen's dots per inch, as the forms size themselves by it.
#pragma once

#include <windows.h>

namespace quillet {

// The screen DC's LOGPIXELSX (or LOGPIXELSY when asked); 96 when the system gives none.
int ScreenDpi(int axis = LOGPIXELSX) noexcept;

}  // namespace quillet
