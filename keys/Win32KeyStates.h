// Key-state access on Windows.
#pragma once

#include "platform/Platform.h"

namespace quillet {

// Clears the pressed-since-last-query state of every key.
void KeyStateFlush();

class Win32KeyStates final : public KeyStates {
public:
    void Flush() override { KeyStateFlush(); }
};

}  // namespace quillet
