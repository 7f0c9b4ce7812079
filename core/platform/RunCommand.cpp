/*
 * Wraps a program path in quotes to make a command, and takes the program back out of such a
 * command or an unquoted one.
 */
#include "core/platform/RunCommand.h"

namespace quillet {

std::string RunCommandFor(std::string_view programPath) {
    std::string command;
    command.reserve(programPath.size() + 2);
    command += '"';
    command += programPath;
    command += '"';
    return command;
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view ProgramOfRunCommand(std::string_view command) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!command.empty() && blank(command.front())) command.remove_prefix(1);
    if (command.empty()) return {};
    if (command.front() == '"') {
        // With the opening quote gone, the search stops at the closing one.
        command.remove_prefix(1);
        // A quote left open runs to the end, as the system reads it.
        return command.substr(0, command.find('"'));
    }
    std::size_t end = 0;
    while (end < command.size() && !blank(command[end])) ++end;
    return command.substr(0, end);
}

}  // namespace quillet
