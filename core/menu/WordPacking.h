// Word and byte halves of 32-bit message values, and the hook's property name.
#pragma once

#include <cstdint>
#include <string>

namespace quillet {

// The names are in parentheses everywhere: the Windows headers have macros of the same names,
// and a macro is not expanded when its name is not followed by "(".

// Bits 16-31 as a signed word (-32768..32767): the value shifted right, sign kept.
std::int32_t(HIWORD)(std::int32_t value) noexcept;
// Bits 0-15 as a signed word: 0x8000..0xFFFF come out negative.
std::int32_t(LOWORD)(std::int32_t value) noexcept;
// Bits 8-15 of a 16-bit word; a negative word is taken as its bit pattern.
std::uint8_t(HIBYTE)(std::int32_t value) noexcept;
// Bits 0-7.
std::uint8_t(LOBYTE)(std::int32_t value) noexcept;
// high * 256 + low read as a signed word.
std::int32_t(MAKEWORD)(std::uint8_t low, std::uint8_t high) noexcept;
// high * 65536 plus the low word of `low`; a `high` outside a word wraps.
std::int32_t(MAKELONG)(std::int32_t low, std::int32_t high) noexcept;

// The name of the property that finds a window's hook object: the decimal text of
// the handle's signed 32-bit value (the only bits a window handle uses).
std::string HookPropertyName(std::int64_t handleValue);

}  // namespace quillet
