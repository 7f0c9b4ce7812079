// One of the two time labels: a Static child whose text is the reading, painted
// centred in one opaque pass so that rewriting it 20 times a second never flashes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/kit/Handles.h"
#include "win32/kit/WindowSubclass.h"

namespace quillet {

class TimeLabel final : private SubclassClient {
public:
    TimeLabel() = default;
    // Leaves the control's hook, if the control is still there.
    ~TimeLabel();
    TimeLabel(const TimeLabel&) = delete;
    TimeLabel& operator=(const TimeLabel&) = delete;

    // An owner-drawn Static with its text set, so screen readers can read it.
    bool Create(HWND parent, int id, std::string_view text, const RECT& pixels, HFONT font);
    HWND Window() const noexcept { return hwnd_; }

    // Rewrites the text only when it changed; short texts allocate nothing.
    void SetText(std::string_view utf8);
    const std::string& Text() const noexcept { return text_; }
    // While held (the window is minimised or hidden) Text() follows SetText but
    // the control is not rewritten, so nothing repaints; letting go shows the latest.
    void Hold(bool held);

    // The height of one line of text in `font`, from a real measurement.
    void SetFont(HFONT font);
    int LineHeight() const noexcept { return lineHeight_; }

    // Paints what the control shows into any DC: background and text in one call.
    // The paint a rewrite of the text makes covers only the characters that changed.
    void Paint(HDC dc, const RECT& rc, HFONT font, COLORREF text, COLORREF back) const;

    // Time texts are at most 19 characters; longer ones are cut for painting only.
    static constexpr int kMaxChars = 64;

private:
    HWND hwnd_ = nullptr;
    void Show();
    // The control's WM_SETTEXT, done the short way (see the source).
    LRESULT PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) override;

    std::string text_;
    wchar_t shown_[kMaxChars + 1] = {};  // the control's text, as last written
    int shownLength_ = 0;
    int lineHeight_ = 0;
    // What the screen shows, as last painted, so that a rewrite repaints only what changed.
    struct Painted {
        wchar_t text[kMaxChars + 1];
        int length;
        int width;
        RECT rc;
        HFONT font;
        COLORREF textColor, back;
        bool known;
    };
    mutable Painted painted_{};
    // The label as last painted, off the screen, with a copy of the font kept selected:
    // a paint draws here and copies what it drew to the target DC, so a rewrite selects
    // no font into a window's DC and leaves that DC as it found it.
    struct Buffer {
        UniqueMemoryDC dc;
        UniqueBitmap bitmap;
        UniqueFont font;            // a copy, so that the owner's font is never held selected
        HFONT source = nullptr;     // the font the copy was made from
        int width = 0, height = 0;  // of the bitmap
        ~Buffer() { dc.reset(); }   // lets go of the bitmap and the font before they go
    };
    mutable Buffer buffer_;
    // The buffer for a label of this size in this font, or null if it cannot be made.
    HDC BufferFor(int width, int height, HFONT font) const;
    mutable bool rewriting_ = false;  // inside the control's own rewrite of its text
    bool held_ = false;
    bool stale_ = false;  // text_ is newer than the control's text
};

}  // namespace quillet
