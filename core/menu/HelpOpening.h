// How the help text is opened: the ways to try, in turn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// One way: `file` opened as the system opens it (a document by the program the
// system has for it, a program by running it), given `parameters`.
struct HelpLaunch {
    std::string file;
    std::string parameters;
    friend bool operator==(const HelpLaunch&, const HelpLaunch&) = default;
};

// The help text by the system's own program for text files; then, where the system
// has none (as under Wine), Notepad from `systemFolder` with the text's path as its
// one argument. Notepad only while the text is there: it would offer to make one.
std::vector<HelpLaunch> HelpLaunches(std::string_view helpPath, std::string_view systemFolder, bool helpFileExists);

// `text` in double quotes as one argument of a command line, read back whole by the
// C runtime's rules: a quote inside is escaped, and the backslashes before a quote
// (or before the closing one) are doubled.
std::string QuotedArgument(std::string_view text);

}  // namespace quillet
