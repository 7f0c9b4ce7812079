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

    // Whole sections, for a list of numbered sections that is renumbered with
    // the lines it carries. A section that appears more than once counts as one,
    // its lines in the order of the file.
    bool HasSection(std::string_view section) const;
    // The section's lines after its "[Section]" line, with their line ends.
    std::string SectionLines(std::string_view section) const;
    // The section holds `lines` (as SectionLines gives them) from now on, in the
    // place of its first appearance; one that is not there is appended.
    void ReplaceSection(std::string_view section, std::string_view lines);
    // The section goes with all its lines.
    void RemoveSection(std::string_view section);
    // The section is called `to` from now on; its lines stay where they are.
    void RenameSection(std::string_view from, std::string_view to);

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
    void EraseSectionsAfterFirst(const std::vector<Range>& sections);
    void MendLineEnds();

    std::vector<Line> lines_;
};

}  // namespace quillet
