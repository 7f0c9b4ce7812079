// What the clipboard holds as Unicode text, in UTF-8; empty when nothing or busy.
#pragma once

#include <windows.h>

#include <string>

#include "win32/kit/WinText.h"

namespace quillet::test {

inline std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = WideToUtf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace quillet::test
