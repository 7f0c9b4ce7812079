#include "core/settings/IniDocument.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quillet {
namespace {

constexpr std::string_view kNewLine = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Code page 932 lead bytes; the byte after one is part of the same character
// and may look like '[' , ']' or '\\'.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The second byte of a double-byte character may look like a letter ("\x83\x41"
// and "\x83\x61" are two different katakana): only single-byte letters fold.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Position of the first `wanted` that stands as a character of its own.
std::size_t FindChar(std::string_view s, char wanted) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == wanted) return i;
        if (IsLeadByte(static_cast<unsigned char>(s[i]))) ++i;
    }
    return std::string_view::npos;
}

// Cuts to at most `limit` bytes without splitting a double-byte character.
std::string_view CutToCharacters(std::string_view s, std::size_t limit) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t width = IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
        if (i + width > limit) break;
        i += width;
    }
    return s.substr(0, i);
}

std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = FindChar(t, ']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    const std::string_view t = Trim(line);
    return !t.empty() && (t.front() == ';' || t.front() == '#');
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    if (IsComment(line) || SectionName(line)) return std::nullopt;
    const std::size_t eq = line.find('=');  // '=' is never the second byte of a character
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Quotes are never the second byte of a double-byte character, so the last
// byte can be tested on its own.
bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// A pair of quotes keeps the blanks inside it; reading drops the pair.
std::string_view Unquoted(std::string_view value) {
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

// Blanks at the ends would be trimmed and a quoted value unquoted on reading:
// such a value is written in double quotes, so it reads back as it was.
std::string Written(std::string_view value) {
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    return needsQuotes ? "\"" + std::string(value) + "\"" : std::string(value);
}

// A line end inside a value would start a new line of the file: the value ends there.
std::string_view SingleLine(std::string_view value) {
    return value.substr(0, std::min(value.find('\r'), value.find('\n')));
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        if (nl == std::string_view::npos) {
            lines_.push_back({std::string(bytes), ""});
            break;
        }
        const bool crlf = nl > 0 && bytes[nl - 1] == '\r';
        lines_.push_back({std::string(bytes.substr(0, crlf ? nl - 1 : nl)), crlf ? "\r\n" : "\n"});
        bytes.remove_prefix(nl + 1);
    }
}

std::vector<IniDocument::Range> IniDocument::SectionsNamed(std::string_view section) const {
    std::vector<Range> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (!name) continue;
        if (!found.empty() && found.back().end == lines_.size()) found.back().end = i;
        if (SameName(*name, section)) found.push_back({i, lines_.size()});
    }
    return found;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto kl = ParseKeyLine(lines_[i].text);
        if (kl && SameName(kl->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    for (const Range& range : SectionsNamed(section)) {
        if (const auto at = FindKey(range, key)) {
            return std::string(CutToCharacters(Unquoted(ParseKeyLine(lines_[*at].text)->value), kMaxValueBytes));
        }
    }
    return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string written = Written(SingleLine(value));
    const std::vector<Range> sections = SectionsNamed(section);
    for (const Range& range : sections) {
        if (const auto at = FindKey(range, key)) {
            std::string& text = lines_[*at].text;
            std::string line(ParseKeyLine(text)->key);
            line += '=';
            line += written;
            text = std::move(line);
            return;
        }
    }
    std::string line = std::string(key) + "=" + written;
    if (!sections.empty()) {
        // After the section's last line that is not blank.
        const Range& range = sections.front();
        std::size_t at = range.end;
        while (at > range.header + 1 && Trim(lines_[at - 1].text).empty()) --at;
        if (lines_[at - 1].eol.empty()) lines_[at - 1].eol = kNewLine;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(line), std::string(kNewLine)});
        return;
    }
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = kNewLine;
    lines_.push_back({"[" + std::string(section) + "]", std::string(kNewLine)});
    lines_.push_back({std::move(line), std::string(kNewLine)});
}

bool IniDocument::HasSection(std::string_view section) const { return !SectionsNamed(section).empty(); }

std::string IniDocument::SectionLines(std::string_view section) const {
    std::string out;
    for (const Range& range : SectionsNamed(section)) {
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            out += lines_[i].text;
            out += lines_[i].eol;
        }
    }
    return out;
}

// Back to front, so that the ranges before stay where they are.
void IniDocument::EraseSectionsAfterFirst(const std::vector<Range>& sections) {
    for (std::size_t k = sections.size(); k-- > 1;) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(sections[k].header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(sections[k].end));
    }
}

// Lines moved next to others must not run into them: only the file's last line
// may go without a line end.
void IniDocument::MendLineEnds() {
    for (std::size_t i = 0; i + 1 < lines_.size(); ++i) {
        if (lines_[i].eol.empty()) lines_[i].eol = kNewLine;
    }
}

void IniDocument::ReplaceSection(std::string_view section, std::string_view lines) {
    std::vector<Line> body = IniDocument(lines).lines_;
    const std::vector<Range> sections = SectionsNamed(section);
    if (sections.empty()) {
        lines_.push_back({"[" + std::string(section) + "]", std::string(kNewLine)});
        lines_.insert(lines_.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
    } else {
        EraseSectionsAfterFirst(sections);
        const Range& first = sections.front();
        const auto from = lines_.begin() + static_cast<std::ptrdiff_t>(first.header + 1);
        const auto to = lines_.begin() + static_cast<std::ptrdiff_t>(first.end);
        lines_.insert(lines_.erase(from, to), std::make_move_iterator(body.begin()),
                      std::make_move_iterator(body.end()));
    }
    MendLineEnds();
}

void IniDocument::RemoveSection(std::string_view section) {
    const std::vector<Range> sections = SectionsNamed(section);
    if (sections.empty()) return;
    EraseSectionsAfterFirst(sections);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(sections.front().header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sections.front().end));
}

void IniDocument::RenameSection(std::string_view from, std::string_view to) {
    for (const Range& range : SectionsNamed(from)) lines_[range.header].text = "[" + std::string(to) + "]";
}

std::string IniDocument::Bytes() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

}  // namespace quillet
