/*
 * Turns appearance settings into the font, text colour and back brush for painting, and rebuilds a
 * GDI object only when its inputs changed.
 */
#include "window/MainAppearance.h"

#include <cmath>
#include <cstring>
#include <cwchar>

#include "platform/win32/WinText.h"
#include "window/modAPI.h"

namespace quillet {

LOGFONTW LabelLogFont(const Appearance& a, int dpi) {
    LOGFONTW lf{};
    // A negative height asks for character height without internal leading: 12 points at 96 dpi
    // gives -16.
    lf.lfHeight = -static_cast<LONG>(std::lround(a.fontSize * static_cast<float>(dpi) / 72.0f));
    lf.lfWeight = a.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = a.italic ? TRUE : FALSE;
    lf.lfUnderline = a.underline ? TRUE : FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = Utf8ToWide(a.fontName);
    wcsncpy_s(lf.lfFaceName, face.c_str(), _TRUNCATE);
    return lf;
}

void MainAppearance::Update(const Appearance& a, int dpi) {
    const LOGFONTW lf = LabelLogFont(a, dpi);
    // Comparing raw bytes works because LabelLogFont starts from a zeroed struct.
    if (!font_ || std::memcmp(&lf, &logFont_, sizeof lf) != 0) {
        // On failure the old font and its key both stay, so the next Update tries again.
        if (HFONT font = CreateFontIndirectW(&lf)) {
            font_.reset(font);
            logFont_ = lf;
        }
    }
    text_ = PaintedColor(a.fontColor);
    const COLORREF back = PaintedColor(a.backColor);
    if (!brush_ || back != back_) {
        if (HBRUSH brush = CreateSolidBrush(back)) {
            brush_.reset(brush);
            back_ = back;
        }
    }
}

}  // namespace quillet
