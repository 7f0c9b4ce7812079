// Key states on Windows: GetAsyncKeyState.
#pragma once

#include "core/platform/Platform.h"

namespace quillet {

class Win32KeyStates final : public KeyStates {
public:
    std::int16_t Query(std::int32_t code) override;
};

}  // namespace quillet
