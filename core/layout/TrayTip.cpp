#include "core/layout/TrayTip.h"

namespace quillet {
namespace {

// One character of UTF-8 at the start of `text`: its bytes and its UTF-16 units. A
// byte that starts no character counts as one of each, as the conversion makes it
// one replacement character.
struct Character {
    std::size_t bytes, units;
};
Character FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t bytes = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        bytes = 4;
    } else if (lead >= 0xE0) {
        bytes = 3;
    } else if (lead >= 0xC0) {
        bytes = 2;
    }
    if (bytes > text.size()) return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return {1, 1};
    }
    return {bytes, bytes == 4 ? 2u : 1u};
}

std::size_t Units(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const Character c = FirstCharacter(text);
        units += c.units;
        text.remove_prefix(c.bytes);
    }
    return units;
}

}  // namespace

void TrayTipText(std::string_view caption, std::string_view line, std::string& out) {
    out.clear();
    const std::size_t lineUnits = line.empty() ? 0 : Units(line) + 1;  // and its line break
    std::size_t room = lineUnits < kTrayTipUnits ? kTrayTipUnits - lineUnits : 0;
    std::string_view rest = caption;
    while (!rest.empty()) {
        const Character c = FirstCharacter(rest);
        if (c.units > room) break;
        room -= c.units;
        rest.remove_prefix(c.bytes);
    }
    out.append(caption.substr(0, caption.size() - rest.size()));
    if (line.empty()) return;
    out += '\n';
    out.append(line);
}

}  // namespace quillet
