// What the key capture dialog records, without its window.
#pragma once

#include <cstdint>
#include <string>

#include "keys/ShortCutText.h"
#include "platform/Platform.h"
#include "settings/modTokei.h"

namespace quillet {

// Modifiers and the input-mode keys, which the dialog never records.
bool IsIgnoredInputKey(std::int32_t code);

class InputKeyCapture {
public:
    // timeInputHojoKey: the modifiers held now; nothing once a key is captured.
    void RefreshHojoKey(KeyStates& keyStates);
    // The dialog's key-down; true when the key was recorded. A later key replaces
    // the first one; the modifiers stay those seen before the first.
    bool KeyDown(std::int32_t code);
    // timeUnload: writes the recorded combination into entry i.
    void Finish(int i, AppSettings& s, ShortCutArrays& keys) const;

    bool Captured() const noexcept { return captured_; }
    // The caption of lblInputString.
    const std::string& Caption() const noexcept { return caption_; }

    std::string InputShiftText;
    std::int16_t InputShift = 0;
    std::string InputKeyName;
    std::int32_t InputKeyCode = 0;

private:
    bool captured_ = false;
    std::string caption_;
};

}  // namespace quillet
