/*
 * Turns a point size and DPI into a font description, or into a font its UniqueFont deletes.
 */
#include "win32/kit/PointFont.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "win32/kit/WinText.h"

namespace quillet {

LOGFONTW PointFont(std::string_view face, float points, int dpi, bool bold, bool italic, bool underline, BYTE charSet) {
    LOGFONTW lf{};
    // Negative asks for character height without internal leading: 9 points at 96 DPI give 12
    // pixels, so -12.
    lf.lfHeight = -static_cast<LONG>(std::lround(points * static_cast<float>(dpi) / 72.0f));
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfUnderline = underline ? TRUE : FALSE;
    lf.lfCharSet = charSet;
    lf.lfQuality = DEFAULT_QUALITY;
    const std::wstring wide = Utf8ToWide(face);
    // A face name over 31 characters is cut to fit, not refused.
    wcsncpy_s(lf.lfFaceName, wide.c_str(), _TRUNCATE);
    return lf;
}

UniqueFont CreatePointFont(std::string_view face, float points, int dpi, bool bold, bool italic, bool underline,
                           BYTE charSet) {
    const LOGFONTW lf = PointFont(face, points, dpi, bold, italic, underline, charSet);
    return UniqueFont(CreateFontIndirectW(&lf));
}

}  // namespace quillet
