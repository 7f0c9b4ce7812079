/*
 * Converts the placement texts of the settings record into rectangles and back, and fits
 * rectangles into an area. Reading goes from text to a finite float in twips and then to pixels;
 * storing goes the other way and ends in SingleText. The hidden-frame steps depend on their order:
 * RecordFramedPlace while the frame shows, StartSizeReadAfterFrameToggle once it is hidden,
 * StoreFrameOffsets with the frameless rectangle, then WithFrameOffsets to undo the difference.
 * Nothing is remembered here between calls: the state is in AppSettings and in the FramedPlace
 * passed in.
 */
#include "core/layout/Placement.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/settings/SettingText.h"
#include "core/layout/Twips.h"

namespace quillet {

namespace {

// A number that stays finite in single precision (1e39 does not).
std::optional<float> Single(const std::string& text) {
    const std::optional<double> n = ToNumber(text);
    // The narrowed value is tested, not the double, so no reader below has to deal with an
    // infinity or NaN coming from a text.
    if (!n || !std::isfinite(static_cast<float>(*n))) return std::nullopt;
    return static_cast<float>(*n);
}

float FiniteOr(const std::string& text, float fallback) { return Single(text).value_or(fallback); }

float SizeOr(const std::string& text, float fallback) {
    const std::optional<float> n = Single(text);
    return n && *n > 0 ? *n : fallback;
}

// Never larger than the area, even when the minimum is.
long long FittedSide(long long side, int minimum, long long area) {
    // The area is applied after the minimum, so it wins: side 100, minimum 200 and area 150 give
    // 150. The outer 0 covers an area whose edges are reversed.
    return std::max(0LL, std::min(std::max(side, static_cast<long long>(minimum)), area));
}

long long FittedStart(long long start, long long side, long long areaStart, long long areaEnd) {
    // Expects a side already cut by FittedSide; a longer one would stick out past areaEnd, because
    // the start edge is applied last.
    return std::max(areaStart, std::min(start, areaEnd - side));
}

// 32 bits: a second monitor to the right lies beyond 32767 twips.
std::int32_t Whole(float twips) {
    // Compared as a double, since a float cannot hold 2147483647 exactly, and before the cast,
    // since converting an out-of-range value to an integer is undefined.
    const double r = std::nearbyint(static_cast<double>(twips));
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

}  // namespace

TwipsRect StartPlace(const AppSettings& s, const StartGeometry& g) {
    // A window larger than the screen gets a negative start here and overhangs both sides equally.
    const TwipsRect centred{(g.screenWidth - g.windowWidth) / 2, (g.screenHeight - g.windowHeight) / 2, g.windowWidth,
                            g.windowHeight};
    const std::optional<float> x = Single(s.ScreenX);
    // Not a number (a hand-edited profile) centres, like a negative one.
    if (!x || std::nearbyint(*x) < 0) return centred;
    // Only ScreenX chooses between the saved and the centred place; the other three values fall
    // back one by one, and a negative ScreenY is kept.
    return {*x, FiniteOr(s.ScreenY, centred.top), SizeOr(s.ScreenW, centred.width), SizeOr(s.ScreenH, centred.height)};
}

std::optional<PixelRect> LapListRect(const AppSettings& s, int positionDpi, int sizeDpi) {
    const std::optional<float> x = Single(s.LapListX), y = Single(s.LapListY);
    const std::optional<float> w = Single(s.LapListW), h = Single(s.LapListH);
    // Presence is tested first because reading an empty optional is undefined. Unlike in
    // StartPlace, a negative position is accepted.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return ToPixels({*x, *y, *w, *h}, positionDpi, sizeDpi);
}

void StoreLapListRect(AppSettings& s, const PixelRect& r, int positionDpi, int sizeDpi) {
    // Both DPIs must mean the same here as in LapListRect, or the list would come back at another
    // spot or size.
    const TwipsRect twips = SavedPlace(r, positionDpi, sizeDpi);
    s.LapListX = SingleText(twips.left);
    s.LapListY = SingleText(twips.top);
    s.LapListW = SingleText(twips.width);
    s.LapListH = SingleText(twips.height);
}

std::optional<PixelRect> KeptCorner(const std::string& x, const std::string& y, int positionDpi) {
    const std::optional<float> left = Single(x), top = Single(y);
    if (!left || !top) return std::nullopt;
    // The size is zero, so right equals left and bottom equals top; only the corner carries
    // meaning.
    return ToPixels({*left, *top, 0, 0}, positionDpi);
}

void StoreCorner(std::string& x, std::string& y, const PixelRect& r, int positionDpi) {
    x = SingleText(PixelsToTwips(r.left, positionDpi));
    y = SingleText(PixelsToTwips(r.top, positionDpi));
}

std::optional<PixelRect> TimerWindowCorner(const AppSettings& s, int positionDpi) {
    return KeptCorner(s.TimerX, s.TimerY, positionDpi);
}

void StoreTimerWindowCorner(AppSettings& s, const PixelRect& r, int positionDpi) {
    StoreCorner(s.TimerX, s.TimerY, r, positionDpi);
}

PixelRect ToPixels(const TwipsRect& r, int dpi) noexcept { return ToPixels(r, dpi, dpi); }

TwipsRect SavedPlace(const PixelRect& w, int positionDpi, int sizeDpi) noexcept {
    // The size is taken in pixels before converting, as the two DPIs may differ: 100 to 500 at
    // position DPI 96 and size DPI 192 gives left 1500 and width 3000.
    return {PixelsToTwips(w.left, positionDpi), PixelsToTwips(w.top, positionDpi),
            PixelsToTwips(w.right - w.left, sizeDpi), PixelsToTwips(w.bottom - w.top, sizeDpi)};
}

PixelRect ToPixels(const TwipsRect& r, int positionDpi, int sizeDpi) noexcept {
    const int left = TwipsToPixels(r.left, positionDpi);
    const int top = TwipsToPixels(r.top, positionDpi);
    // Adding the converted width, instead of converting the right edge, keeps the pixel size
    // independent of the position's rounding.
    return {left, top, left + TwipsToPixels(r.width, sizeDpi), top + TwipsToPixels(r.height, sizeDpi)};
}

PixelRect ScaledAboutTopLeft(const PixelRect& w, int fromDpi, int toDpi) noexcept {
    const auto scaled = [&](int side) {
        // Multiplied as doubles, so a large side cannot overflow an int: 301 pixels from 96 to 144
        // DPI is 451.5, giving 452.
        const double n = std::round(static_cast<double>(side) * toDpi / fromDpi);  // halves away from zero
        return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kPixelLimit)));
    };
    return {w.left, w.top, w.left + scaled(w.right - w.left), w.top + scaled(w.bottom - w.top)};
}

