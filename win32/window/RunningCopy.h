// A refused second start hands over to the copy that runs: it asks that copy's
// main window to come forward.
#pragma once

#include <windows.h>

namespace quillet {

// The message the main window comes forward on; 0 when it could not be registered.
UINT BringForwardMessage() noexcept;

// Asks the main window of every other running copy (either program) to come forward.
void AskRunningCopyForward() noexcept;

}  // namespace quillet
