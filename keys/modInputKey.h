// Key names and the display text of a shortcut.
#pragma once

#include <cstdint>
#include <string>

#include "keys/ShortCutText.h"

namespace quillet {

// Display name of a virtual-key code, laid out for the Japanese keyboard; UTF-8.
std::string KeyName(std::int32_t code);

// "SHIFT + ALT + CTRL + " for the modifiers of entry i.
std::string ShiftText(const ShortCutArrays& keys, int i);

// ShiftText followed by the key's name: "SHIFT + A"; empty when not set.
std::string ShortCutDisplayText(const ShortCutArrays& keys, int i);

}  // namespace quillet
