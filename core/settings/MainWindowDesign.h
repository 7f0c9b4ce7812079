// The main window as designed: what it looks like before any setting is applied.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillet::MainWindowDesign {

inline constexpr std::string_view kCaption = "クイレット";
inline constexpr float kClientWidthTwips = 1800.0f;
inline constexpr float kClientHeightTwips = 1170.0f;
inline constexpr std::int32_t kBackColor = 0x000000;  // black

// Both time labels.
inline constexpr std::string_view kFontName = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kFontSize = "12";
inline constexpr bool kFontBold = false;
inline constexpr bool kFontItalic = false;
inline constexpr bool kFontUnderline = false;
inline constexpr std::int32_t kFontColor = 0x00FF00;  // pure green, 0x00BBGGRR

// The two colours as the profile stores them.
inline constexpr std::string_view kFontColorText = "65280";
inline constexpr std::string_view kBackColorText = "0";
namespace detail {
constexpr std::int32_t Decimal(std::string_view digits) {
    std::int32_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}
}  // namespace detail
static_assert(detail::Decimal(kFontColorText) == kFontColor && detail::Decimal(kBackColorText) == kBackColor);

inline constexpr std::string_view kClockText = "00:00:00";
inline constexpr std::string_view kWatchText = "00:00:00.000";
inline constexpr std::string_view kModeCaption = "ストップウォッチ";
inline constexpr std::string_view kStartStopCaption = "●";
inline constexpr std::string_view kResetCaption = "R";
inline constexpr std::string_view kOptionsCaption = "Option";

// The buttons: one height, and the widths the layout reads of the two small ones.
inline constexpr float kButtonFontPoints = 9.0f;
inline constexpr int kButtonHeightTwips = 255;
inline constexpr int kSmallButtonWidthTwips = 375;  // startStopButton, resetButton

}  // namespace quillet::MainWindowDesign