PixelRect FitInto(const PixelRect& w, PixelSize minimum, const PixelRect& area) {
    // 64 bits: a rectangle from an edited profile may span more than an int holds.
    const long long width = FittedSide(static_cast<long long>(w.right) - w.left, minimum.width,
                                       static_cast<long long>(area.right) - area.left);
    const long long height = FittedSide(static_cast<long long>(w.bottom) - w.top, minimum.height,
                                        static_cast<long long>(area.bottom) - area.top);
    // The starts need the final sides, so they come second: 1800 to 2200 in an area 0 to 1920
    // keeps width 400 and moves left to 1520.
    const long long left = FittedStart(w.left, width, area.left, area.right);
    const long long top = FittedStart(w.top, height, area.top, area.bottom);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
            static_cast<int>(top + height)};
}

bool WhollyInside(const PixelRect& w, const PixelRect& area) noexcept {
    return w.left >= area.left && w.top >= area.top && w.right <= area.right && w.bottom <= area.bottom;
}

// Otherwise the result has FramedRecorded false, which makes StartSizeReadAfterFrameToggle answer
// no.
FramedPlace RecordFramedPlace(const AppSettings& s, const TwipsRect& window) {
    // Recorded while the frame shows, as the window reads the flag.
    if (FrameOffsetsRecorded(s) || FrameHidden(s)) return {};
    return {Whole(window.left), Whole(window.top), Whole(window.width), Whole(window.height), true};
}

bool StartSizeReadAfterFrameToggle(const AppSettings& s, bool framedRecorded) noexcept {
    // Without a recorded place the offsets would be measured against zeros.
    return FrameHidden(s) && framedRecorded;
}

FramedPlace FramedPlaceAfterDpiChange(const FramedPlace& saved, const AppSettings& s, const TwipsRect& window) {
    // If the frame is already hidden, RecordFramedPlace returns an unrecorded place, which drops
    // the geometry taken at the old DPI.
    return saved.FramedRecorded ? RecordFramedPlace(s, window) : saved;
}

void StoreFrameOffsets(AppSettings& s, const FramedPlace& saved, const TwipsRect& frameless) {
    if (FrameOffsetsRecorded(s)) return;
    // Framed minus frameless, so adding restores the frame's share: widths 6000 and 5760 store
    // 240.
    s.FrameOffsetX = SingleText(static_cast<float>(saved.FramedLeft) - frameless.left);
    s.FrameOffsetY = SingleText(static_cast<float>(saved.FramedTop) - frameless.top);
    s.FrameOffsetW = SingleText(static_cast<float>(saved.FramedWidth) - frameless.width);
    s.FrameOffsetH = SingleText(static_cast<float>(saved.FramedHeight) - frameless.height);
}

TwipsRect WithFrameOffsets(const AppSettings& s, const TwipsRect& w) {
    const auto moved = [](float from, const std::string& offset) {
        // Two finite floats can still add up to infinity, hence the second check on the sum.
        const float to = from + FiniteOr(offset, 0);
        return std::isfinite(to) ? to : from;
    };
    const auto sized = [](float from, const std::string& offset) {
        const float to = from + FiniteOr(offset, 0);
        return std::isfinite(to) && to > 0 ? to : 0.0f;
    };
    return {moved(w.left, s.FrameOffsetX), moved(w.top, s.FrameOffsetY), sized(w.width, s.FrameOffsetW),
            sized(w.height, s.FrameOffsetH)};
}

}  // namespace quillet
