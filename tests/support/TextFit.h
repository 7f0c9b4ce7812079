// Whether a control's text fits the room its kind leaves for it, line by line as the
// text breaks them: a line wider than the room is wrapped by the control wherever
// the room ends, inside a word as often as not.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace quillet::test {

struct TextRoom {
    std::wstring text;
    int longestLine = 0;  // pixels, in the control's own font
    int room = 0;         // pixels the control leaves for a line
};

inline std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines(1);
    for (wchar_t c : text) {
        if (c == L'\r') continue;
        if (c == L'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// The room of a static (its client), a check box or radio button (its client less the
// mark and the gap after it: 13 pixels at 96 dpi and half a character), a group box
// (less a character each side) or a push button (less its edges).
inline TextRoom MeasureTextRoom(HWND control, int dpi) {
    TextRoom r;
    wchar_t buffer[512] = L"";
    GetWindowTextW(control, buffer, 512);
    r.text = buffer;
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    for (const std::wstring& line : LinesOf(r.text)) {
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        r.longestLine = std::max(r.longestLine, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);

    wchar_t cls[32] = L"";
    GetClassNameW(control, cls, 32);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    r.room = client.right - client.left;
    if (_wcsicmp(cls, L"Button") == 0) {
        switch (style & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
            case BS_3STATE:
            case BS_AUTO3STATE: r.room -= MulDiv(13, dpi, 96) + metrics.tmAveCharWidth / 2; break;
            case BS_GROUPBOX: r.room -= 2 * metrics.tmAveCharWidth; break;
            default: r.room -= 2 * GetSystemMetrics(SM_CXEDGE); break;
        }
    }
    return r;
}

// Every text-showing child of `parent` (statics, buttons) whose text is too wide.
inline std::vector<TextRoom> TextsThatDoNotFit(HWND parent, int dpi) {
    std::vector<TextRoom> tooWide;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = L"";
        GetClassNameW(child, cls, 32);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        const bool isStatic = _wcsicmp(cls, L"Static") == 0 && (style & SS_TYPEMASK) != SS_OWNERDRAW;
        const bool isButton = _wcsicmp(cls, L"Button") == 0 && (style & BS_TYPEMASK) != BS_OWNERDRAW;
        if (!isStatic && !isButton) continue;
        TextRoom r = MeasureTextRoom(child, dpi);
        if (!r.text.empty() && r.longestLine > r.room) tooWide.push_back(std::move(r));
    }
    return tooWide;
}

}  // namespace quillet::test
