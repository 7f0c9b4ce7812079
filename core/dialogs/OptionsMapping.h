// What the options dialog shows for a settings record, and what OK stores back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/alarms/Chime.h"
#include "core/keys/ShortcutText.h"
#include "core/settings/SettingsFile.h"
#include "core/layout/ClockLook.h"

namespace quillet {

inline constexpr std::string_view kNotSet = "未設定";
inline constexpr std::array<std::string_view, 7> kTitleItems = {
    "プログラム名", "時刻", "月日", "月日＋時刻", "月日(曜日)", "和暦", "ストップウォッチ"};
// The list's index of an item; -1 for a text that is none of them.
int TitleListIndex(std::string_view item);

// The sample's font and colours: the main window's own reading of the settings.
using OptionsSample = ClockLook;

// The values of the dialog's controls.
struct OptionsValues {
    OptionsSample sample;  // sampleText and sampleBack
    bool seeThroughCheck = false;
    bool topmostCheck = false, hideButtonsCheck = false, framelessCheck = false;
    int titleList = -1;    // index into kTitleItems; -1 none selected
    int layoutChoice = 0;  // 0 switching, 1 clock first, 2 stopwatch first
    bool secondCopyCheck = false;
    int optionsClickChoice = 0;  // 0 left click, 1 double-click
    bool keepStopwatchCheck = false;
    int clockFormatChoice = 0;  // 0 h:m:s, 1 h:m
    bool hour12Check = false;   // 午前/午後
    int opacitySlider = 100;    // percent
    bool clickThroughCheck = false;
    bool trayIconCheck = false;
    ChimeSetup chime;                                          // the 時報 tab
    std::array<std::string, kShortcutCount> shortcutCaptions;  // button captions
};

// The sample as the main window shows the settings.
OptionsSample SampleFromSettings(const AppSettings& s);

// What the controls show when the dialog opens on `s`.
OptionsValues OptionsValuesFrom(const AppSettings& s, const ShortcutArrays& keys);

// The caption of shortcutCaptions(i): modifiers and key name, or "未設定" when that is blank.
std::string ShortcutCaption(const ShortcutArrays& keys, int i);

// OK: every field the dialog edits, in the dialog's order. Shortcuts are not
// touched here, and a value the user left as it was keeps its text.
void StoreOptionsValues(const OptionsValues& v, AppSettings& s);

// Why click-through may be greyed: the way back from it is the options shortcut.
inline constexpr std::string_view kClickThroughTip =
    "「オプション画面」のショートカットキーを設定すると選べます。"
    "マウスが時計を通り抜けている間は、そのキーでこの画面を開いて元に戻します。";

// The shortcut tab's row labels, entry by entry.
inline constexpr std::array<std::string_view, kShortcutCount> kShortcutLabels = {
    "機能変更", "開始・停止", "リセット", "オプション画面", "ラップ", "タイマー"};

// False when another entry's caption is the same text as entry i's.
bool ShortcutUnique(const std::array<std::string, kShortcutCount>& captions, int i);
// What the user is told then: that the key is taken, and by which entry.
std::string DuplicateShortcutText(const std::array<std::string, kShortcutCount>& captions, int i);

// The delete button: the entry cleared in the arrays and in the record; returns the new caption.
std::string DeleteShortcut(AppSettings& s, ShortcutArrays& keys, int i);

// Text and background may not be the same colour number (raw values, so a system
// colour and a look-alike RGB value differ).
constexpr bool ColoursClash(std::int32_t text, std::int32_t back) noexcept { return text == back; }

// The number beside the opacity slider.
std::string OpacityText(int percent);

// "オプション画面　" and the version title.
std::string OptionsDialogCaption();

}  // namespace quillet
