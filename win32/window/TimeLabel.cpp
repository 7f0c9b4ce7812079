#include "win32/window/TimeLabel.h"

#include "win32/kit/Handles.h"

namespace quillet {
namespace {

constexpr int kMaxChars = TimeLabel::kMaxChars;

int ToWide(std::string_view utf8, wchar_t (&out)[kMaxChars + 1]) {
    const int n =
        utf8.empty() ? 0 : MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out, kMaxChars);
    out[n] = L'\0';
    return n;
}

}  // namespace

bool TimeLabel::Create(HWND parent, int id, std::string_view text, const RECT& pixels, HFONT font) {
    shownLength_ = ToWide(text, shown_);
    hwnd_ = CreateWindowExW(0, L"STATIC", shown_, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, pixels.left,
                            pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    text_.reserve(kMaxChars);
    text_.assign(text);
    SetFont(font);
    return hwnd_ != nullptr;
}

void TimeLabel::SetText(std::string_view utf8) {
    if (!hwnd_ || utf8 == text_) return;
    text_.assign(utf8);
    if (held_) {
        stale_ = true;
        return;
    }
    Show();
}

void TimeLabel::Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    if (!held_ && stale_) Show();
}

void TimeLabel::Show() {
    stale_ = false;
    shownLength_ = ToWide(text_, shown_);
    SetWindowTextW(hwnd_, shown_);
}

void TimeLabel::SetFont(HFONT font) {
    if (!hwnd_) return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const WindowDC dc(hwnd_);
    const SelectedObject selected(dc.get(), font);
    wchar_t wide[kMaxChars + 1];
    const int n = ToWide(text_.empty() ? std::string_view("0") : std::string_view(text_), wide);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), wide, n, &size);
    lineHeight_ = size.cy;
}

// From the kept copy of the control's text: reading it back would cost a message
// and a copy on every paint, 20 times a second.
void TimeLabel::Paint(HDC dc, const RECT& rc, HFONT font, COLORREF text, COLORREF back) const {
    const wchar_t* wide = shown_;
    const int n = shownLength_;
    const SelectedObject selected(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide, n, &size);
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    SetBkMode(dc, OPAQUE);
    const int x = rc.left + (rc.right - rc.left - size.cx) / 2;
    const int y = rc.top + (rc.bottom - rc.top - size.cy) / 2;
    ExtTextOutW(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &rc, wide, static_cast<UINT>(n), nullptr);
}

}  // namespace quillet
