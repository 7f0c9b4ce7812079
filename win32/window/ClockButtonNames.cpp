#include "win32/window/ClockButtonNames.h"

#include "core/dialogs/SpokenNames.h"
#include "win32/kit/AccessibleName.h"

namespace quillet {

bool NameClockButtons(HWND startStop, bool running, HWND reset, HWND options) noexcept {
    const AccessibleName names[] = {
        {startStop, StartStopSpokenName(running)}, {reset, kResetSpokenName}, {options, kOptionsSpokenName}};
    return SetAccessibleNames(names);
}

}  // namespace quillet
