// What the key capture dialog records, without its window.
#pragma once

#include <cstdint>
#include <string>

#include "core/keys/ShortcutText.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// Modifiers and the input-mode keys, which the dialog never records.
bool IsModifierOrInputModeKey(std::int32_t code);

// Escape leaves the dialog without recording anything.
bool CancelsKeyCapture(std::int32_t code) noexcept;

// A keyboard key's code (not a mouse button's, nor one outside 1..254) that is
// not a modifier or input-mode key: one a shortcut can be pressed with.
bool IsShortcutKey(std::int32_t code) noexcept;
// A key the dialog records: a shortcut key other than Escape.
bool CanCaptureKey(std::int32_t code) noexcept;
// A stored shortcut the user can press: a shortcut key, with each of
// Shift, Alt and Ctrl at most once, and a modifier field that says so itself
// (one the parser only reads as "none" is a damaged entry).
bool CanBePressed(std::string_view stored);

// A letter or digit with no Shift, Alt or Ctrl: the poll finds it whatever
// program has the focus, so it fires while the user types there too.
bool TypesInOtherPrograms(std::int16_t shift, std::int32_t code) noexcept;

class KeyCapture {
public:
    // modifierPoll: the modifiers held now; nothing once a key is captured.
    void RefreshModifiers(KeyStates& keyStates);
    // The dialog's key-down; true when the key was recorded. A later key replaces
    // the first one; the modifiers stay those seen before the first.
    bool KeyDown(std::int32_t code);
    // finishTimer: writes the recorded combination into entry i.
    void Finish(int i, AppSettings& s, ShortcutArrays& keys) const;
    // The recorded combination is one the user is asked about before it is stored.
    bool AsksBeforeStoring() const noexcept;
    // Back to waiting for a key, as when the dialog opened.
    void Restart();

    bool Captured() const noexcept { return captured_; }
    // The caption of promptLabel.
    const std::string& Caption() const noexcept { return caption_; }

    // The modifiers seen before the key ("SHIFT + " and so on) and their number,
    // 100 Shift + 10 Alt + 1 Ctrl; then the key recorded: its name and code.
    std::string ModifierText;
    std::int16_t Modifiers = 0;
    std::string CapturedKeyName;
    std::int32_t CapturedKeyCode = 0;

private:
    bool captured_ = false;
    std::string caption_;
};

}  // namespace quillet
