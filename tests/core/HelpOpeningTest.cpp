// The ways the help text is opened, and the quoting of its path for Notepad.
#include "core/menu/HelpOpening.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Each row fixes the whole ordered list of launches, so an extra, missing or swapped attempt fails
// just as a wrong path does. The path goes bare as the program of the first launch and quoted as
// the argument of the second.
TEST(HelpLaunches, TheTextsOwnProgramThenNotepadFromTheSystemFolderWhileTheTextIsThere) {
    const std::string path = R"(C:\Program Files\Quillet\Readme.txt)";
    struct Case {
        const char* what;
        const char* systemFolder;
        bool exists;
        std::vector<HelpLaunch> expected;
    };
    // The first two folders differ only in the last backslash and must both give a single one
    // before notepad.exe. A missing text or an empty folder drops the second launch but keeps the
    // first.
    const Case cases[] = {
        {"there",
         R"(C:\windows\system32)",
         true,
         {{path, ""}, {R"(C:\windows\system32\notepad.exe)", R"("C:\Program Files\Quillet\Readme.txt")"}}},
        {"a folder with its backslash",
         R"(C:\windows\system32\)",
         true,
         {{path, ""}, {R"(C:\windows\system32\notepad.exe)", R"("C:\Program Files\Quillet\Readme.txt")"}}},
        {"missing: Notepad would offer to make it", R"(C:\windows\system32)", false, {{path, ""}}},
        {"no system folder known", "", true, {{path, ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpLaunches(path, c.systemFolder, c.exists), c.expected) << c.what;
}

// What CommandLineToArgvW and the C runtime read back is the text itself.
TEST(QuotedArgument, ReadsBackAsTheWholeText) {
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {
        {R"(C:\Quillet\Readme.txt)", R"("C:\Quillet\Readme.txt")"},
        {R"(C:\My Tools\Readme.txt)", R"("C:\My Tools\Readme.txt")"},
        {R"(\\server\share\Readme.txt)", R"("\\server\share\Readme.txt")"},
        {R"(C:\folder\)", R"("C:\folder\\")"},
        {R"(a"b)", R"("a\"b")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {"", R"("")"},
        {"クイレット\\Readme.txt", "\"クイレット\\Readme.txt\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedArgument(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace quillet
