// Key names, the display text of a shortcut, the press test and the key-state flush.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/keys/ShortcutText.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// Virtual-key codes are 0..255; KeyStateFlush asks for each of them.
inline constexpr std::int32_t kKeyCodeCount = 256;

inline constexpr std::int32_t kVkShift = 0x10;
inline constexpr std::int32_t kVkControl = 0x11;
inline constexpr std::int32_t kVkMenu = 0x12;  // Alt

// Display name of a virtual-key code, laid out for the Japanese keyboard; UTF-8.
std::string KeyName(std::int32_t code);

// "SHIFT + ALT + CTRL + " for the modifiers of entry i.
std::string ShiftText(const ShortcutArrays& keys, int i);

// True once per press of entry i's combination: the key and every modifier of
// the combination held; other modifiers may be held too. Updates the latch.
bool ShortcutPressed(int i, ShortcutArrays& keys, KeyStates& keyStates);

// Clears the pressed-since-last-query state of every key.
void KeyStateFlush(KeyStates& keyStates);

// Codes already asked in this tick: asking forgot their presses already.
struct AskedKeys {
    std::array<std::int32_t, 8> codes{};
    std::size_t count = 0;
    bool Has(std::int32_t code) const noexcept;
    void Add(std::int32_t code) noexcept;
};

// The same for the keys the shortcut poll reads, and only those: every set
// entry's key and the modifiers the set entries use, each once, and none that
// `asked` holds. Other programs keep their keys' state, and with no shortcut
// set nothing is asked.
void ShortcutKeysFlush(const ShortcutArrays& keys, KeyStates& keyStates, const AskedKeys& asked = {});

// ShortcutShift and ShortcutKeyCode of all six entries from AppSettings::Shortcut;
// the latches stay as they are.
void ParseShortcuts(const AppSettings& s, ShortcutArrays& keys);

// Entry i becomes shift + keyCode: both numbers and the stored text together.
void SetShortcut(int i, std::int16_t shift, std::int32_t keyCode, AppSettings& s, ShortcutArrays& keys);

}  // namespace quillet
