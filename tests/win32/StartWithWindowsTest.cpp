// The program's value in the user's Run key, on the real registry. Only under
// Wine, in the test prefix: on Windows these tests would touch the user's own
// sign-in programs. Every test leaves the values it used as it found them: none.
#include "win32/kit/StartWithWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win32/kit/RegistryKey.h"
#include "tests/support/RunKeyValue.h"

namespace quillet {
namespace {

using test::RunKeyValue;

TEST(StartWithWindows, WritesTheQuotedPathReadsItBackAndRemovesIt) {
    RunKeyValue value(L"QuilletTestStartUp");
    if (!RunKeyValue::UnderWine()) GTEST_SKIP() << "only in a Wine prefix: this is the user's own Run key";
    const StartWithWindows startUp(value.Name(), L"C:\\Program Files\\Quillet\\Quillet.exe");
    EXPECT_FALSE(startUp.IsOn());
    EXPECT_TRUE(startUp.Set(false));  // nothing to remove is no failure

    ASSERT_TRUE(startUp.Set(true));
    EXPECT_EQ(value.Read(), L"\"C:\\Program Files\\Quillet\\Quillet.exe\"");
    EXPECT_TRUE(startUp.IsOn());

    ASSERT_TRUE(startUp.Set(false));
    EXPECT_EQ(value.Read(), std::nullopt);
    EXPECT_FALSE(startUp.IsOn());
}

TEST(StartWithWindows, IsOnOnlyWhenTheValueStartsThisVeryProgram) {
    RunKeyValue value(L"QuilletTestStartUp");
    if (!RunKeyValue::UnderWine()) GTEST_SKIP() << "only in a Wine prefix: this is the user's own Run key";
    const StartWithWindows startUp(value.Name(), L"C:\\Tools\\Quillet.exe");
    struct Case {
        const wchar_t* stored;
        bool on;
    };
    for (const Case& c :
         {Case{L"\"C:\\Tools\\Quillet.exe\"", true}, Case{L"\"c:\\tools\\QUILLET.EXE\"", true},
          Case{L"C:\\Tools\\Quillet.exe", true}, Case{L"  \"C:\\Tools\\Quillet.exe\" /min", true},
          Case{L"\"D:\\Old\\Quillet.exe\"", false}, Case{L"\"C:\\Tools\\Quillet.exe.bak\"", false}, Case{L"", false}}) {
        ASSERT_TRUE(value.Write(c.stored));
        EXPECT_EQ(startUp.IsOn(), c.on) << std::wstring(c.stored).size();
    }
    // Another program's value under this name stays until the user asks for this one.
    ASSERT_TRUE(value.Write(L"\"D:\\Old\\Quillet.exe\""));
    EXPECT_EQ(value.Read(), L"\"D:\\Old\\Quillet.exe\"");
}

TEST(StartWithWindows, ThisProgramIsTheRunningFile) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const StartWithWindows startUp = StartWithWindows::ThisProgram(L"Quillet");
    EXPECT_EQ(startUp.ValueName(), L"Quillet");
    EXPECT_EQ(startUp.ProgramPath(), self);
}

}  // namespace
}  // namespace quillet
