// The record editor as designed, in twips; the dialog converts with the real DPI.
#pragma once

#include <string_view>

namespace quillet::RecordEditorDesign {

inline constexpr std::string_view kCaption = "レコード編集";  // as its menu item says
inline constexpr int kClientWidth = 5280;
inline constexpr int kClientHeight = 2520;

// The face is the main window's, MainWindowDesign::kFontName.
inline constexpr float kCaptionPoints = 15.75f;      // 時, 分, 秒
inline constexpr float kMilliCaptionPoints = 12.0f;  // ミリ秒
inline constexpr float kBoxPoints = 12.0f;
inline constexpr float kButtonPoints = 9.0f;

// The rows from the top: milliseconds, seconds, minutes, hours.
inline constexpr int kRowTop = 60;
inline constexpr int kRowPitch = 420;
inline constexpr int kRowHeight = 390;
inline constexpr int kCaptionWidth = 900;
inline constexpr int kScrollInset = 30;  // the bar sits a little inside its row
inline constexpr int kBoxWidth = 720;

inline constexpr int kButtonWidth = 1080;
inline constexpr int kButtonHeight = 450;
inline constexpr int kOkTop = 60;
inline constexpr int kCancelTop = 570;

inline constexpr int kPreviewTop = 1800;

inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kCancelCaption = "キャンセル";  // as in every other dialog

}  // namespace quillet::RecordEditorDesign
