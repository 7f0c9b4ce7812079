#include "core/dialogs/OptionsMapping.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>

#include "core/alarms/AlarmSettings.h"
#include "core/clock/TitleText.h"
#include "core/keys/KeyNames.h"
#include "core/settings/SettingText.h"
#include "core/layout/Appearance.h"

namespace quillet {
namespace {

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

std::string FlagText(bool on) { return on ? "1" : "0"; }

// A check box stores its state only when the user changed it, so that OK
// without changes keeps the profile's text.
void StoreFlag(std::string& text, bool shownOn, bool on) {
    if (shownOn != on) text = FlagText(on);
}

// Each box shows what the program does with the text: the four look flags as
// the window reads them, the other two as the start and the save read them.
bool CarryStopwatchOn(const AppSettings& s) { return StopwatchCarried(s); }
bool SecondCopyAllowed(const AppSettings& s) { return !OneCopyOnly(s); }

}  // namespace

OptionsSample SampleFromSettings(const AppSettings& s) { return ClockLookFrom(s); }

int TitleListIndex(std::string_view item) {
    for (std::size_t k = 0; k < kTitleItems.size(); ++k) {
        if (item == kTitleItems[k]) return static_cast<int>(k);
    }
    return -1;
}

std::string ShortcutCaption(const ShortcutArrays& keys, int i) {
    const std::string text = ShiftText(keys, i) + KeyName(keys.ShortcutKeyCode[static_cast<std::size_t>(i)]);
    return Trim(text).empty() ? std::string(kNotSet) : text;
}

OptionsValues OptionsValuesFrom(const AppSettings& s, const ShortcutArrays& keys) {
    OptionsValues v;
    v.sample = SampleFromSettings(s);
    v.topmostCheck = AlwaysOnTop(s);
    v.hideButtonsCheck = ButtonsHidden(s);
    v.framelessCheck = FrameHidden(s);
    v.titleList = TitleListIndex(s.CaptionItem);
    for (int j = 0; j < kShortcutCount; ++j) v.shortcutCaptions[static_cast<std::size_t>(j)] = ShortcutCaption(keys, j);
    v.seeThroughCheck = BackgroundSeeThrough(s);
    v.optionsClickChoice = OptionsOpenedBy(s) == OptionsClick::Double ? 1 : 0;
    v.layoutChoice = (s.LayoutMode == "0" || s.LayoutMode == "1") ? 0 : s.LayoutMode == "2" ? 1 : 2;
    v.keepStopwatchCheck = CarryStopwatchOn(s);
    v.secondCopyCheck = SecondCopyAllowed(s);
    v.clockFormatChoice = ClockShowsSeconds(s) ? 0 : 1;
    v.hour12Check = TwelveHourChosen(s);
    v.opacitySlider = OpacityPercent(s.Opacity);
    v.clickThroughCheck = ClickThroughChosen(s);
    v.trayIconCheck = TrayIconShown(s);
    v.chime = ChimeSetupFrom(s);
    return v;
}

void StoreOptionsValues(const OptionsValues& v, AppSettings& s) {
    StoreClockLook(v.sample, s);
    StoreFlag(s.SeeThrough, BackgroundSeeThrough(s), v.seeThroughCheck);
    StoreFlag(s.Topmost, AlwaysOnTop(s), v.topmostCheck);
    s.CaptionItem = (v.titleList >= 0 && v.titleList < static_cast<int>(kTitleItems.size()))
                        ? std::string(kTitleItems[static_cast<std::size_t>(v.titleList)])
                        : std::string();
    StoreFlag(s.HideButtons, ButtonsHidden(s), v.hideButtonsCheck);
    StoreFlag(s.Frameless, FrameHidden(s), v.framelessCheck);
    s.OptionsClickChoice = v.optionsClickChoice == 0 ? "0" : "1";
    if (v.layoutChoice == 0) {
        // The switching layout remembers which of the two is showing; a value
        // from another layout, or odd text, starts it on the clock.
        if (s.LayoutMode != "0" && s.LayoutMode != "1") s.LayoutMode = "0";
    } else {
        s.LayoutMode = v.layoutChoice == 1 ? "2" : "3";
    }
    StoreFlag(s.CarryStopwatch, CarryStopwatchOn(s), v.keepStopwatchCheck);
    StoreFlag(s.AllowSecondCopy, SecondCopyAllowed(s), v.secondCopyCheck);
    s.ClockFormat = v.clockFormatChoice == 0 ? "0" : "1";
    StoreFlag(s.TwelveHourClock, TwelveHourChosen(s), v.hour12Check);
    // Like a check box, the slider writes only a value the user moved it to.
    const int opacity = std::clamp(v.opacitySlider, kMinOpacity, kMaxOpacity);
    if (OpacityPercent(s.Opacity) != opacity) s.Opacity = std::to_string(opacity);
    StoreFlag(s.ClickThrough, ClickThroughChosen(s), v.clickThroughCheck);
    StoreFlag(s.TrayIcon, TrayIconShown(s), v.trayIconCheck);
    // Hand-written texts that read as the chime shown stay as they were.
    if (ChimeSetupFrom(s) != v.chime) StoreChimeSetup(v.chime, s);
}

std::string OpacityText(int percent) { return std::to_string(percent) + "%"; }

bool ShortcutUnique(const std::array<std::string, kShortcutCount>& captions, int i) {
    for (int k = 0; k < kShortcutCount; ++k) {
        if (k != i && captions[static_cast<std::size_t>(k)] == captions[static_cast<std::size_t>(i)]) return false;
    }
    return true;
}

std::string DuplicateShortcutText(const std::array<std::string, kShortcutCount>& captions, int i) {
    std::string text = "同一キーがあります。";
    for (int k = 0; k < kShortcutCount; ++k) {
        if (k == i || captions[static_cast<std::size_t>(k)] != captions[static_cast<std::size_t>(i)]) continue;
        text += "\r\n「" + std::string(kShortcutLabels[static_cast<std::size_t>(k)]) + "」で使われています。";
        break;
    }
    return text;
}

std::string DeleteShortcut(AppSettings& s, ShortcutArrays& keys, int i) {
    const auto j = static_cast<std::size_t>(i);
    keys.ShortcutKeyCode[j] = 0;
    keys.ShortcutShift[j] = 0;
    s.Shortcut[j] = std::string(kNoShortcut);
    return std::string(kNotSet);
}

std::string OptionsDialogCaption() { return "オプション画面　" + std::string(kVersionTitle); }

}  // namespace quillet
