/*
 * Turns an appearance into the font, colours and brush the main window paints with, remaking a
 * font or brush only when it differs from the one held.
 */
#include "win32/window/MainAppearance.h"

#include <cstring>

#include "win32/kit/PointFont.h"
#include "win32/kit/WindowStyle.h"

namespace quillet {

LOGFONTW LabelLogFont(const Appearance& a, int dpi) {
    return PointFont(a.look.fontName, a.look.fontSize, dpi, a.look.bold, a.look.italic, a.look.underline);
}

void MainAppearance::Update(const Appearance& a, int dpi) {
    const LOGFONTW lf = LabelLogFont(a, dpi);
    if (!font_ || std::memcmp(&lf, &logFont_, sizeof lf) != 0) {
        // logFont_ changes only on success, so a font that failed is tried again at the next
        // Update.
        if (HFONT font = CreateFontIndirectW(&lf)) {
            font_.reset(font);
            logFont_ = lf;
        }
    }
    text_ = PaintedColor(a.look.fontColor);
    const COLORREF chosen = PaintedColor(a.look.backColor);
    const COLORREF back = a.transparent ? TransparencyKeyFor(chosen, text_) : chosen;
    if (!brush_ || back != back_) {
        if (HBRUSH brush = CreateSolidBrush(back)) {
            brush_.reset(brush);
            back_ = back;
        }
    }
}

}  // namespace quillet
