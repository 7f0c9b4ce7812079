// Numbers in the text form the settings record holds them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A single-precision number as decimal text: shortest form that reads back
// the same, never in exponent notation ("717.5", "1800", "-60").
std::string SingleText(float value);

// A whole number of milliseconds from text as a hand-edited profile may hold it:
// a decimal number (a fraction rounds half to even) clamped to 32 bits; 0 for
// text that is not a number.
std::int32_t ToWholeMs(std::string_view text);

// `value` in decimal, padded with zeros to `width` characters as printf's "%0*d"
// does (a minus sign counts in the width, and nothing is ever cut).
std::string ZeroPadded(std::int64_t value, int width);

// A decimal number, blanks around it allowed; nothing for any other text.
std::optional<double> ToNumber(std::string_view text);
// A number rounded half to even to 32 bits; nothing when it is no number or
// does not fit. Older Windows programs' hexadecimal "&HFF" (also "&HFF&") is
// read as the 32-bit pattern it spells, so "&H8000000F" is a system colour.
std::optional<std::int32_t> ToLong(std::string_view text);
// "True"/"False" in any case, or a number (non-zero is true); nothing otherwise.
std::optional<bool> ToBoolean(std::string_view text);

// A number rounded to the nearest whole one within [low, high]; `fallback`
// for text that is no number.
std::int64_t WholeNumberIn(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t fallback);

// Wall-clock instants a profile may name, in milliseconds since 1970: years
// 1970 to about 2500.
inline constexpr std::int64_t kLatestKeptInstantMs = std::int64_t{16'725'225'600'000};

// An on/off setting (Topmost, HideButtons, Frameless, SeeThrough) as the window
// takes it: on exactly when its number is 1 ("1", "1.0", "+1", " 1 ").
bool FlagOn(std::string_view text);

}  // namespace quillet
