#include "core/settings/SettingText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace quillet {

namespace {

// Exact decimal arithmetic for the few number texts of the profile. The standard
// library's floating-point to_chars/from_chars give the same results but made up a
// third of each program; digit strings and a little big-integer arithmetic are
// small, and fast enough for a profile's handful of values.

// A non-negative decimal: the digits of an integer (no leading zeros, "" for zero)
// times ten to the power of minus frac.
struct Decimal {
    std::string digits;
    int frac = 0;
};

void MultiplySmall(std::string& digits, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const std::uint64_t d = static_cast<std::uint64_t>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    for (; carry != 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// mantissa * 2^exponent, exactly: a binary fraction always has a finite decimal form.
Decimal ExactDecimal(std::uint32_t mantissa, int exponent) {
    Decimal d;
    for (; mantissa != 0; mantissa /= 10) d.digits.insert(d.digits.begin(), static_cast<char>('0' + mantissa % 10));
    if (d.digits.empty()) return d;
    for (; exponent > 0; exponent -= std::min(exponent, 30))
        MultiplySmall(d.digits, std::uint32_t{1} << std::min(exponent, 30));
    while (exponent < 0) {  // 2^-k = 5^k * 10^-k
        const int k = std::min(-exponent, 13);
        std::uint32_t power = 1;
        for (int i = 0; i < k; ++i) power *= 5;
        MultiplySmall(d.digits, power);
        d.frac += k;
        exponent += k;
    }
    return d;
}

int Compare(const Decimal& a, const Decimal& b) {
    const int frac = std::max(a.frac, b.frac);
    // Zero has no digits, so no trailing zeros to add either.
    const std::string x = a.digits.empty() ? "" : a.digits + std::string(static_cast<std::size_t>(frac - a.frac), '0');
    const std::string y = b.digits.empty() ? "" : b.digits + std::string(static_cast<std::size_t>(frac - b.frac), '0');
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void AddLastPlace(Decimal& d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0)
        d.digits.insert(d.digits.begin(), '1');
    else
        ++d.digits[i - 1];
}

// The nearest decimal with `places` fraction digits, a tie going to the even last digit.
Decimal Rounded(const Decimal& d, int places) {
    if (d.frac <= places) return d;
    const std::size_t dropped = static_cast<std::size_t>(d.frac - places);
    Decimal r;
    r.frac = places;
    if (dropped > d.digits.size()) return r;  // below a tenth of the last place: rounds to zero
    const std::size_t kept = d.digits.size() - dropped;
    r.digits = d.digits.substr(0, kept);
    const char first = d.digits[kept];
    const bool rest = d.digits.find_first_not_of('0', kept + 1) != std::string::npos;
    const bool odd = !r.digits.empty() && (r.digits.back() - '0') % 2 == 1;
    if (first > '5' || (first == '5' && (rest || odd))) AddLastPlace(r);
    return r;
}

// The shortest fixed-point text that reads back as the float: the fewest fraction
// digits whose nearest decimal lies within the float's rounding interval (its ends
// belong to it when the mantissa is even, as reading rounds a tie to even).
std::string ShortestFixed(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const int field = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const std::uint32_t m = field == 0 ? fraction : fraction | 0x800000;
    const int e = field == 0 ? -149 : field - 150;

    const Decimal exact = ExactDecimal(m, e);
    const Decimal high = ExactDecimal(2 * m + 1, e - 1);
    // Just above a power of two the float below is half as far away.
    const Decimal low = fraction == 0 && field > 1 ? ExactDecimal(4 * m - 1, e - 2) : ExactDecimal(2 * m - 1, e - 1);
    const bool ends = m % 2 == 0;

    const auto readsBack = [&](const Decimal& c) {
        const int lo = Compare(low, c);
        const int hi = Compare(c, high);
        return (lo < 0 || (lo == 0 && ends)) && (hi < 0 || (hi == 0 && ends));
    };
    Decimal text = exact;
    for (int places = 0; places < exact.frac; ++places) {
        Decimal c = Rounded(exact, places);
        if (readsBack(c)) {
            text = c;
            break;
        }
        // Where the interval is narrower below, the next decimal up may still fit.
        if (Compare(c, exact) < 0) {
            AddLastPlace(c);
            if (readsBack(c)) {
                text = c;
                break;
            }
        }
    }
    std::string out = text.digits;
    if (out.size() <= static_cast<std::size_t>(text.frac))
        out.insert(0, static_cast<std::size_t>(text.frac) + 1 - out.size(), '0');
    if (text.frac > 0) out.insert(out.size() - static_cast<std::size_t>(text.frac), 1, '.');
    if (negative) out.insert(out.begin(), '-');
    return out;
}

// A non-negative integer in 32-bit limbs, lowest first, no leading zero limbs.
using Big = std::vector<std::uint32_t>;

void Trim(Big& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

void MultiplyAdd(Big& a, std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : a) {
        const std::uint64_t t = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
}

void MultiplyPow10(Big& a, int power) {
    for (; power >= 9; power -= 9) MultiplyAdd(a, 1000000000u, 0);
    std::uint32_t rest = 1;
    for (; power > 0; --power) rest *= 10;
    MultiplyAdd(a, rest, 0);
}

Big Shifted(const Big& a, int bitsLeft) {
    if (a.empty()) return a;
    const std::size_t limbs = static_cast<std::size_t>(bitsLeft / 32);
    const int bits = bitsLeft % 32;
    Big r(limbs, 0);
    std::uint32_t carry = 0;
    for (std::uint32_t limb : a) {
        r.push_back(bits == 0 ? limb : (limb << bits) | carry);
        carry = bits == 0 ? 0 : limb >> (32 - bits);
    }
    if (carry != 0) r.push_back(carry);
    return r;
}

int Compare(const Big& a, const Big& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void Subtract(Big& a, const Big& b) {  // a >= b
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t t = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
        borrow = t < 0 ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    Trim(a);
}

int BitLength(const Big& a) {
    if (a.empty()) return 0;
    int n = static_cast<int>(a.size() - 1) * 32;
    for (std::uint32_t top = a.back(); top != 0; top >>= 1) ++n;
    return n;
}

enum class Read { Number, OutOfRange, NotANumber };

struct ReadResult {
    Read read = Read::NotANumber;
    double value = 0;
};

// The double nearest to digits * 10^power (ties to even), as std::from_chars gives it:
// out of range when it overflows or a non-zero value rounds to zero.
ReadResult NearestDouble(const std::string& digits, long long power, bool negative) {
    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty()) return {Read::Number, zero};
    const long long size = static_cast<long long>(digits.size());
    const double huge = negative ? -HUGE_VAL : HUGE_VAL;          // out of range above; 0 below
    if (size - 1 + power > 308) return {Read::OutOfRange, huge};  // at least 1e309
    if (size + power < -324) return {Read::OutOfRange, 0};        // below 1e-324, half the least double
    Big num;
    for (std::size_t i = 0; i < digits.size(); i += 9) {  // nine digits at a time
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < std::min(i + 9, digits.size()); ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        MultiplyAdd(num, scale, chunk);
    }
    Big den{1};
    if (power > 0)
        MultiplyPow10(num, static_cast<int>(power));
    else
        MultiplyPow10(den, static_cast<int>(-power));

    // value = num / den; lg = floor(log2(value)).
    int lg = BitLength(num) - BitLength(den);
    if (lg >= 0 ? Compare(num, Shifted(den, lg)) < 0 : Compare(Shifted(num, -lg), den) < 0) --lg;
    const int b = std::max(lg - 52, -1074);  // value = q * 2^b with q below 2^53
    Big rem = b >= 0 ? num : Shifted(num, -b);
    const Big div = b >= 0 ? Shifted(den, b) : den;
    std::uint64_t q = 0;
    for (int i = 53; i >= 0; --i) {
        const Big part = Shifted(div, i);
        if (Compare(rem, part) >= 0) {
            Subtract(rem, part);
            q |= std::uint64_t{1} << i;
        }
    }
    const int half = Compare(Shifted(rem, 1), div);
    if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
    int exponent = b;
    if (q == std::uint64_t{1} << 53) {
        q >>= 1;
        ++exponent;
    }
    if (q == 0) return {Read::OutOfRange, 0};
    if (exponent + 52 > 1023) return {Read::OutOfRange, huge};
    std::uint64_t bits = q >= (std::uint64_t{1} << 52)
                             ? (std::uint64_t(exponent + 1075) << 52) | (q & ((std::uint64_t{1} << 52) - 1))
                             : q;
    if (negative) bits |= std::uint64_t{1} << 63;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return {Read::Number, value};
}

// A whole text as std::from_chars reads a decimal number: an optional '-', digits with
// an optional point, an optional exponent. Infinity and NaN count as no number.
ReadResult ReadDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // Beyond this many significant digits only whether any of the rest is non-zero
    // matters: no midpoint between two doubles has as many.
    constexpr std::size_t kKeep = 800;
    std::string digits;
    long long power = 0;
    bool sticky = false;
    bool any = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        any = true;
        if (digits.empty() && c == '0') {
            if (point) --power;
        } else if (digits.size() < kKeep) {
            digits += c;
            if (point) --power;
        } else {
            sticky = sticky || c != '0';
            if (!point) ++power;
        }
    }
    if (!any) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
        if (i == text.size()) return {};
        long long exponent = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
        }
        power += minus ? -exponent : exponent;
    }
    if (i != text.size()) return {};
    if (sticky) {
        digits += '1';
        --power;
    }
    return NearestDouble(digits, power, negative);
}

}  // namespace

