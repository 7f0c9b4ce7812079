// The laps are as safe as the settings on the real program: a store held open at
// start, one copied through an editor, a posted message meant to crash the clock,
// and a refused second copy.
#include <gtest/gtest.h>

#include <string>

#include "QuilletProcess.h"

#include <commctrl.h>
#include "win32/window/LapListWindowIds.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

constexpr char kCarried[] = "[Window]\r\nDoubleRun=0\r\n[StopWatch]\r\nExitOption=1\r\nExitRecord=900000\r\n";

std::wstring StorePath(const ProgramFolderCopy& folder) { return folder.Path() + L"\\Quillet_laps.txt"; }

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    const UniqueFile f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(f);
    DWORD written = 0;
    WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::string ReadBytes(const std::wstring& path) {
    const UniqueFile f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!f) return "<none>";
    std::string bytes(1 << 20, '\0');
    DWORD read = 0;
    ReadFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
}

// `count` laps a second apart, with `end` after each.
std::string Store(int count, const std::string& end, bool bom = false) {
    std::string text = bom ? "\xEF\xBB\xBF" : "";
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i * 1000) + ",12:00:" + (i < 10 ? "0" : "") + std::to_string(i % 60) + end;
    return text;
}

TEST(KeptLaps, AStoreHeldOpenAtStartKeepsEveryLapAndTheUserIsTold) {
    ProgramFolderCopy folder;
    folder.WriteProfile(kCarried);
    const std::string laps = Store(10, "\r\n");
    WriteBytes(StorePath(folder), laps);
    {
        UniqueFile lock = LockWithoutSharing(StorePath(folder));
        ASSERT_TRUE(lock);
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        lock.reset();  // the backup tool is done while the clock runs
        const std::string told = CloseAndAnswer(app);
        EXPECT_NE(told.find("ラップの記録を読み込めなかった"), std::string::npos) << told;
        EXPECT_NE(told.find("Quillet_laps.txt"), std::string::npos) << told;
    }
    EXPECT_EQ(ReadBytes(StorePath(folder)), laps);
}

// Two runs each: the first reads what the editor left and writes it back in its
// own form, the second reads that.
TEST(KeptLaps, EveryLineEndAndAByteOrderMarkKeepAllLapsAcrossTwoRuns) {
    struct Case {
        const char* name;
        std::string store;
    };
    const Case cases[] = {{"CRLF", Store(50, "\r\n")},
                          {"LF", Store(50, "\n")},
                          {"CR", Store(50, "\r")},
                          {"BOM", Store(50, "\r\n", true)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolderCopy folder;
        folder.WriteProfile(kCarried);
        WriteBytes(StorePath(folder), c.store);
        for (int run = 0; run < 2; ++run) {
            QuilletProcess app(folder);
            ASSERT_TRUE(app.WaitForWindow());
            EXPECT_TRUE(app.Close());  // with nothing to tell
            EXPECT_EQ(ReadBytes(StorePath(folder)), Store(50, "\r\n")) << "run " << run;
        }
    }
}

// What only the system sends, posted by another program with a number for a
// pointer, to the clock and to its lap list: the clock runs on and saves.
TEST(KeptLaps, PostedPointerMessagesNeitherCrashNorLoseAnything) {
    ProgramFolderCopy folder;
    folder.WriteProfile(std::string(kCarried) + "[LapList]\r\nShow=1\r\n");
    WriteBytes(StorePath(folder), Store(3, "\r\n"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    HWND list = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (list = ProcessWindow(app.Id(), LapListWindowIds::kWindowClass, nullptr)); }));
    const HWND view = GetDlgItem(list, LapListWindowIds::lapView);
    for (HWND w : {app.Window(), list}) {
        PostMessageW(w, WM_DPICHANGED, MAKEWPARAM(96, 96), 0x10);
        PostMessageW(w, WM_NOTIFY, 0, 0x10);
        PostMessageW(w, WM_GETMINMAXINFO, 0, 0x10);
        PostMessageW(w, WM_SETTEXT, 0, 0x10);
    }
    PostMessageW(view, LVM_GETITEMW, 0, 0x10);
    PostMessageW(view, LVM_GETITEMTEXTW, 0, 0x10);
    Sleep(500);  // nothing is to happen: time for a crash to end the process, were there one
    ASSERT_TRUE(app.Running());
    EXPECT_TRUE(app.Close());
    // The exit saved: the place it wrote is there, beside what it read.
    const std::string profile = folder.ProfileBytes();
    EXPECT_NE(ProfileValue(profile, "Window", "SCREEN_X"), "<missing>") << profile;
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "ExitRecord"), "900000");
    EXPECT_EQ(ReadBytes(StorePath(folder)), Store(3, "\r\n"));
}

}  // namespace
}  // namespace quillet::e2e
