#include "win32/window/TimeLabel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "win32/kit/Handles.h"

namespace quillet {
namespace {

constexpr int kMaxChars = TimeLabel::kMaxChars;

int ToWide(std::string_view utf8, wchar_t (&out)[kMaxChars + 1]) {
    const int n =
        utf8.empty() ? 0 : MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out, kMaxChars);
    // The conversion is given a length and so writes no terminator; the array's extra element
    // leaves room for one even when n is 64.
    out[n] = L'\0';
    return n;
}

}  // namespace

TimeLabel::~TimeLabel() {
    if (WindowSubclass* hook = WindowSubclass::Find(hwnd_)) hook->RemoveClient(this, hwnd_);
}

bool TimeLabel::Create(HWND parent, int id, std::string_view text, const RECT& pixels, HFONT font) {
    shownLength_ = ToWide(text, shown_);
    hwnd_ = CreateWindowExW(0, L"STATIC", shown_, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, pixels.left,
                            pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    text_.reserve(kMaxChars);
    text_.assign(text);
    SetFont(font);
    if (hwnd_) WindowSubclass::SharedFor(hwnd_)->AddClient(this, hwnd_, true);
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
    // However many readings came while held, one rewrite shows the last of them.
    if (!held_ && stale_) Show();
}

void TimeLabel::Show() {
    stale_ = false;
    shownLength_ = ToWide(text_, shown_);
    // The control paints at once, through its owner's drawing, before this returns.
    rewriting_ = true;
    SetWindowTextW(hwnd_, shown_);
    rewriting_ = false;
}

// The Static's own WM_SETTEXT sets the text as DefWindowProc does and then paints at
// once, through the owner's drawing, after setting a clip region to the control and
// undoing it again. The owner's drawing keeps within the control by itself, so the
// clip region is left out: the same text set and the same paint, at less cost 20
// times a second. Hooks still see the message go to the control, whoever sent it.
LRESULT TimeLabel::PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) {
    if (msg != WM_SETTEXT) return 0;
    claimed = true;
    const LRESULT set = DefWindowProcW(hwnd, msg, wp, lp);
    if (!set || !IsWindowVisible(hwnd)) return set;
    // The paint only copies into this DC (see Paint), so its state needs no resetting.
    const WindowDC dc(hwnd, DCX_CACHE | DCX_CLIPSIBLINGS | DCX_NORESETATTRS);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = hwnd;
    item.hDC = dc.get();
    GetClientRect(hwnd, &item.rcItem);
    SendMessageW(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return set;
}

void TimeLabel::SetFont(HFONT font) {
    if (!hwnd_) return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    painted_.known = false;  // a new font may come back under an old one's handle
    buffer_.source = nullptr;
    const WindowDC dc(hwnd_);
    const SelectedObject selected(dc.get(), font);
    wchar_t wide[kMaxChars + 1];
    const int n = ToWide(text_.empty() ? std::string_view("0") : std::string_view(text_), wide);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), wide, n, &size);
    lineHeight_ = size.cy;
}

HDC TimeLabel::BufferFor(int width, int height, HFONT font) const {
    Buffer& b = buffer_;
    if (b.dc && b.width == width && b.height == height && b.source == font) return b.dc.get();
    if (width <= 0 || height <= 0 || !font) return nullptr;
    painted_.known = false;  // what the buffer holds is not what the screen shows
    if (!b.dc || b.width != width || b.height != height) {
        const WindowDC screen(nullptr);
        if (!b.dc) b.dc.reset(CreateCompatibleDC(screen.get()));
        UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
        if (!b.dc || !bitmap) return nullptr;
        SelectObject(b.dc.get(), bitmap.get());
        b.bitmap = std::move(bitmap);  // the old one is out of the DC by now
        b.width = width;
        b.height = height;
    }
    if (b.source != font) {
        LOGFONTW lf{};
        UniqueFont copy(GetObjectW(font, sizeof lf, &lf) ? CreateFontIndirectW(&lf) : nullptr);
        if (!copy) return nullptr;
        SelectObject(b.dc.get(), copy.get());
        b.font = std::move(copy);
        b.source = font;
    }
    return b.dc.get();
}

// From the kept copy of the control's text: reading it back would cost a message
// and a copy on every paint, 20 times a second. A rewrite of a reading changes a digit
// or two; the rest stands where it stood, so the paint is clipped to what changed and
// a little either side of it, for glyphs that reach over their neighbours.
void TimeLabel::Paint(HDC dc, const RECT& rc, HFONT font, COLORREF text, COLORREF back) const {
    const wchar_t* wide = shown_;
    const int n = shownLength_;
    // Drawn off the screen where that can be, and copied: the same pixels, without
    // selecting a font into the target, which costs a window's DC more than the drawing.
    const HDC buffer = BufferFor(rc.right - rc.left, rc.bottom - rc.top, font);
    const HDC draw = buffer ? buffer : dc;
    const RECT area = buffer ? RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top} : rc;
    std::optional<SelectedObject> selected;  // the buffer has its copy of the font in already
    if (!buffer) selected.emplace(dc, font);
    int ends[kMaxChars];  // where each character ends, from the text's left
    SIZE size{};
    GetTextExtentExPointW(draw, wide, n, 0, nullptr, ends, &size);
    const int x = area.left + (area.right - area.left - size.cx) / 2;
    const int y = area.top + (area.bottom - area.top - size.cy) / 2;
    RECT clip = area;
    const Painted& was = painted_;
    if (rewriting_ && was.known && was.length == n && was.width == size.cx && EqualRect(&was.rc, &rc) &&
        was.font == font && was.textColor == text && was.back == back) {
        int first = 0;
        while (first < n && was.text[first] == wide[first]) ++first;
        if (first == n) return;  // the screen already shows it
        int last = n - 1;
        while (was.text[last] == wide[last]) --last;
        const int reach = size.cy / 4;
        clip.left = std::max<LONG>(area.left, x + (first > 0 ? ends[first - 1] : 0) - reach);
        clip.right = std::min<LONG>(area.right, x + ends[last] + reach);
    }
    const COLORREF oldText = SetTextColor(draw, text);
    const COLORREF oldBack = SetBkColor(draw, back);
    const int oldMode = SetBkMode(draw, OPAQUE);
    ExtTextOutW(draw, x, y, ETO_OPAQUE | ETO_CLIPPED, &clip, wide, static_cast<UINT>(n), nullptr);
    if (buffer) {
        BitBlt(dc, rc.left + clip.left, rc.top + clip.top, clip.right - clip.left, clip.bottom - clip.top, buffer,
               clip.left, clip.top, SRCCOPY);
    } else {
        // Drawn straight into the target, which is left as it was found: a rewrite's DC
        // is not reset when it is given back.
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
        SetBkMode(dc, oldMode);
    }
    std::copy(wide, wide + n + 1, painted_.text);
    painted_.length = n;
    painted_.width = size.cx;
    painted_.rc = rc;
    painted_.font = font;
    painted_.textColor = text;
    painted_.back = back;
    painted_.known = true;
}

}  // namespace quillet
