#include "core/menu/MenuRules.h"
#include "core/settings/SettingReadings.h"

#include "core/clock/Stopwatch.h"
#include "core/settings/SettingText.h"

namespace quillet {

MenuCommand CommandOfKey(std::int32_t key) noexcept {
    switch (key) {
        case kKeyClose: return MenuCommand::Close;
        case kKeyOptions: return MenuCommand::Options;
        case kKeyTopmost: return MenuCommand::ToggleTopmost;
        case kKeyHideButtons: return MenuCommand::ToggleButtonsHidden;
        case kKeyFrameless: return MenuCommand::ToggleFrameless;
        case kKeySeeThrough: return MenuCommand::ToggleSeeThrough;
        case kKeyRecordEdit: return MenuCommand::RecordEdit;
        case kKeyLap: return MenuCommand::Lap;
        case kKeyLapList: return MenuCommand::LapList;
        case kKeyTimer: return MenuCommand::Timer;
        case kKeyAlarms: return MenuCommand::Alarms;
        case kKeyCalendar: return MenuCommand::Calendar;
        case kKeyStartStop: return MenuCommand::StartStop;
        case kKeyReset: return MenuCommand::Reset;
        case kKeyModeChange: return MenuCommand::ModeChange;
        case kKeyHelp: return MenuCommand::Help;
        default: return MenuCommand::None;
    }
}

RightClickStates MenuStates(const AppSettings& s) {
    RightClickStates states;
    // The marks show what the window does with the same texts.
    states.topmost = AlwaysOnTop(s) ? 1 : 0;
    states.hideButtons = ButtonsHidden(s) ? 1 : 0;
    states.frameless = FrameHidden(s) ? 1 : 0;
    states.seeThrough = BackgroundSeeThrough(s) ? 1 : 0;
    // Editing the record needs a stopwatch that is in view and stopped.
    states.recordEdit = (!StopwatchInView(s) || StopwatchRunning(s)) ? 1 : 0;
    // A lap needs a running stopwatch, in view or not.
    states.lap = StopwatchRunning(s) ? 0 : 1;
    // As the buttons' own rules: start/stop and reset need the stopwatch in view,
    // reset a stopped one; the mode switches only between the clock and the stopwatch.
    states.startStop = StopwatchInView(s) ? 0 : 1;
    states.reset = StopwatchInView(s) && !StopwatchRunning(s) ? 0 : 1;
    states.modeChange = s.LayoutMode == "0" || s.LayoutMode == "1" ? 0 : 1;
    states.startStopCaption = StopwatchRunning(s) ? kStopCaption : kStartCaption;
    return states;
}

std::array<SystemMenuItemState, 6> SystemMenuStates(const WindowShape& w) noexcept {
    const bool normal = !w.minimized && !w.maximized;
    return {{
        {kScRestore, !normal},
        {kScMove, !w.maximized},
        {kScSize, w.sizable && normal},
        {kScMinimize, w.minimizable && !w.minimized},
        {kScMaximize, w.maximizable && !w.maximized},
        {kScClose, true},
    }};
}

std::string_view BeforeTab(std::string_view text) noexcept { return text.substr(0, text.find('\t')); }

std::string JoinItemText(std::string_view caption, std::string_view accelerator) {
    std::string text(caption);
    if (!accelerator.empty()) {
        text += '\t';
        text += accelerator;
    }
    return text;
}

}  // namespace quillet
