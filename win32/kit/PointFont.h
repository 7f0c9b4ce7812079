// A font description in points at a given DPI, as the font dialog would give it.
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/kit/Handles.h"

namespace quillet {

LOGFONTW PointFont(std::string_view face, float points, int dpi, bool bold = false, bool italic = false,
                   bool underline = false, BYTE charSet = DEFAULT_CHARSET);

// The same, made; empty when the system refused it.
UniqueFont CreatePointFont(std::string_view face, float points, int dpi, bool bold = false, bool italic = false,
                           bool underline = false, BYTE charSet = DEFAULT_CHARSET);

}  // namespace quillet
