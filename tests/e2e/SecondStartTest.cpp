// A second start while the clock runs (double start off): the running copy comes
// forward, the second ends by itself, and one main window is left.
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

int MainWindowCount() {
    int count = 0;
    for (HWND w = FindWindowExW(nullptr, nullptr, MainWindowIds::kWindowClass, nullptr); w;
         w = FindWindowExW(nullptr, w, MainWindowIds::kWindowClass, nullptr)) {
        ++count;
    }
    return count;
}

bool InsideWorkArea(HWND w) {
    const RECT rc = WindowRect(w);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &info)) return false;
    const RECT& area = info.rcWork;
    return rc.left >= area.left && rc.top >= area.top && rc.right <= area.right && rc.bottom <= area.bottom;
}

// The window the user was working in, put in front, on a thread that reads its messages
// as a program does. The focus change comes back through the display and is read at
// once; read late, by a test thread that looks at its messages only now and then, it
// would take the front back from the clock after the clock came forward, and Wine would
// then hand the front to the desktop.
class OtherProgram {
public:
    OtherProgram() : thread_([this] { Run(); }) {
        WaitFor([this] { return window_.load() != nullptr; });
    }
    ~OtherProgram() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    HWND Window() const { return window_; }

private:
    void Run() {
        threadId_ = GetCurrentThreadId();
        const HWND w = CreateWindowExW(0, L"Static", L"other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400,
                                       300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(w);
        window_ = w;
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
        DestroyWindow(w);
    }

    std::atomic<HWND> window_{nullptr};
    std::atomic<DWORD> threadId_{0};
    std::thread thread_;
};

struct SecondStart {
    const char* name;
    const wchar_t* first;
    const wchar_t* second;
    const char* profile;
    bool offScreen;  // moved off the screen before it is minimised
};

void PrintTo(const SecondStart& c, std::ostream* os) { *os << c.name; }

class SecondStartTest : public ::testing::TestWithParam<SecondStart> {};

TEST_P(SecondStartTest, BringsTheMinimisedFirstCopyBackAndEnds) {
    const SecondStart& c = GetParam();
    ProgramFolderCopy firstFolder(c.first);
    firstFolder.WriteProfile(c.profile);
    QuilletProcess first(firstFolder);
    ASSERT_TRUE(first.WaitForWindow());
    const HWND w = first.Window();
    if (c.offScreen) {
        SetWindowPos(w, nullptr, -6000, 5000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(WaitFor([w] { return WindowRect(w).left == -6000; }));
    }
    ShowWindow(w, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([w] { return IsIconic(w) != FALSE; }));
    const OtherProgram other;
    ASSERT_TRUE(WaitFor([&other] { return GetForegroundWindow() == other.Window(); }));
    ASSERT_TRUE(Answers(other.Window()) && Answers(other.Window()));

    // Started from its own folder: the other program shares only the single-instance name.
    ProgramFolderCopy secondFolder(c.second);
    secondFolder.WriteProfile("[Window]\r\nDoubleRun=0\r\n");
    const std::string secondProfile = secondFolder.ProfileBytes();
    {
        QuilletProcess second(secondFolder);
        EXPECT_TRUE(second.WaitForExit(5000));
    }
    EXPECT_TRUE(WaitFor([w] { return !IsIconic(w) && IsWindowVisible(w); }));
    EXPECT_TRUE(WaitFor([w] { return GetForegroundWindow() == w; })) << GetForegroundWindow();
    EXPECT_TRUE(InsideWorkArea(w));
    EXPECT_EQ(MainWindowCount(), 1);
    EXPECT_TRUE(first.Running());
    // The refused copy wrote nothing on the way out.
    EXPECT_EQ(secondFolder.ProfileBytes(), secondProfile);
    EXPECT_TRUE(first.Close());
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, SecondStartTest,
    ::testing::Values(SecondStart{"Quillet", L"Quillet.exe", L"Quillet.exe", "[Window]\r\nDoubleRun=0\r\n", false},
                      SecondStart{"notaskbar frameless topmost", L"Quillet_notaskbar.exe", L"Quillet_notaskbar.exe",
                                  "[Window]\r\nDoubleRun=0\r\nWindowWaku=1\r\nFore=1\r\n", false},
                      SecondStart{"Quillet off the screen, then notaskbar started", L"Quillet.exe",
                                  L"Quillet_notaskbar.exe", "[Window]\r\nDoubleRun=0\r\n", true},
                      SecondStart{"notaskbar, then Quillet started", L"Quillet_notaskbar.exe", L"Quillet.exe",
                                  "[Window]\r\nDoubleRun=0\r\n", false}));

// The laps kept from the last run and the profile stay byte for byte while a refused
// second start comes and goes; the running copy would otherwise be their only keeper until its exit.
TEST(SecondStartLaps, ARefusedStartLeavesTheKeptLapsAlone) {
    ProgramFolderCopy folder(L"Quillet.exe");
    folder.WriteProfile("[Window]\r\nDoubleRun=0\r\n[StopWatch]\r\nExitOption=1\r\nExitRecord=5000\r\n");
    const std::wstring store = folder.Path() + L"\\Quillet_laps.txt";
    {
        const HANDLE f = CreateFileW(store.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        const char text[] = "1000,12:00:00\r\n3000,12:00:02\r\n";
        DWORD written = 0;
        WriteFile(f, text, sizeof text - 1, &written, nullptr);
        CloseHandle(f);
    }
    const std::string profile = folder.ProfileBytes();
    QuilletProcess first(folder);
    ASSERT_TRUE(first.WaitForWindow());
    {
        QuilletProcess second(folder);
        EXPECT_TRUE(second.WaitForExit(5000));
    }
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(folder.ProfileBytes(), profile);
    const UniqueFile f(CreateFileW(store.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(f) << "the refused copy removed the laps of the last run";
    char bytes[64] = {};
    DWORD read = 0;
    ReadFile(f.get(), bytes, sizeof bytes, &read, nullptr);
    EXPECT_EQ(std::string(bytes, read), "1000,12:00:00\r\n3000,12:00:02\r\n");
}

}  // namespace
}  // namespace quillet::e2e
