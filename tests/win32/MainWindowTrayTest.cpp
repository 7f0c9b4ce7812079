// The main window's icon in the notification area, with the shell's calls behind
// a fake: when it is there, its tip, its clicks, the shell's restart and refusals.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/MainWindowRig.h"
#include "tests/support/MenuTestWindow.h"
#include "tests/support/ThreadDialogs.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/NotifyIcon.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

class FakeShell final : public ShellNotify {
public:
    struct Call {
        DWORD message;
        std::string tip;
        HWND owner;
        UINT callback;
        bool icon;
    };
    bool Notify(DWORD message, NOTIFYICONDATAW& d) override {
        calls.push_back({message, WideToUtf8(d.szTip), d.hWnd, d.uCallbackMessage, d.hIcon != nullptr});
        switch (message) {
            case NIM_ADD:
                if (refusedAdds > 0) {
                    --refusedAdds;
                    return false;
                }
                present = true;
                return !timedOutAdd;  // a busy shell may add it and still say no
            case NIM_MODIFY: return present;
            case NIM_DELETE: present = false; return true;
            default: return false;
        }
    }
    int Count(DWORD message) const {
        int n = 0;
        for (const Call& c : calls) n += c.message == message ? 1 : 0;
        return n;
    }
    std::vector<Call> calls;
    int refusedAdds = 0;
    bool timedOutAdd = false;
    bool present = false;
};

class Tray : public ::testing::Test {
protected:
    void Open(const std::string& profile, bool taskbarButton) {
        MainWindow::Options options;
        options.taskbarButton = taskbarButton;
        options.shell = &shell_;
        ASSERT_TRUE(rig_.Open("[Window]\r\nDoubleRun=1\r\n" + profile, keys_, {}, options));
    }
    HWND Window() const { return rig_.Window(); }
    void Mouse(UINT message) { SendMessageW(Window(), ids::kTrayMessage, 1, message); }

    FakeShell shell_;
    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

// On by default only for the program without a taskbar button; the profile's choice wins.
TEST_F(Tray, IsThereAsTheProgramAndTheProfileSayWithTheCaptionAsItsTip) {
    struct Case {
        const char* profile;
        bool taskbarButton;
        bool shown;
    };
    const Case cases[] = {
        {"", false, true},
        {"", true, false},
        {"TrayIcon=1\r\n", true, true},
        {"TrayIcon=0\r\n", false, false},
        {"TrayIcon=yes\r\n", false, false},  // a flag reads as the number one
    };
    for (const Case& c : cases) {
        shell_.calls.clear();
        Open(c.profile, c.taskbarButton);
        EXPECT_EQ(shell_.Count(NIM_ADD), c.shown ? 1 : 0) << c.profile << c.taskbarButton;
        if (c.shown && !shell_.calls.empty()) {
            const FakeShell::Call& add = shell_.calls.front();
            EXPECT_EQ(add.owner, Window());
            EXPECT_EQ(add.callback, ids::kTrayMessage);
            EXPECT_TRUE(add.icon);
            EXPECT_EQ(add.tip, GetText(Window()));
        }
        rig_.Close();
        // The icon goes with the window.
        EXPECT_EQ(shell_.Count(NIM_DELETE), c.shown ? 1 : 0) << c.profile << c.taskbarButton;
    }
}

// A running stopwatch in the caption changes it four times a second; the tip follows at most once a second.
TEST_F(Tray, TheTipFollowsTheCaptionAtMostOnceASecond) {
    Open("Title=ストップウォッチ\r\n[StopWatch]\r\nExitOption=1\r\nWatching=1\r\n", false);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 2300) {
        test::MainWindowRig::Pump();
        Sleep(10);
    }
    const int tips = shell_.Count(NIM_MODIFY);
    EXPECT_GE(tips, 1);
    EXPECT_LE(tips, 3);
    std::string last;
    for (const FakeShell::Call& c : shell_.calls) {
        if (c.message == NIM_MODIFY) last = c.tip;
    }
    EXPECT_EQ(last.size(), std::string("00:00:02.000").size()) << last;
}

TEST_F(Tray, ALeftClickBringsTheMinimisedClockBackAndARightClickOpensItsMenu) {
    Open("", false);
    ShowWindow(Window(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(Window()));
    Mouse(WM_LBUTTONUP);
    EXPECT_FALSE(IsIconic(Window()));
    EXPECT_TRUE(IsWindowVisible(Window()));
    test::OpenMenuWatch watch;
    Mouse(WM_RBUTTONUP);
    EXPECT_TRUE(watch.Found());
    // Other mouse messages do nothing.
    ShowWindow(Window(), SW_MINIMIZE);
    Mouse(WM_MOUSEMOVE);
    EXPECT_TRUE(IsIconic(Window()));
}

// Under a dialog of the clock's the icon brings the dialog forward: no menu, no
// second command started inside the dialog's loop.
TEST_F(Tray, UnderADialogARightClickOpensNoMenu) {
    Open("", false);
    bool menuSeen = true;
    test::ModalScript script({[&] {
                                 const HWND d = test::VisibleDialog();
                                 if (!d) return false;
                                 test::OpenMenuWatch watch;
                                 Mouse(WM_RBUTTONUP);
                                 test::MainWindowRig::Pump();
                                 menuSeen = watch.Found();
                                 PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                                 return true;
                             }},
                             [] {
                                 if (const HWND d = test::VisibleDialog()) PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                             });
    SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(ids::optionsButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(Window(), ids::optionsButton)));
    ASSERT_TRUE(script.Finished());
    EXPECT_FALSE(menuSeen);
}

// The shell refuses while it is not ready, and forgets every icon when Explorer starts again.
TEST_F(Tray, ARefusedIconIsAskedForAgainAndComesBackAfterTheShellRestarts) {
    shell_.refusedAdds = 2;
    Open("", false);
    EXPECT_EQ(shell_.Count(NIM_ADD), 1);
    // The retries come by themselves, one every two seconds, until the shell takes the icon.
    ASSERT_TRUE(test::MainWindowRig::PumpUntil([&] { return shell_.present; }, 20000)) << shell_.Count(NIM_ADD);
    EXPECT_EQ(shell_.Count(NIM_ADD), 3);
    SendMessageW(Window(), WM_TIMER, ids::kTrayRetryTimer, 0);  // it is there: nothing more
    EXPECT_EQ(shell_.Count(NIM_ADD), 3);
    SendMessageW(Window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(shell_.Count(NIM_ADD), 4);
    rig_.Close();
    EXPECT_EQ(shell_.Count(NIM_DELETE), 1);
}

// An add the shell reported as failed although the icon is there: taken as there,
// so that its tip follows and it goes at exit.
TEST_F(Tray, AnIconAddedDespiteARefusalIsKeptAndRemoved) {
    shell_.timedOutAdd = true;
    Open("", false);
    EXPECT_EQ(shell_.Count(NIM_ADD), 1);
    SendMessageW(Window(), WM_TIMER, ids::kTrayRetryTimer, 0);
    EXPECT_EQ(shell_.Count(NIM_ADD), 1);  // not asked again
    rig_.Close();
    EXPECT_EQ(shell_.Count(NIM_DELETE), 1);
    EXPECT_FALSE(shell_.present);
}

}  // namespace
}  // namespace quillet
