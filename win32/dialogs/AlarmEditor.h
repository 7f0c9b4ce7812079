// The alarm editor 「アラームの設定」: a modal dialog for one alarm's time, days,
// name, snooze and sound.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/alarms/Alarm.h"
#include "core/platform/Platform.h"
#include "win32/kit/DialogBase.h"
#include "win32/kit/Handles.h"

namespace quillet {

inline constexpr std::string_view kAlarmEditorCaption = "アラームの設定";

class AlarmEditor final : public DialogBase {
public:
    // Shows the dialog modally over `owner`, opened on `alarm`, at `dpi` (0: the
    // owner's); the alarm as set after OK, nothing after Cancel or any other close.
    // `codec` says what the profile can keep.
    static std::optional<Alarm> Show(HWND owner, const Alarm& alarm, const ProfileCodec& codec, int dpi = 0);

private:
    AlarmEditor(const Alarm& alarm, const ProfileCodec& codec) : alarm_(alarm), codec_(codec) {}

    INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnInitDialog();
    void PlaceWindow(HWND owner);
    void OnCommand(int id, int code);
    void OnNumberChange(int id);
    void ShowNumber(int id);
    void OnNameChange();
    void ChooseSound();
    void ShowSound();
    void Refuse(int id, std::string_view shown, std::string_view why);
    int Scaled(int pixelsAt96) const noexcept { return MulDiv(pixelsAt96, dpi_, 96); }

    Alarm alarm_;
    const ProfileCodec& codec_;
    bool accepted_ = false;
    bool settingText_ = false;  // the dialog writes a field: not the user's input
    int dpi_ = 96;
    UniqueFont font_;
};

}  // namespace quillet
