#include "core/keys/KeyNames.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillet {

namespace {

struct NamedKey {
    std::int32_t code;
    std::string_view name;
};

// These names win over the character fallback in KeyName. Without its entry here, code 45 (Insert)
// would show as "-", the ASCII character with that number.
constexpr std::array kNamedKeys{
    NamedKey{1, "LButton"},     NamedKey{2, "RButton"},     NamedKey{3, "Cancel"},       NamedKey{4, "MButton"},
    NamedKey{8, "BS"},          NamedKey{9, "Tab"},         NamedKey{12, "Clear"},       NamedKey{13, "Enter"},
    NamedKey{16, "Shift"},      NamedKey{17, "Ctrl"},       NamedKey{18, "Alt"},         NamedKey{19, "Pause"},
    NamedKey{20, "Capital"},    NamedKey{27, "ESC"},        NamedKey{28, "変換"},        NamedKey{29, "無変換"},
    NamedKey{32, "Space"},      NamedKey{33, "PageUp"},     NamedKey{34, "PageDown"},    NamedKey{35, "End"},
    NamedKey{36, "Home"},       NamedKey{37, "←"},          NamedKey{38, "↑"},           NamedKey{39, "→"},
    NamedKey{40, "↓"},          NamedKey{41, "Select"},     NamedKey{42, "Print"},       NamedKey{43, "Execute"},
    NamedKey{44, "Snapshow"},   NamedKey{45, "Insert"},     NamedKey{46, "Delete"},      NamedKey{47, "Help"},
    NamedKey{91, "左Windows"},  NamedKey{92, "右Windows"},  NamedKey{93, "Menu"},        NamedKey{106, "*"},
    NamedKey{107, "+"},         NamedKey{108, "Separator"}, NamedKey{109, "-"},          NamedKey{110, "."},
    NamedKey{111, "/"},         NamedKey{144, "Numlock"},   NamedKey{145, "ScrollLock"}, NamedKey{186, ":"},
    NamedKey{187, ";"},         NamedKey{188, ","},         NamedKey{189, "-"},          NamedKey{190, "."},
    NamedKey{191, "/"},         NamedKey{192, "@"},         NamedKey{219, "["},          NamedKey{220, "\\"},
    NamedKey{221, "]"},         NamedKey{222, "^"},         NamedKey{226, "\\"},         NamedKey{242, "かたひら"},
    NamedKey{244, "半角/全角"},
};

// UTF-8 of one code point below U+10000.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes carry 4, 6 and 6 bits: U+FF71 becomes EF BD B1.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

std::string KeyName(std::int32_t code) {
    // An unset entry has no name, which lets ShortcutDisplayText come out empty for it.
    if (code == 0) return {};
    if (code >= 96 && code <= 105) return "Numpad" + std::to_string(code - 96);
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    for (const NamedKey& key : kNamedKeys)
        if (key.code == code) return std::string(key.name);
    // Otherwise the key's character in the Japanese ANSI code page: ASCII, and
    // the single-byte katakana of code page 932.
    if (code >= 0x20 && code <= 0x7E) return std::string(1, static_cast<char>(code));
    // Both ranges run in the same order, so the offset carries over: 0xB1 is 16 past 0xA1 and
    // gives U+FF71. Codes in this range that the table names, such as 186, have returned already.
    if (code >= 0xA1 && code <= 0xDF) return Utf8(static_cast<char32_t>(0xFF61 + (code - 0xA1)));
    // No character: the code itself, so that a captured key never shows as nothing.
    return "[" + std::to_string(code) + "]";
}

std::string ShiftText(const ShortcutArrays& keys, int i) {
    // Worked on as a copy, taking off hundreds, then tens: 101 adds "SHIFT + ", leaves 1, skips
    // ALT and adds "CTRL + ".
    int m = keys.ShortcutShift[static_cast<std::size_t>(i)];
    std::string text;
    if (m >= 100) {
        text += "SHIFT + ";
        m -= 100;
    }
    if (m >= 10) {
        text += "ALT + ";
        m -= 10;
    }
    if (m >= 1) text += "CTRL + ";
    return text;
}

bool ShortcutPressed(int i, ShortcutArrays& keys, KeyStates& keyStates) {
    const auto entry = static_cast<std::size_t>(i);
    // A reference, so that both the release and the firing below are remembered in the entry until
    // the next tick.
    bool& latch = keys.ShortcutLatch[entry];
    int m = keys.ShortcutShift[entry];
    // The main key first, then only the modifiers the combination needs, and no
    // query beyond the first one that is up: a query forgets a key's press.
    const auto released = [&latch] {
        // Any needed key that is up re-arms the entry. Letting go of Shift alone and pressing it
        // again while A stays down therefore fires Shift+A a second time.
        latch = false;
        return false;
    };
    // Code 0 is no key (an unset entry): the answer is always "up", without asking.
    const std::int32_t code = keys.ShortcutKeyCode[entry];
    if (code == 0 || keyStates.Query(code) == 0) return released();
    if (m >= 100) {
        if (keyStates.Query(kVkShift) == 0) return released();
        m -= 100;
    }
    if (m >= 10) {
        if (keyStates.Query(kVkMenu) == 0) return released();
        m -= 10;
    }
    if (m >= 1 && keyStates.Query(kVkControl) == 0) return released();
    // Reached only with the whole combination down. The first such tick sets the latch and fires;
    // later ticks stop here until a tick finds one of the keys up.
    if (latch) return false;  // still the same press
    latch = true;
    return true;
}

void KeyStateFlush(KeyStates& keyStates) {
    // Codes above 255 name no key, so asking for them too would clear nothing more.
    for (std::int32_t code = 0; code < kKeyCodeCount; ++code) keyStates.Query(code);
}

bool AskedKeys::Has(std::int32_t code) const noexcept {
    // Only the first `count` slots are searched, since the rest still hold their initial zeros.
    return std::find(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(count), code) !=
           codes.begin() + static_cast<std::ptrdiff_t>(count);
}

void AskedKeys::Add(std::int32_t code) noexcept {
    if (code != 0 && count < codes.size() && !Has(code)) codes[count++] = code;
}

void ShortcutKeysFlush(const ShortcutArrays& keys, KeyStates& keyStates, const AskedKeys& asked) {
    // A copy, so the caller's list stays as it was while the codes asked here are added to it.
    AskedKeys flushed = asked;
    const auto flush = [&](std::int32_t code) {
        if (code == 0 || flushed.Has(code)) return;
        flushed.Add(code);
        keyStates.Query(code);
    };
    // With nothing asked before, entries Shift+A (100, 65) and Shift+Ctrl+B (101, 66) lead to
    // queries for 65, 16, 66 and 17; the second Shift is skipped.
    for (std::size_t i = 0; i < keys.ShortcutKeyCode.size(); ++i) {
        const std::int32_t code = keys.ShortcutKeyCode[i];
        if (code == 0) continue;  // an unset entry reads nothing, its modifiers neither
        flush(code);
        int m = keys.ShortcutShift[i];
        if (m >= 100) {
            flush(kVkShift);
            m -= 100;
        }
        if (m >= 10) {
            flush(kVkMenu);
            m -= 10;
        }
        if (m >= 1) flush(kVkControl);
    }
}

// ParseShortcuts uses the settings array's size to index the arrays in ShortcutArrays, so a longer
// settings array would write past their ends.
static_assert(std::tuple_size_v<decltype(AppSettings::Shortcut)> == kShortcutCount);

void ParseShortcuts(const AppSettings& s, ShortcutArrays& keys) {
    for (std::size_t i = 0; i < s.Shortcut.size(); ++i) {
        // A text that does not parse gives zeros, which overwrite the entry's old numbers and
        // leave it unset.
        const ParsedShortcut parsed = ParseShortcutText(s.Shortcut[i]);
        keys.ShortcutShift[i] = parsed.shift;
        keys.ShortcutKeyCode[i] = parsed.keyCode;
    }
}

void SetShortcut(int i, std::int16_t shift, std::int32_t keyCode, AppSettings& s, ShortcutArrays& keys) {
    const auto entry = static_cast<std::size_t>(i);
    keys.ShortcutShift[entry] = shift;
    keys.ShortcutKeyCode[entry] = keyCode;
    // Built from the same two numbers, so that a later ParseShortcuts does not bring back the old
    // combination.
    s.Shortcut[entry] = ShortcutStoredText(shift, keyCode);
}

void KeyStates::Flush() { KeyStateFlush(*this); }

}  // namespace quillet
