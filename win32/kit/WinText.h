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

// A short text in UTF-16 on the stack, for what is written often: converting it
// allocates nothing. Longer texts are cut at kMax characters.
class ShortWide {
public:
    static constexpr int kMax = 256;
    explicit ShortWide(std::string_view utf8) noexcept;
    const wchar_t* c_str() const noexcept { return text_; }
    std::wstring_view view() const noexcept { return {text_, static_cast<std::size_t>(size_)}; }

private:
    wchar_t text_[kMax + 1];
    int size_ = 0;
};

// A window's or control's text, set and read in UTF-8.
void SetText(HWND hwnd, std::string_view utf8);
std::string GetText(HWND hwnd);

}  // namespace quillet
