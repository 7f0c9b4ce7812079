/*
 * Maps menu keys to commands, derives the menu's marks from the settings, and splits or joins item
 * texts at the tab between caption and access text. The functions share no state.
 */
#include "menu/MenuRules.h"

#include "clock/Stopwatch.h"
#include "settings/SettingText.h"

namespace quillet {

// Keys without a case, such as 12 and 18, give None.
MenuCommand CommandOfKey(std::int32_t key) noexcept {
    switch (key) {
        case 10: return MenuCommand::Close;
        case 11: return MenuCommand::Options;
        case 13: return MenuCommand::ToggleFore;
        case 14: return MenuCommand::ToggleNotButton;
        case 15: return MenuCommand::ToggleWindowWaku;
        case 16: return MenuCommand::ToggleTransparent;
        case 17: return MenuCommand::RecordEdit;
        case 19: return MenuCommand::Help;
        default: return MenuCommand::None;
    }
}

// recordEdit runs opposite to the marks: 1 means that editing is blocked.
PopUpStates MenuStates(const AppSettings& s) {
    PopUpStates states;
    // The marks show what the window does with the same texts.
    states.fore = FlagOn(s.Fore) ? 1 : 0;
    states.notButton = FlagOn(s.NotButton) ? 1 : 0;
    states.windowWaku = FlagOn(s.WindowWaku) ? 1 : 0;
    states.transparent = FlagOn(s.Transparent) ? 1 : 0;
    // Editing the record needs a stopwatch that is in view and stopped.
    states.recordEdit = (!StopwatchInView(s) || StopwatchRunning(s)) ? 1 : 0;
    return states;
}


}  // namespace quillet

namespace quillet {

// Without a tab, find gives npos and the whole text is returned. The result is a view, so the
// argument's buffer must outlive it.
std::string_view pBeforeTab(std::string_view text) noexcept { return text.substr(0, text.find('\t')); }

std::string_view pAfterTab(std::string_view text) noexcept {
    const auto tab = text.find('\t');
    // npos + 1 would wrap to 0 and return the whole text, hence the test.
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

std::string_view pCutAtNull(std::string_view text) noexcept { return text.substr(0, text.find('\0')); }

std::string JoinItemText(std::string_view caption, std::string_view access) {
    std::string text(caption);
    // No tab is written for an empty access text.
    if (!access.empty()) {
        text += '\t';
        text += access;
    }
    return text;
}

}  // namespace quillet
