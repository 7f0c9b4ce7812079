// Text onto the clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace quillet {

// Puts `utf8` on the clipboard as Unicode text, replacing what was there; false
// when the clipboard could not be had (another program holds it open).
bool SetClipboardText(HWND owner, std::string_view utf8);

}  // namespace quillet
