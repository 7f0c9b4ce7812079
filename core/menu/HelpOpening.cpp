/*
 * Lists the ways to open the help text in the order to try them, and quotes its path for a command
 * line.
 */
#include "core/menu/HelpOpening.h"

namespace quillet {

std::vector<HelpLaunch> HelpLaunches(std::string_view helpPath, std::string_view systemFolder, bool helpFileExists) {
    std::vector<HelpLaunch> launches{{std::string(helpPath), {}}};
    if (helpFileExists && !systemFolder.empty()) {
        std::string notepad(systemFolder);
        if (notepad.back() != '\\') notepad += '\\';
        notepad += "notepad.exe";
        launches.push_back({std::move(notepad), QuotedArgument(helpPath)});
    }
    return launches;
}

std::string QuotedArgument(std::string_view text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        // Held back until the next character decides whether they need doubling.
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // A text ending in one backslash gets two, so the closing quote is not escaped.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

}  // namespace quillet
