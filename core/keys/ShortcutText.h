// The six shortcut entries and the 17-character form they are stored in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

inline constexpr int kShortcutCount = 6;  // 0 mode, 1 start/stop, 2 reset, 3 options, 4 lap, 5 timer

// Derived from AppSettings::Shortcut; a writer sets the text and both numbers together.
struct ShortcutArrays {
    std::array<std::int16_t, kShortcutCount> ShortcutShift{};    // 100 Shift + 10 Alt + 1 Ctrl
    std::array<std::int32_t, kShortcutCount> ShortcutKeyCode{};  // virtual-key code; 0 = not set
    std::array<bool, kShortcutCount> ShortcutLatch{};            // fired and still held
};

struct ParsedShortcut {
    std::int16_t shift = 0;
    std::int32_t keyCode = 0;
};

// The first 5 and the last 11 characters as numbers; a field that is not a
// decimal number of its type reads as 0, and so does everything in a text
// shorter than 17 characters.
ParsedShortcut ParseShortcutText(std::string_view stored);

// "00100,00000000065" for Shift+A.
std::string ShortcutStoredText(std::int16_t shift, std::int32_t keyCode);

}  // namespace quillet
