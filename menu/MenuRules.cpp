#include "menu/MenuRules.h"

#include <charconv>

#include "app/Stopwatch.h"

namespace quillet {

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

std::int32_t MenuFlagValue(std::string_view text) noexcept {
    // from_chars takes no plus sign; a hand-edited "+1" still means 1.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

PopUpStates MenuStates(const AppSettings& s) {
    PopUpStates states;
    states.fore = MenuFlagValue(s.Fore);
    states.notButton = MenuFlagValue(s.NotButton);
    states.windowWaku = MenuFlagValue(s.WindowWaku);
    states.transparent = MenuFlagValue(s.Transparent);
    // Editing the record needs a stopwatch that is in view and stopped.
    states.recordEdit = (!StopwatchInView(s) || StopwatchRunning(s)) ? 1 : 0;
    return states;
}


}  // namespace quillet

namespace quillet {

std::string_view pBeforeTab(std::string_view text) noexcept { return text.substr(0, text.find('\t')); }

std::string_view pAfterTab(std::string_view text) noexcept {
    const auto tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

std::string_view pCutAtNull(std::string_view text) noexcept { return text.substr(0, text.find('\0')); }

std::string JoinItemText(std::string_view caption, std::string_view access) {
    std::string text(caption);
    if (!access.empty()) {
        text += '\t';
        text += access;
    }
    return text;
}

}  // namespace quillet
