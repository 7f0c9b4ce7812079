/*
 * Tests building a command line from a program path and getting the path back out of such a line,
 * including lines written by hand.
 */
#include "core/platform/RunCommand.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The quotes keep a path with spaces in one piece; its backslashes are not doubled, and those in
// the literals are only C++ escapes.
TEST(RunCommand, IsTheQuotedPath) {
    EXPECT_EQ(RunCommandFor("C:\\Program Files\\Quillet\\Quillet.exe"), "\"C:\\Program Files\\Quillet\\Quillet.exe\"");
    EXPECT_EQ(RunCommandFor("C:\\時計\\Quillet_notaskbar.exe"), "\"C:\\時計\\Quillet_notaskbar.exe\"");
}

TEST(RunCommand, TheProgramItStartsComesBackOut) {
    struct Case {
        const char* command;
        const char* program;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\Quillet\\Quillet.exe\"", "C:\\Program Files\\Quillet\\Quillet.exe"},
        {"\"C:\\Tools\\Quillet.exe\" /min", "C:\\Tools\\Quillet.exe"},
        {"  \"C:\\Tools\\Quillet.exe\"", "C:\\Tools\\Quillet.exe"},
        {"C:\\Tools\\Quillet.exe", "C:\\Tools\\Quillet.exe"},
        {"C:\\Tools\\Quillet.exe -x", "C:\\Tools\\Quillet.exe"},
        {"\"C:\\Tools\\Quillet.exe", "C:\\Tools\\Quillet.exe"},  // a quote left open
        {"\"\"", ""},
        {"", ""},
        {"   ", ""},
    };
    // Leading spaces are skipped. A quoted program then runs to the closing quote or the end of
    // the text, an unquoted one to the space before its arguments.
    for (const Case& c : cases) EXPECT_EQ(ProgramOfRunCommand(c.command), c.program) << c.command;
    const std::string path = "C:\\Program Files\\Quillet\\Quillet.exe";
    EXPECT_EQ(ProgramOfRunCommand(RunCommandFor(path)), path);
}

}  // namespace
}  // namespace quillet
