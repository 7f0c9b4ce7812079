// UTF-8 inside, UTF-16 at every Win32 call.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quillet {

// Broken sequences become U+FFFD; nothing is dropped silently.
std::wstring Utf8ToWide(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

// A window's or control's text, set and read in UTF-8.
void SetText(HWND hwnd, std::string_view utf8);
std::string GetText(HWND hwnd);

}  // namespace quillet
