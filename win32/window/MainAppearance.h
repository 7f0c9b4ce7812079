// The label font, colours and back brush of the main window, owned in one place.
#pragma once

#include <windows.h>

#include "win32/kit/Handles.h"
#include "core/layout/Appearance.h"

namespace quillet {

class MainAppearance {
public:
    // Makes the font and brush the appearance names; the old ones stay when
    // a new one cannot be made. Nothing is remade when nothing changed.
    void Update(const Appearance& a, int dpi);

    HFONT LabelFont() const noexcept { return font_.get(); }
    HBRUSH BackBrush() const noexcept { return brush_.get(); }
    COLORREF TextColor() const noexcept { return text_; }
    // The colour painted behind the text: the colour key while the background
    // is see-through, which only the background is ever painted in.
    COLORREF BackColor() const noexcept { return back_; }

private:
    UniqueFont font_;
    UniqueBrush brush_;
    LOGFONTW logFont_{};
    COLORREF text_ = 0, back_ = 0;
};

// A font of `points` at `dpi`, as the font dialog would describe it.
LOGFONTW LabelLogFont(const Appearance& a, int dpi);

}  // namespace quillet
