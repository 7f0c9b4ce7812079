// The spoken names of the main window's symbol buttons.
#pragma once

#include <windows.h>

namespace quillet {

// Start or stop by the state the start/stop button shows ("●" or "■"), reset
// ("R") and options ("Option"); what they show stays. Called wherever the
// start/stop button's text is set, so that its name follows. False when the
// system cannot annotate (Wine 8); nothing else happens then.
bool NameClockButtons(HWND startStop, bool running, HWND reset, HWND options) noexcept;

}  // namespace quillet
