// Where the main window goes at start, and the hidden-frame size bookkeeping.
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/SettingsFile.h"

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

struct PixelSize {
    int width = 0, height = 0;
};

// RestorePlacement: the saved placement when SCREEN_X rounds to 0 or more,
// else the window's creation size centred on the screen. A saved size that is
// not finite or not positive gives the creation size; a position that is not
// finite, the centred one.
TwipsRect StartPlace(const AppSettings& s, const StartGeometry& screenAndWindow);

// The rectangle in pixels at `dpi`: Left and Top converted, Width and Height
// converted and added to them.
PixelRect ToPixels(const TwipsRect& r, int dpi) noexcept;

// The saved place and the window, each way. Left and Top are at `positionDpi`,
// the system's: one spot of any monitor reads back as that spot. Width and Height
// are at `sizeDpi`, the window's own: the clock keeps its size in inches (and its
// look) on a monitor of another DPI. With one DPI for both, the plain conversion.
TwipsRect SavedPlace(const PixelRect& window, int positionDpi, int sizeDpi) noexcept;
PixelRect ToPixels(const TwipsRect& r, int positionDpi, int sizeDpi) noexcept;

// `window` at another DPI, as the system suggests it for a change of scale: the
// same top left, the size in proportion, rounded to nearest.
PixelRect ScaledAboutTopLeft(const PixelRect& window, int fromDpi, int toDpi) noexcept;

// `window` wholly inside `workArea`: each side clamped between `minimum` and the
// area's own, then moved no farther than needed. The area wins over the minimum.
PixelRect FitInto(const PixelRect& window, PixelSize minimum, const PixelRect& workArea);

// The lap list's outer rectangle as kept: when all four values are finite numbers
// and the size is positive, else none (it opens beside the clock). Kept in twips
// like the clock's own place (SavedPlace): the spot at `positionDpi`, the system's,
// the size at `sizeDpi`, the one the list is shown at.
std::optional<PixelRect> LapListRect(const AppSettings& s, int positionDpi, int sizeDpi);
void StoreLapListRect(AppSettings& s, const PixelRect& r, int positionDpi, int sizeDpi);
// A small window's top-left corner as kept in twips at `positionDpi`, none
// until it was shown (or when either is no number); its size is its own.
std::optional<PixelRect> KeptCorner(const std::string& x, const std::string& y, int positionDpi);
void StoreCorner(std::string& x, std::string& y, const PixelRect& r, int positionDpi);
// The timer window's.
std::optional<PixelRect> TimerWindowCorner(const AppSettings& s, int positionDpi);
void StoreTimerWindowCorner(AppSettings& s, const PixelRect& r, int positionDpi);

// True when `window` lies wholly inside `area`.
bool WhollyInside(const PixelRect& window, const PixelRect& area) noexcept;

// The framed geometry recorded by RecordFramedPlace.
struct FramedPlace {
    std::int32_t FramedLeft = 0, FramedTop = 0, FramedWidth = 0, FramedHeight = 0;
    bool FramedRecorded = false;
};

// Records the window while its frame shows and the offsets are not measured yet.
FramedPlace RecordFramedPlace(const AppSettings& s, const TwipsRect& window);

// After a frame change: start kSizeReadTimer when the frame is now hidden and its
// geometry was saved.
bool StartSizeReadAfterFrameToggle(const AppSettings& s, bool framedRecorded) noexcept;

// kSizeReadTimer: the offsets that undo removing the frame, stored once.
void StoreFrameOffsets(AppSettings& s, const FramedPlace& saved, const TwipsRect& frameless);

// After a change of DPI: a framed geometry still waiting for its measurement is
// recorded again from the window as it now is, in the twips of its new DPI, so
// that the offsets never mix two DPIs. Nothing waiting, nothing recorded.
FramedPlace FramedPlaceAfterDpiChange(const FramedPlace& saved, const AppSettings& s, const TwipsRect& window);

// kSizeApplyTimer: the window moved back by the stored offsets. An offset that is no
// finite number moves nothing; a size the offsets leave not finite or not
// positive comes back as 0, which FitInto turns into the minimum.
TwipsRect WithFrameOffsets(const AppSettings& s, const TwipsRect& window);

}  // namespace quillet
