/*
 * Runs the Win32 code for text conversion, profile files, the tick count and the program's folder
 * against the real system, with no fakes. The storage tests each work in a fresh temporary folder:
 * they write through the storage, then look at the result both through it and through the plain
 * file attributes. Counting the folder's entries shows whether a replace left a temporary file
 * behind. Failures are brought about for real, by an exclusive handle, a folder in the way or a
 * read-only attribute.
 */
#include "win32/kit/Win32Platform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"
#include "tests/support/TempFolder.h"

namespace quillet {
namespace {

// A fresh folder; File() names a file in it, as UTF-8.
class TempFolder : public test::TempFolder {
public:
    TempFolder() : test::TempFolder(L"quillet-w32-") {}
    std::string File(const char* name) const { return WideToUtf8(Path()) + "\\" + name; }
};

// Plays another program that holds the file: with a share mode of 0, other attempts to open it for
// reading or writing fail until this handle closes. The caller has to keep the result alive for as
// long as the lock is needed, and the file must already exist.
UniqueFile OpenExclusive(const std::string& path) {
    return UniqueFile(
        CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(Cp932Codec, UsesCodePage932WhateverTheSystemCodePage) {
    // Wine here runs with code page 1252; the profile must still be Shift_JIS.
    const Cp932Codec codec;
    // Six characters, two bytes each. The bytes are spelled out so that the expectation does not
    // depend on the encoding of this source or on the system's code page.
    EXPECT_EQ(codec.FromUtf8("プログラム名"), "\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x96\xBC");
    EXPECT_EQ(codec.ToUtf8("\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x96\xBC"), "プログラム名");
    EXPECT_EQ(codec.ToUtf8("\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"), "ＭＳ Ｐゴシック");
    EXPECT_EQ(codec.FromUtf8("abc=1"), "abc=1");
    EXPECT_EQ(codec.FromUtf8("café"), "caf?");  // not in the code page, and no look-alike
}

TEST(Win32ProfileStorage, TellsMissingFromUnreadable) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    EXPECT_EQ(storage.Facts(path).kind, FileKind::None);
    // A missing file reads as empty text, a locked one further down as no value at all. Code that
    // mixed the two up could take a profile it failed to read for an empty one.
    EXPECT_EQ(storage.ReadAll(path), std::string());

    ASSERT_TRUE(storage.ReplaceAll(path, "[S]\r\nK=1\r\n"));
    EXPECT_EQ(storage.Facts(path).kind, FileKind::File);
    EXPECT_EQ(storage.ReadAll(path), "[S]\r\nK=1\r\n");

    // Declared after `dir`, so the handle closes before the folder is cleaned up; an open file
    // without delete sharing could not be removed.
    const UniqueFile lock = OpenExclusive(path);
    ASSERT_TRUE(lock);
    EXPECT_EQ(storage.ReadAll(path), std::nullopt);
}

TEST(Win32ProfileStorage, ReplacesInOneStepAndLeavesNoTemporaryFile) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "old"));
    // Far longer than the old text, so a write cut short or a mix of old and new would show in the
    // comparison.
    ASSERT_TRUE(storage.ReplaceAll(path, std::string(100000, 'n')));
    EXPECT_EQ(storage.ReadAll(path), std::string(100000, 'n'));
    EXPECT_EQ(dir.Count(), 1);
}

TEST(Win32ProfileStorage, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "old"));
    {
        // The lock lives only in this block: the read after it would otherwise fail on the lock
        // and say nothing about the content.
        const UniqueFile lock = OpenExclusive(path);
        ASSERT_TRUE(lock);
        EXPECT_FALSE(storage.ReplaceAll(path, "new"));
    }
    EXPECT_EQ(storage.ReadAll(path), "old");
    EXPECT_EQ(dir.Count(), 1);
}

// The new bytes go elsewhere first: when that place cannot be made, the old
// file is not touched at all (a writer that wrote into it directly would be).
TEST(Win32ProfileStorage, AReplaceThatCannotWriteItsNewBytesLeavesTheOldOnes) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "[S]\r\nK=old\r\n"));
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(path + ".tmp").c_str(), nullptr));  // in the way
    EXPECT_FALSE(storage.ReplaceAll(path, "[S]\r\nK=new\r\n"));
    EXPECT_EQ(storage.ReadAll(path), "[S]\r\nK=old\r\n");
}

// Gives INVALID_FILE_ATTRIBUTES for a name that does not exist, which is how the tests below ask
// whether a file is gone. That value has every bit set, so a check of single bits only means
// something beside one that shows the file is there.
DWORD Attributes(const std::string& path) { return GetFileAttributesW(Utf8ToWide(path).c_str()); }

