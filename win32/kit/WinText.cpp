/*
 * Converts text between UTF-8 and UTF-16 and uses that to set and read window texts. The string
 * conversions call the system twice, first for the length and then for the text, and return an
 * empty string for empty or oversized input.
 */
#include "win32/kit/WinText.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace quillet {

std::wstring Utf8ToWide(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string WideToUtf8(std::wstring_view wide) {
    // One UTF-16 unit makes at most 3 bytes of UTF-8, so under this limit the byte count fits an
    // int.
    if (wide.empty() || wide.size() > INT_MAX / 4) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace quillet

namespace quillet {

ShortWide::ShortWide(std::string_view utf8) noexcept {
    // kMax bytes never make more than kMax characters.
    const auto bytes = static_cast<int>(std::min<std::size_t>(utf8.size(), kMax));
    // The cut counts bytes, so it may split a character; the broken end then becomes U+FFFD.
    size_ = bytes == 0 ? 0 : std::max(0, MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text_, kMax));
    text_[size_] = L'\0';
}

// Short texts (captions, labels, buttons: all that a tick writes) go through the
// stack, so that writing them allocates nothing.
void SetText(HWND hwnd, std::string_view utf8) {
    // Measured in bytes: 100 kana take 300 and go the longer way, though they would fit as
    // characters.
    if (utf8.size() <= static_cast<std::size_t>(ShortWide::kMax)) {
        SetWindowTextW(hwnd, ShortWide(utf8).c_str());
        return;
    }
    SetWindowTextW(hwnd, Utf8ToWide(utf8).c_str());
}

std::string GetText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    // The length asked before may be larger than the real one, so the count copied here decides
    // the final size.
    const int copied = GetWindowTextW(hwnd, wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return WideToUtf8(wide);
}

}  // namespace quillet
