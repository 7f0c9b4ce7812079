// The sectioned profile format as bytes in the profile's code page:
// "[Section]" lines, "Key=Value" lines, and anything else kept as it stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class IniDocument {
public:
    // Longest value a read returns, in bytes of the file's code page.
    static constexpr std::size_t kMaxValueBytes = 1023;

    IniDocument() = default;
    explicit IniDocument(std::string_view bytes);

    // The value of the first matching key, without the blanks around it or a
    // matching pair of quotes around those, cut to kMaxValueBytes; nothing when
    // the section or key is absent. Names match without regard to ASCII case.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the key's value, or appends the key to its section, or appends
    // the section to the end. Every other line keeps its bytes. A value with
    // blanks at its ends, or in quotes of its own, is written in double quotes
    // so that Get gives it back unchanged; a line end ends the value.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    struct Line {
        std::string text;  // without its line end
        std::string eol;   // "\r\n", "\n" or "" for a last line without one
    };
    struct Range {
        std::size_t header;  // index of the "[Section]" line
        std::size_t end;     // one past the section's last line
    };

    std::vector<Range> SectionsNamed(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace quillet