TEST(Win32ProfileStorage, AHiddenSystemFileIsAFileAndKeepsItsAttributesWhenReplaced) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "old"));
    constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(path).c_str(), kHiddenSystem));
    ASSERT_EQ(Attributes(path) & kHiddenSystem, kHiddenSystem);
    EXPECT_EQ(storage.Facts(path).kind, FileKind::File);
    EXPECT_FALSE(storage.Facts(path).readOnly);

    // The new bytes arrive in another file, which does not have these attributes of its own
    // accord, so they have to be carried over to survive the replace.
    ASSERT_TRUE(storage.ReplaceAll(path, "new"));
    EXPECT_EQ(storage.ReadAll(path), "new");
    EXPECT_EQ(Attributes(path) & kHiddenSystem, kHiddenSystem);
    EXPECT_EQ(dir.Count(), 1);
}

TEST(Win32ProfileStorage, AReadOnlyFileIsNeverReplacedAndAFolderIsNoFile) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "old"));
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(storage.Facts(path).readOnly);
    EXPECT_FALSE(storage.ReplaceAll(path, "new"));
    EXPECT_EQ(storage.ReadAll(path), "old");
    // The refusal must also leave the attribute alone: clearing it to get the write through and
    // then failing would show here.
    EXPECT_NE(Attributes(path) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(dir.Count(), 1);
    SetFileAttributesW(Utf8ToWide(path).c_str(), FILE_ATTRIBUTE_NORMAL);  // so the folder can go

    const std::string folder = dir.File("folder.ini");
    CreateDirectoryW(Utf8ToWide(folder).c_str(), nullptr);
    EXPECT_EQ(storage.Facts(folder).kind, FileKind::Folder);
    EXPECT_FALSE(storage.ReplaceAll(folder, "x"));
}

// Where a replace is a delete and a rename, a cut between the two leaves only the
// finished new file: the next start takes it as the profile instead of removing it.
TEST(Win32ProfileStorage, ANewFileLeftAloneWhereTheProfileWasBecomesTheProfile) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    // Plants the finished new file under its temporary name while the profile itself does not
    // exist, the state such a cut leaves.
    ASSERT_TRUE(storage.ReplaceAll(dir.File("Quillet.ini.tmp"), "[S]\r\nK=new\r\n"));
    storage.RemoveLeftovers(path);
    EXPECT_EQ(storage.ReadAll(path), "[S]\r\nK=new\r\n");
    EXPECT_EQ(Attributes(dir.File("Quillet.ini.tmp")), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(Attributes(path) & FILE_ATTRIBUTE_ARCHIVE, 0u);  // a changed file, for backups
}

TEST(Win32ProfileStorage, RemovesWhatAKilledReplaceLeftAndNothingElse) {
    TempFolder dir;
    Win32ProfileStorage storage;
    const std::string path = dir.File("Quillet.ini");
    ASSERT_TRUE(storage.ReplaceAll(path, "kept"));
    // This time the profile exists, so the leftovers are deleted and not taken over. The first
    // three names belong to it: .tmp, .part and a number before .tmp. "mine" is no number and
    // Other.ini is another file, so those two stay.
    for (const char* name :
         {"Quillet.ini.tmp", "Quillet.ini.part", "Quillet.ini.4242.tmp", "Quillet.ini.mine.tmp", "Other.ini.tmp"}) {
        ASSERT_TRUE(storage.ReplaceAll(dir.File(name), "x")) << name;
    }
    // A hidden leftover has to go as well.
    SetFileAttributesW(Utf8ToWide(dir.File("Quillet.ini.tmp")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    storage.RemoveLeftovers(path);
    EXPECT_EQ(Attributes(dir.File("Quillet.ini.tmp")), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Attributes(dir.File("Quillet.ini.part")), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Attributes(dir.File("Quillet.ini.4242.tmp")), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(Attributes(dir.File("Quillet.ini.mine.tmp")), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(Attributes(dir.File("Other.ini.tmp")), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(storage.ReadAll(path), "kept");
}

TEST(PerformanceTicks, CountsMillisecondsWithoutGoingBack) {
    const PerformanceTicks ticks;
    const std::uint64_t a = ticks.NowMs();
    Sleep(30);
    const std::uint64_t b = ticks.NowMs();
    // The lower bound is 5 ms under the sleep, to allow for rounding and timer granularity. The
    // difference is unsigned, so a clock that went back would wrap to a huge number and fail the
    // upper bound, which is otherwise wide enough for a busy machine.
    EXPECT_GE(b - a, 25u);
    EXPECT_LT(b - a, 5000u);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the program's path begins with the folder and a backslash.
    EXPECT_EQ(WideToUtf8(self).rfind(folder + "\\", 0), 0u);
}

}  // namespace
}  // namespace quillet
