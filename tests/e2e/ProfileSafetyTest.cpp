// The real program with a profile that is locked, hidden, read-only or left
// half-saved: the user's file is never lost, and a save that did not happen is told.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

namespace quillet::e2e {
namespace {

// Fore=1 gives a sign visible from outside that the file was read, and the Japanese title makes
// its CP932 bytes differ from this UTF-8 text. The tests look for A in [Mine] after a save to see
// that it was carried over.
constexpr const char* kProfile = "[Window]\r\nFore=1\r\nTitle=プログラム名\r\n[Mine]\r\nA=1\r\n";

DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

bool Topmost(HWND w) { return (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The lock is there while the program starts and gone before it closes, so a save at exit could
// get through. The bytes must still be the same, because the program never read what it would
// replace.
TEST(ProfileSafety, AProfileLockedAtStartIsNotOverwrittenAfterTheLockGoes) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    const std::string before = folder.ProfileBytes();
    {
        UniqueFile lock = LockWithoutSharing(folder.ProfilePath());
        ASSERT_TRUE(lock);
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        lock.reset();  // the backup tool is done while the clock runs
        const std::string told = CloseAndAnswer(app);
        EXPECT_NE(told.find("読み込めなかった"), std::string::npos) << told;
        EXPECT_NE(told.find("Quillet.ini"), std::string::npos) << told;
    }
    EXPECT_EQ(folder.ProfileBytes(), before);
}

TEST(ProfileSafety, AHiddenSystemProfileIsReadAndKeepsItsAttributes) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(folder.ProfilePath().c_str(), kHiddenSystem));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    EXPECT_TRUE(WaitFor([&] { return Topmost(app.Window()); }, 2000));  // Fore=1 is in force
    // An empty answer means that no message box came up during the wait.
    EXPECT_EQ(CloseAndAnswer(app), "");
    // The mask leaves out other attribute bits, such as the archive bit, which a save may change.
    EXPECT_EQ(Attributes(folder.ProfilePath()) & kHiddenSystem, kHiddenSystem);
    const std::string profile = folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "Fore"), "1");
    EXPECT_EQ(ProfileValue(profile, "Mine", "A"), "1");
    // kProfile has no ExitRecord, so finding one proves that a save took place. Without this check
    // the two above would also pass on a file nobody had written.
    EXPECT_NE(ProfileValue(profile, "StopWatch", "ExitRecord"), "<missing>");  // written
}

TEST(ProfileSafety, AReadOnlyProfileIsInForceUntouchedAndTheUserIsToldOnce) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    const std::string before = folder.ProfileBytes();
    ASSERT_TRUE(SetFileAttributesW(folder.ProfilePath().c_str(), FILE_ATTRIBUTE_READONLY));
    {
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        EXPECT_TRUE(WaitFor([&] { return Topmost(app.Window()); }, 2000));
        // CloseAndAnswer answers a single box. An exit held up by a second one would fail its
        // wait, which is how "once" is checked.
        const std::string told = CloseAndAnswer(app);
        EXPECT_NE(told.find("読み取り専用"), std::string::npos) << told;
    }
    EXPECT_NE(Attributes(folder.ProfilePath()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(folder.ProfileBytes(), before);
    // DeleteFileW refuses a read-only file, so the attribute is taken off before the test ends.
    SetFileAttributesW(folder.ProfilePath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ProfileSafety, ASaveThatFailsAtExitIsToldAndLeavesTheOldFile) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    const std::string before = folder.ProfileBytes();
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    {
        // Taken only once the window is up, so that the save meets the lock and not the load. It
        // is held until the box has been answered, and gone before the bytes are read again.
        const UniqueFile lock = LockWithoutSharing(folder.ProfilePath());
        ASSERT_TRUE(lock);
        const std::string told = CloseAndAnswer(app);
        EXPECT_NE(told.find("保存されていません"), std::string::npos) << told;
    }
    EXPECT_EQ(folder.ProfileBytes(), before);
}

// Logging off must never wait on a message: the save that cannot happen says nothing.
TEST(ProfileSafety, AtLogoffAnUnsavedProfileIsNotTold) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    ASSERT_TRUE(SetFileAttributesW(folder.ProfilePath().c_str(), FILE_ATTRIBUTE_READONLY));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    // Starts as 0, so a send that times out cannot pass for TRUE.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(app.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
    // Sent, as the system does; posted, it is no end of a session.
    SendMessageTimeoutW(app.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    // Nobody answers a box here, so one that held up the exit would run into this time-out.
    EXPECT_TRUE(app.WaitForExit(5000));
    SetFileAttributesW(folder.ProfilePath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ProfileSafety, WhatAKilledSaveLeftIsGoneAfterTheNextStart) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kProfile);
    const std::wstring leftovers[] = {folder.ProfilePath() + L".tmp", folder.ProfilePath() + L".4242.tmp"};
    for (const std::wstring& path : leftovers) {
        // The handle closes at the end of each round, so nothing holds the files open when the
        // program starts.
        UniqueFile file(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
    }
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    // Looked at while the program still runs: the start removes them, not the exit.
    for (const std::wstring& path : leftovers) EXPECT_EQ(Attributes(path), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(CloseAndAnswer(app), "");
    // The exit has saved again by now, and that save must not leave its own .tmp behind either.
    EXPECT_EQ(Attributes(folder.ProfilePath() + L".tmp"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "Mine", "A"), "1");
}

}  // namespace
}  // namespace quillet::e2e
