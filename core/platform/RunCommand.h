// The command a program leaves for Windows to start it with at sign-in.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The full path in double quotes, so that a folder with blanks stays one name.
std::string RunCommandFor(std::string_view programPath);

// The program a command starts: the quoted name, or, unquoted, everything up to
// the first blank. Blanks around it are not part of it; empty for no program.
std::string_view ProgramOfRunCommand(std::string_view command);

}  // namespace quillet
