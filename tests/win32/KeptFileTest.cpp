// The kept-file rule on the real file system: every start state a user's folder
// can be in, and what each exit then does to the file.
#include "core/settings/KeptFile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <ostream>

#include "win32/kit/Handles.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "tests/support/TempFolder.h"

namespace quillet {
namespace {

// Puts a folder into a given start state, opens the kept file, then leaves by keeping or dropping
// it and compares the result code, the bytes and the number of files left. The table supplies the
// start states, and both exits run on each from a new folder. What OpenKeptFile reports as the
// start is handed on to KeepFile or DropFile, which is how an earlier failed read can still
// protect the file at exit.
constexpr char kOld[] = "old 1\r\n";
constexpr char kNew[] = "new 2\r\n";

class Folder : public test::TempFolder {
public:
    Folder() : test::TempFolder(L"quillet-kept-") {}
    std::wstring Wide(const wchar_t* name) const { return Path() + L"\\" + name; }
    std::string File(const wchar_t* name = L"Quillet_laps.txt") const { return WideToUtf8(Wide(name)); }
    // Writes up to the first zero byte, without the terminator. A failed assertion returns from
    // Put alone, so the calling test goes on.
    void Put(const wchar_t* name, const char* bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const {
        const UniqueFile f(CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(f);
        DWORD written = 0;
        WriteFile(f.get(), bytes, static_cast<DWORD>(strlen(bytes)), &written, nullptr);
        if (attributes != FILE_ATTRIBUTE_NORMAL) SetFileAttributesW(Wide(name).c_str(), attributes);
    }
    DWORD Attributes() const { return GetFileAttributesW(Wide(L"Quillet_laps.txt").c_str()); }
};

enum class Exit { Keep, Drop };

// The rows fill this by position, so a field added or moved here shifts the values in all of them.
struct StartCase {
    const char* name;
    std::function<void(const Folder&)> prepare;
    bool heldOpenAtStart = false;  // another program holds the file while it is read
    KeptStart start;
    // Empty when the file could not be read; the bytes are then not compared. A missing file is
    // different: it reads as an empty string.
    std::optional<std::string> readBytes;  // what start-up sees
    KeepResult kept, dropped;
    std::optional<std::string> afterKeep, afterDrop;  // the file at the end; none: gone
    // Zero asks for nothing, as the masked comparison then holds for any file.
    DWORD attributesKept = 0;                         // that the file still has afterwards
};

// Found by the test library through the argument's namespace, so a failure shows the row's name
// instead of the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase kCases[] = {
    {"missing", [](const Folder&) {}, false, KeptStart::Missing, std::string(), KeepResult::Saved,
     KeepResult::Unchanged, kNew, std::nullopt},
    {"read", [](const Folder& f) { f.Put(L"Quillet_laps.txt", kOld); }, false, KeptStart::Read, kOld, KeepResult::Saved,
     KeepResult::Saved, kNew, std::nullopt},
    {"unreadable at start", [](const Folder& f) { f.Put(L"Quillet_laps.txt", kOld); }, true, KeptStart::Unreadable,
     std::nullopt, KeepResult::NotRead, KeepResult::NotRead, kOld, kOld},
    {"read-only", [](const Folder& f) { f.Put(L"Quillet_laps.txt", kOld, FILE_ATTRIBUTE_READONLY); }, false,
     KeptStart::Read, kOld, KeepResult::ReadOnly, KeepResult::ReadOnly, kOld, kOld, FILE_ATTRIBUTE_READONLY},
    {"hidden and system",
     [](const Folder& f) { f.Put(L"Quillet_laps.txt", kOld, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM); }, false,
     KeptStart::Read, kOld, KeepResult::Saved, KeepResult::Saved, kNew, std::nullopt,
     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    {"leftover temporary files beside it",
     [](const Folder& f) {
         f.Put(L"Quillet_laps.txt", kOld);
         f.Put(L"Quillet_laps.txt.part", "half of a");
         // The finished temporary file counts only when the real one is missing. Here the real one
         // wins, and start-up removes both leftovers.
         f.Put(L"Quillet_laps.txt.tmp", "a whole but older save\r\n", FILE_ATTRIBUTE_HIDDEN);
     },
     false, KeptStart::Read, kOld, KeepResult::Saved, KeepResult::Saved, kNew, std::nullopt},
    {"a finished temporary file only", [](const Folder& f) { f.Put(L"Quillet_laps.txt.tmp", "recovered\r\n"); }, false,
     KeptStart::Read, std::string("recovered\r\n"), KeepResult::Saved, KeepResult::Saved, kNew, std::nullopt},
    {"a half-written temporary file only", [](const Folder& f) { f.Put(L"Quillet_laps.txt.part", "half"); }, false,
     KeptStart::Missing, std::string(), KeepResult::Saved, KeepResult::Unchanged, kNew, std::nullopt},
};

class KeptFileRule : public ::testing::TestWithParam<StartCase> {};

TEST_P(KeptFileRule, StartDecidesWhatTheExitMayDo) {
    const StartCase& c = GetParam();
    for (Exit exit : {Exit::Keep, Exit::Drop}) {
        SCOPED_TRACE(exit == Exit::Keep ? "keep" : "drop");
        // Made anew for each exit, since the first would otherwise change what the second starts
        // from.
        Folder folder;
        c.prepare(folder);
        Win32ProfileStorage storage;
        OpenedFile opened;
        {
            // Stays empty unless the row asks for it, and closes with this block. The file is
            // therefore free again at exit, and NotRead can come only from the remembered start.
            UniqueFile lock;
            if (c.heldOpenAtStart) {
                // A share mode of 0 makes every other attempt to open the file for reading fail
                // while this handle lives.
                lock.reset(CreateFileW(folder.Wide(L"Quillet_laps.txt").c_str(), GENERIC_READ, 0, nullptr,
                                       OPEN_EXISTING, 0, nullptr));
                ASSERT_TRUE(lock);
            }
            opened = OpenKeptFile(storage, folder.File());
        }
        EXPECT_EQ(opened.start, c.start);
        if (c.readBytes) {
            EXPECT_EQ(opened.bytes, *c.readBytes);
        }
        // Start leaves no temporary file of ours behind.
        EXPECT_EQ(folder.Count(),
                  GetFileAttributesW(folder.Wide(L"Quillet_laps.txt").c_str()) == INVALID_FILE_ATTRIBUTES ? 0 : 1);

        const KeepResult r = exit == Exit::Keep ? KeepFile(storage, folder.File(), opened.start, kNew)
                                                : DropFile(storage, folder.File(), opened.start);
        EXPECT_EQ(r, exit == Exit::Keep ? c.kept : c.dropped);
        const std::optional<std::string>& expected = exit == Exit::Keep ? c.afterKeep : c.afterDrop;
        if (expected) {
            EXPECT_EQ(storage.ReadAll(folder.File()), *expected);
            // A missing file gives all bits set and would pass this mask, so it is the comparison
            // of bytes above that proves the file is there.
            EXPECT_EQ(folder.Attributes() & c.attributesKept, c.attributesKept);
            EXPECT_EQ(folder.Count(), 1);
        } else {
            EXPECT_EQ(folder.Attributes(), INVALID_FILE_ATTRIBUTES);
            EXPECT_EQ(folder.Count(), 0);
        }
        // Windows refuses to delete a read-only file. Where the file is already gone the call
        // merely fails, which does no harm.
        SetFileAttributesW(folder.Wide(L"Quillet_laps.txt").c_str(), FILE_ATTRIBUTE_NORMAL);  // so it can go
    }
}

// Eight rows with two exits each give sixteen runs.
INSTANTIATE_TEST_SUITE_P(States, KeptFileRule, ::testing::ValuesIn(kCases));

// Locked at exit, and more than could be read back: the old file stays, and
// what is written once reads back whole.
TEST(KeptFile, WhatCannotBeWrittenWholeLeavesTheOldFile) {
    Folder folder;
    folder.Put(L"Quillet_laps.txt", kOld);
    Win32ProfileStorage storage;
    const OpenedFile opened = OpenKeptFile(storage, folder.File());
    ASSERT_EQ(opened.start, KeptStart::Read);
    {
        const UniqueFile lock(
            CreateFileW(folder.Wide(L"Quillet_laps.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(lock);
        // The lock shares nothing, so the file cannot be replaced. It ends with the block, before
        // the saves that follow.
        EXPECT_EQ(KeepFile(storage, folder.File(), opened.start, kNew), KeepResult::Failed);
    }
    // One byte over the limit is refused. The read below then covers both failures at once, as
    // neither may have touched the old bytes.
    EXPECT_EQ(KeepFile(storage, folder.File(), opened.start, std::string(kMaxKeptFileBytes + 1, 'x')),
              KeepResult::TooLarge);
    EXPECT_EQ(storage.ReadAll(folder.File()), kOld);
    const std::string largest(kMaxKeptFileBytes, 'y');
    ASSERT_EQ(KeepFile(storage, folder.File(), opened.start, largest), KeepResult::Saved);
    // Reading must accept exactly what saving accepts; with a lower limit here, a file could be
    // saved and then not be loaded at the next start.
    EXPECT_EQ(OpenKeptFile(storage, folder.File()).bytes.size(), kMaxKeptFileBytes);
    EXPECT_EQ(folder.Count(), 1);
}

}  // namespace
}  // namespace quillet
