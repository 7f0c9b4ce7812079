/*
 * Converts between code page 932 and UTF-8 with one shared iconv loop; a conversion iconv cannot
 * open returns the text unchanged.
 */
#include "tests/core/IconvCodec.h"

#include <iconv.h>

#include <vector>

namespace quillet {
namespace {

// Characters that do not convert become '?', as the Windows conversion does.
std::string Convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    // Four bytes of output for each byte of input is more than either direction needs, so an error
    // below means bad input and not a full buffer.
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buf.data();
        std::size_t dstLeft = buf.size();
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), dst);
        if (r == static_cast<std::size_t>(-1)) {
            // One byte is skipped for each '?', so the loop moves on and ends whatever the input.
            out += '?';
            ++src;
            --srcLeft;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string IconvCodec::ToUtf8(std::string_view profileBytes) const { return Convert("UTF-8", "CP932", profileBytes); }
std::string IconvCodec::FromUtf8(std::string_view utf8) const { return Convert("CP932", "UTF-8", utf8); }

}  // namespace quillet
