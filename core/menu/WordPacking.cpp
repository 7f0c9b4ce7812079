/*
 * Splits 32-bit values into signed words or unsigned bytes and joins such parts again, with no
 * state between calls.
 */
#include "core/menu/WordPacking.h"

namespace quillet {

std::int32_t(HIWORD)(std::int32_t lngLONG) noexcept { return lngLONG >> 16; }

std::int32_t(LOWORD)(std::int32_t lngLONG) noexcept { return static_cast<std::int16_t>(lngLONG & 0xFFFF); }

std::uint8_t(HIBYTE)(std::int32_t lngDWORD) noexcept { return static_cast<std::uint8_t>((lngDWORD >> 8) & 0xFF); }

std::uint8_t(LOBYTE)(std::int32_t lngDWORD) noexcept { return static_cast<std::uint8_t>(lngDWORD & 0xFF); }

std::int32_t(MAKEWORD)(std::uint8_t bytLow, std::uint8_t bytHi) noexcept {
    // The join is done unsigned and only then read as signed: low 0xFF with high 0x80 makes
    // 0x80FF, returned as -32513.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytHi << 8 | bytLow));
}

std::int32_t(MAKELONG)(std::int32_t lngLow, std::int32_t lngHi) noexcept {
    // The mask keeps a negative low word out of the high half: low -1 with high 1 gives 0x1FFFF.
    const std::uint32_t bits = static_cast<std::uint32_t>(lngHi) << 16 | (static_cast<std::uint32_t>(lngLow) & 0xFFFF);
    return static_cast<std::int32_t>(bits);
}

std::string HookPropertyName(std::int64_t handleValue) {
    return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(handleValue)));
}

}  // namespace quillet
