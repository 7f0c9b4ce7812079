/*
 * Builds up one shortcut in two stages: a timer keeps refreshing the held modifiers, then the
 * first accepted key freezes them and adds its code and name. Finish hands the modifier sum and
 * key code to SetShortCut.
 */
#include "keys/InputKeyCapture.h"

#include <algorithm>
#include <array>

#include "keys/modInputKey.h"

namespace quillet {

bool IsIgnoredInputKey(std::int32_t code) {
    // Shift, Ctrl, Alt, and the keys that switch the Japanese input mode.
    constexpr std::array<std::int32_t, 8> kIgnored{16, 17, 18, 25, 242, 243, 244, 248};
    return std::find(kIgnored.begin(), kIgnored.end(), code) != kIgnored.end();
}

// Text and sum are rebuilt from nothing on each call, so a released modifier disappears. The sum
// has one decimal digit per modifier: SHIFT and CTRL give 100 + 1 = 101.
void InputKeyCapture::RefreshHojoKey(KeyStates& keyStates) {
    if (captured_) return;  // the timer is off from the first recorded key on
    InputShiftText.clear();
    InputShift = 0;
    if (keyStates.Query(kVkShift) != 0) {
        InputShiftText += "SHIFT + ";
        InputShift += 100;
    }
    if (keyStates.Query(kVkMenu) != 0) {
        InputShiftText += "ALT + ";
        InputShift += 10;
    }
    if (keyStates.Query(kVkControl) != 0) {
        InputShiftText += "CTRL + ";
        InputShift += 1;
    }
    caption_ = InputShiftText;
}

bool InputKeyCapture::KeyDown(std::int32_t code) {
    if (IsIgnoredInputKey(code)) return false;
    InputKeyCode = code;
    InputKeyName = KeyName(code);
    caption_ = InputShiftText + InputKeyName;
    captured_ = true;
    return true;
}

void InputKeyCapture::Finish(int i, AppSettings& s, ShortCutArrays& keys) const {
    SetShortCut(i, InputShift, InputKeyCode, s, keys);
}

}  // namespace quillet
