// Where the main window goes at start, and the hidden-frame size bookkeeping.
#pragma once

#include <cstdint>

#include "settings/modTokei.h"

namespace quillet {

// The window's outer rectangle in twips, as Left, Top, Width, Height.
struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Screen pixels, right and bottom exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// pFormLoadPosition: the saved placement when SCREEN_X rounds to 0 or more,
// else the window's creation size centred on the screen.
TwipsRect LoadPosition(const AppSettings& s, const StartGeometry& screenAndWindow);

// A window that lies on no monitor moves inside `workArea`, keeping its size.
PixelRect BringOnto(const PixelRect& window, const PixelRect& workArea);

// The framed geometry recorded by pSaveWakuSize.
struct WakuSave {
    std::int32_t WakuSaveLeft = 0, WakuSaveTop = 0, WakuSaveWidth = 0, WakuSaveHeight = 0;
    bool WakuSaved = false;
};

// Records the window while its frame shows and the offsets are not measured yet.
WakuSave pSaveWakuSize(const AppSettings& s, const TwipsRect& window);

// After a frame change: start timeGetSize when the frame is now hidden and its
// geometry was saved.
bool StartGetSizeAfterWakuToggle(const AppSettings& s, bool wakuSaved) noexcept;

// timeGetSize: the offsets that undo removing the frame, stored once.
void StoreWakuOffsets(AppSettings& s, const WakuSave& saved, const TwipsRect& frameless);

// timeSetSize: the window moved back by the stored offsets.
TwipsRect WithWakuOffsets(const AppSettings& s, const TwipsRect& window);

}  // namespace quillet
