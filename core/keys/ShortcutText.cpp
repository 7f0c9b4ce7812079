/*
 * Converts a shortcut between its two numbers and its stored text, five digits, a comma and eleven
 * digits.
 */
#include "core/keys/ShortcutText.h"

#include <charconv>

#include "core/settings/SettingText.h"

namespace quillet {

namespace {

template <typename T>
T FieldValue(std::string_view digits) {
    // Digits only: a sign, blank or letter means a hand-edited field, read as unset.
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    T value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An empty field or a number too large for T also gives 0: "99999" does not fit the 16-bit
    // modifier field.
    return error == std::errc{} && end == digits.data() + digits.size() ? value : T{0};
}

}  // namespace

ParsedShortcut ParseShortcutText(std::string_view stored) {
    constexpr std::size_t kStoredLength = 17;
    // Checked first, because size() - 11 would wrap around for a text shorter than 11 characters.
    if (stored.size() < kStoredLength) return {};
    return {FieldValue<std::int16_t>(stored.substr(0, 5)), FieldValue<std::int32_t>(stored.substr(stored.size() - 11))};
}

std::string ShortcutStoredText(std::int16_t shift, std::int32_t keyCode) {
    return ZeroPadded(shift, 5) + "," + ZeroPadded(keyCode, 11);
}

}  // namespace quillet
