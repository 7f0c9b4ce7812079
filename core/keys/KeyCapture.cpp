#include "core/keys/KeyCapture.h"

#include <algorithm>
#include <array>

#include "core/keys/KeyNames.h"

namespace quillet {

bool IsModifierOrInputModeKey(std::int32_t code) {
    // Shift, Ctrl, Alt, the keys that switch the Japanese input mode, and the codes
    // of keys an input method took (VK_PROCESSKEY) or of typed characters
    // (VK_PACKET), which no key-state query ever reports as pressed.
    constexpr std::array<std::int32_t, 10> kIgnored{16, 17, 18, 25, 242, 243, 244, 248, 229, 231};
    return std::find(kIgnored.begin(), kIgnored.end(), code) != kIgnored.end();
}

bool CancelsKeyCapture(std::int32_t code) noexcept { return code == 0x1B; }  // VK_ESCAPE

bool TypesInOtherPrograms(std::int16_t shift, std::int32_t code) noexcept {
    // The letter and digit keys of the main block; their codes are their ASCII characters.
    const bool letter = code >= 'A' && code <= 'Z';
    const bool digit = code >= '0' && code <= '9';
    return shift == 0 && (letter || digit);
}

bool IsShortcutKey(std::int32_t code) noexcept {
    // 1, 2 and 4 to 6 are the mouse buttons, 7 is no key; 3 is Ctrl+Break.
    const bool keyboard = code == 3 || (code >= 8 && code <= 254);
    return keyboard && !IsModifierOrInputModeKey(code);
}

bool CanCaptureKey(std::int32_t code) noexcept { return IsShortcutKey(code) && !CancelsKeyCapture(code); }

bool CanBePressed(std::string_view stored) {
    const ParsedShortcut shortcut = ParseShortcutText(stored);
    const int m = shortcut.shift;
    const bool modifiers = m >= 0 && m / 100 <= 1 && m / 10 % 10 <= 1 && m % 10 <= 1;
    const bool asStored = stored.substr(0, 5) == ShortcutStoredText(shortcut.shift, 0).substr(0, 5);
    return modifiers && asStored && IsShortcutKey(shortcut.keyCode);
}

void KeyCapture::RefreshModifiers(KeyStates& keyStates) {
    if (captured_) return;  // the timer is off from the first recorded key on
    ModifierText.clear();
    Modifiers = 0;
    if (keyStates.Query(kVkShift) != 0) {
        ModifierText += "SHIFT + ";
        Modifiers += 100;
    }
    if (keyStates.Query(kVkMenu) != 0) {
        ModifierText += "ALT + ";
        Modifiers += 10;
    }
    if (keyStates.Query(kVkControl) != 0) {
        ModifierText += "CTRL + ";
        Modifiers += 1;
    }
    caption_ = ModifierText;
}

bool KeyCapture::KeyDown(std::int32_t code) {
    if (!CanCaptureKey(code)) return false;
    CapturedKeyCode = code;
    CapturedKeyName = KeyName(code);
    caption_ = ModifierText + CapturedKeyName;
    captured_ = true;
    return true;
}

void KeyCapture::Finish(int i, AppSettings& s, ShortcutArrays& keys) const {
    SetShortcut(i, Modifiers, CapturedKeyCode, s, keys);
}

bool KeyCapture::AsksBeforeStoring() const noexcept {
    return captured_ && TypesInOtherPrograms(Modifiers, CapturedKeyCode);
}

void KeyCapture::Restart() { *this = KeyCapture{}; }

}  // namespace quillet
