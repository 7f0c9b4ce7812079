/*
 * Reads one axis from the screen DC, which is released when the function returns.
 */
#include "platform/win32/ScreenDpi.h"

#include "platform/win32/Handles.h"

namespace quillet {

int ScreenDpi(int axis) noexcept {
    const WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), axis) : 0;
    return dpi > 0 ? dpi : 96;
}

}  // namespace quillet
