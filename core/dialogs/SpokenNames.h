// The names a screen reader says for controls whose text is a symbol or is the
// same on several of them.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The main window's start/stop button ("●" or "■"), by the state it shows.
std::string_view StartStopSpokenName(bool running) noexcept;
inline constexpr std::string_view kResetSpokenName = "リセット";      // "R"
inline constexpr std::string_view kOptionsSpokenName = "オプション";  // "Option"

// The options dialog's 「削除」 button of shortcut entry `entry`, by that entry's row
// name as the dialog shows it; empty for an entry there is none of.
std::string ShortcutDeleteSpokenName(int entry);

}  // namespace quillet
