// The help command's ways of opening the text, through a stand-in for the shell.
#include "win32/menu/HelpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

// The shell as a test wants it: the n-th launch starts when `starts[n]` says so.
struct Shell {
    std::vector<bool> starts;
    std::vector<HelpLaunch> launches;
    ShellOpen Open() {
        return [this](HWND, const HelpLaunch& launch) {
            launches.push_back(launch);
            return launches.size() <= starts.size() && starts[launches.size() - 1];
        };
    }
};

std::string SystemNotepad() {
    wchar_t folder[MAX_PATH] = L"";
    GetSystemDirectoryW(folder, MAX_PATH);
    return WideToUtf8(folder) + "\\notepad.exe";
}

TEST(OpenHelpText, TheTextsOwnProgramThenNotepadAndFalseOnlyWhenBothFail) {
    const test::TempFolder folder(L"quillet-help-");
    const std::string programFolder = WideToUtf8(folder.Path());
    const std::string readme = programFolder + "\\Readme.txt";
    ASSERT_TRUE(UniqueFile(CreateFileW((folder.Path() + L"\\Readme.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr)));
    const HelpLaunch own{readme, ""};
    const HelpLaunch notepad{SystemNotepad(), "\"" + readme + "\""};
    struct Case {
        const char* what;
        std::vector<bool> starts;
        bool opened;
        std::vector<HelpLaunch> tried;
    };
    const Case cases[] = {
        {"its own program", {true}, true, {own}},
        {"no program for .txt", {false, true}, true, {own, notepad}},
        {"neither", {false, false}, false, {own, notepad}},
    };
    for (const Case& c : cases) {
        Shell shell{c.starts, {}};
        EXPECT_EQ(OpenHelpText(nullptr, programFolder, shell.Open()), c.opened) << c.what;
        EXPECT_EQ(shell.launches, c.tried) << c.what;
    }
}

// Notepad would offer to make a missing text: the box says where it belongs instead.
TEST(OpenHelpText, AMissingTextIsNotGivenToNotepad) {
    const test::TempFolder folder(L"quillet-help-");
    Shell shell{{false, true}, {}};
    EXPECT_FALSE(OpenHelpText(nullptr, WideToUtf8(folder.Path()), shell.Open()));
    ASSERT_EQ(shell.launches.size(), 1u);
    EXPECT_EQ(shell.launches[0].file, WideToUtf8(folder.Path()) + "\\Readme.txt");
}

}  // namespace
}  // namespace quillet
