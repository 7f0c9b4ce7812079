/*
 * Splits and joins message values by shifts and masks, with casts that settle the sign.
 */
#include "core/menu/WordPacking.h"

namespace quillet {

std::int32_t(HIWORD)(std::int32_t value) noexcept { return value >> 16; }

// The 16-bit cast brings the sign back: 0xFFFF gives -1.
std::int32_t(LOWORD)(std::int32_t value) noexcept { return static_cast<std::int16_t>(value & 0xFFFF); }

std::uint8_t(HIBYTE)(std::int32_t value) noexcept { return static_cast<std::uint8_t>((value >> 8) & 0xFF); }

std::uint8_t(LOBYTE)(std::int32_t value) noexcept { return static_cast<std::uint8_t>(value & 0xFF); }

std::int32_t(MAKEWORD)(std::uint8_t low, std::uint8_t high) noexcept {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
}

std::int32_t(MAKELONG)(std::int32_t low, std::int32_t high) noexcept {
    // Masking stops a negative low word from overwriting the high one: low -1 and high 1 give
    // 0x0001FFFF.
    const std::uint32_t bits = static_cast<std::uint32_t>(high) << 16 | (static_cast<std::uint32_t>(low) & 0xFFFF);
    return static_cast<std::int32_t>(bits);
}

std::string HookPropertyName(std::int64_t handleValue) {
    // A handle of 0xFFFFFFFF becomes "-1".
    return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(handleValue)));
}

}  // namespace quillet
