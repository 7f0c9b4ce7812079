/*
 * Works out the main window's rectangle from the settings text and keeps the offsets that make up
 * for a hidden frame. The offsets need an order: pSaveWakuSize records the framed rectangle,
 * StoreWakuOffsets subtracts the frameless one from it, and WithWakuOffsets adds the difference
 * back later.
 */
#include "window/Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "settings/SettingText.h"

namespace quillet {

namespace {

float TwipsOr(const std::string& text, float fallback) {
    const std::optional<double> n = ToNumber(text);
    return n ? static_cast<float>(*n) : fallback;
}

// 32 bits: a second monitor to the right lies beyond 32767 twips.
std::int32_t Whole(float twips) {
    const double r = std::nearbyint(static_cast<double>(twips));
    // The limits are tested before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

}  // namespace

TwipsRect LoadPosition(const AppSettings& s, const StartGeometry& g) {
    const TwipsRect centred{(g.screenWidth - g.windowWidth) / 2, (g.screenHeight - g.windowHeight) / 2,
                            g.windowWidth, g.windowHeight};
    // Only the horizontal position decides on centring: -0.4 rounds to zero and is kept, -1
    // centres the window.
    const std::optional<double> x = ToNumber(s.ScreenX);
    // Not a number (a hand-edited profile) centres, like a negative one.
    if (!x || std::nearbyint(*x) < 0) return centred;
    // Each remaining value falls back to its centred counterpart on its own, and a negative size
    // becomes 0.
    return {static_cast<float>(*x), TwipsOr(s.ScreenY, centred.top), std::max(0.0f, TwipsOr(s.ScreenW, centred.width)),
            std::max(0.0f, TwipsOr(s.ScreenH, centred.height))};
}

// With an area from 0 to 1920, a 400 wide window at 1800 moves to 1520. One 2500 wide gets -580
// from the inner min, and the outer max brings it back to 0.
PixelRect BringOnto(const PixelRect& w, const PixelRect& area) {
    const int width = w.right - w.left;
    const int height = w.bottom - w.top;
    // Inside when it fits; a window larger than the area keeps its top left corner on it.
    const int left = std::max(area.left, std::min(w.left, area.right - width));
    const int top = std::max(area.top, std::min(w.top, area.bottom - height));
    return {left, top, left + width, top + height};
}

WakuSave pSaveWakuSize(const AppSettings& s, const TwipsRect& window) {
    // The text "0" in WindowWakuAX marks offsets not measured yet; the empty result has WakuSaved
    // false, which keeps StartGetSizeAfterWakuToggle from returning true.
    if (s.WindowWakuAX != "0" || s.WindowWaku != "0") return {};
    return {Whole(window.left), Whole(window.top), Whole(window.width), Whole(window.height), true};
}

bool StartGetSizeAfterWakuToggle(const AppSettings& s, bool wakuSaved) noexcept {
    return s.WindowWaku == "1" && wakuSaved;
}

void StoreWakuOffsets(AppSettings& s, const WakuSave& saved, const TwipsRect& frameless) {
    if (s.WindowWakuAX != "0") return;
    // Framed minus frameless: 100 saved and 108 now stores -8, which WithWakuOffsets adds to 108
    // to reach 100 again.
    s.WindowWakuAX = SingleText(static_cast<float>(saved.WakuSaveLeft) - frameless.left);
    s.WindowWakuAY = SingleText(static_cast<float>(saved.WakuSaveTop) - frameless.top);
    s.WindowWakuAW = SingleText(static_cast<float>(saved.WakuSaveWidth) - frameless.width);
    s.WindowWakuAH = SingleText(static_cast<float>(saved.WakuSaveHeight) - frameless.height);
}

TwipsRect WithWakuOffsets(const AppSettings& s, const TwipsRect& w) {
    // An offset that is no number moves nothing.
    return {w.left + TwipsOr(s.WindowWakuAX, 0), w.top + TwipsOr(s.WindowWakuAY, 0),
            w.width + TwipsOr(s.WindowWakuAW, 0), w.height + TwipsOr(s.WindowWakuAH, 0)};
}

}  // namespace quillet