std::string SingleText(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0f) return "0";  // also for -0
    return ShortestFixed(value);
}

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const ReadResult r = ReadDecimal(text);
    if (r.read != Read::Number) return std::nullopt;
    return r.value;
}

namespace {

std::optional<std::int32_t> HexLong(std::string_view text) {
    if (!text.empty() && text.back() == '&') text.remove_suffix(1);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ToLong(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) return HexLong(t.substr(2));
    const std::optional<double> number = ToNumber(text);
    if (!number) return std::nullopt;
    const double value = std::nearbyint(*number);  // the default rounding mode rounds half to even
    if (value > 2147483647.0 || value < -2147483648.0) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ToBoolean(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (EqualsIgnoringCase(t, "True")) return true;
    if (EqualsIgnoringCase(t, "False")) return false;
    if (const std::optional<double> number = ToNumber(t)) return *number != 0.0;
    return std::nullopt;
}

std::string ZeroPadded(std::int64_t value, int width) {
    // Unsigned, so that the most negative value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string out;
    if (value < 0) out += '-';
    const int sign = value < 0 ? 1 : 0;
    if (width - sign > n) out.append(static_cast<std::size_t>(width - sign - n), '0');
    while (n > 0) out += digits[--n];
    return out;
}

std::int64_t WholeNumberIn(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t fallback) {
    const std::optional<double> n = ToNumber(text);
    if (!n || !std::isfinite(*n)) return fallback;
    const double clamped = std::clamp(*n, static_cast<double>(low), static_cast<double>(high));
    return static_cast<std::int64_t>(std::llround(clamped));
}

bool FlagOn(std::string_view text) {
    const std::optional<double> number = ToNumber(text);
    return number && *number == 1.0;
}

std::int32_t ToWholeMs(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const ReadResult r = ReadDecimal(text);
    if (r.read == Read::NotANumber) return 0;
    // Too small for a double is no time at all; too large, the limit on the side of the sign.
    if (r.read == Read::OutOfRange) {
        if (r.value == 0) return 0;
        return r.value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    const double value = std::nearbyint(r.value);  // the default rounding mode rounds half to even
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace quillet
