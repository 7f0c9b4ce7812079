// Control ids of the record editor, in one place.
#pragma once

namespace quillet::RecordEditorIds {

// Index i of each array is unit i (0 hours ... 3 milliseconds); OK and Cancel are IDOK, IDCANCEL.
inline constexpr int unitCaption = 1000;
inline constexpr int unitScroll = 1010;
inline constexpr int unitBox = 1020;
inline constexpr int unitPreview = 1030;
inline constexpr int separatorLabel = 1040;
inline constexpr int unitBoxLabel = 1050;  // hidden: the box's name for a screen reader

}  // namespace quillet::RecordEditorIds
