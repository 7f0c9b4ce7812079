// The notification-area icon of the real program, in Wine's own tray window (there
// is no desktop here): there while the clock runs, gone at its exit, and clicked.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

namespace quillet::e2e {
namespace {

// The icons Wine shows for want of a desktop's notification area: one child window each.
std::vector<HWND> TrayIcons() {
    std::vector<HWND> icons;
    for (HWND tray = FindWindowExW(nullptr, nullptr, L"__winex11_standalone_tray", nullptr); tray;
         tray = FindWindowExW(nullptr, tray, L"__winex11_standalone_tray", nullptr)) {
        for (HWND icon = GetWindow(tray, GW_CHILD); icon; icon = GetWindow(icon, GW_HWNDNEXT)) {
            if (IsWindowVisible(icon)) icons.push_back(icon);
        }
    }
    return icons;
}

// A right click on an icon as a hand gives it, the button held a moment. The press puts
// the tray in front, and the focus change reaches the clock through the display a little
// later; a release at once opens the clock's menu before the clock has read it, and Wine
// cancels the menu of a window it is then told lost the focus. So the release waits until
// the clock is no longer in front, the tray and the clock have each been back in their
// message loops twice, and a hand's time has passed: the display's own events cannot be
// seen from here.
void RightClickIcon(HWND icon, HWND clock) {
    const RECT rc = WindowRect(icon);
    test::MovePointer({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &press, sizeof press);
    // A press that leaves the clock in front changes no focus: then there is nothing to wait for.
    WaitFor([&] { return GetForegroundWindow() != clock; }, 1000);
    const HWND tray = GetAncestor(icon, GA_ROOT);
    EXPECT_TRUE(Answers(tray) && Answers(clock) && Answers(tray) && Answers(clock));
    Sleep(100);
    INPUT release = press;
    release.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &release, sizeof release);
}

TEST(TrayIcon, TheProgramWithoutATaskbarButtonHasOneWhoseClickBringsTheClockBack) {
    ProgramFolderCopy folder(L"Quillet_notaskbar.exe");
    folder.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    const std::size_t before = TrayIcons().size();
    {
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        ASSERT_TRUE(WaitFor([&] { return TrayIcons().size() == before + 1; }));
        const HWND icon = TrayIcons().back();
        ShowWindow(app.Window(), SW_MINIMIZE);
        ASSERT_TRUE(WaitFor([&] { return IsIconic(app.Window()) != FALSE; }));
        ClickWithMouse(icon);
        EXPECT_TRUE(WaitFor([&] { return !IsIconic(app.Window()) && IsWindowVisible(app.Window()); }));
        // A right click opens the clock's menu.
        RightClickIcon(icon, app.Window());
        EXPECT_TRUE(WaitFor([&] { return ProcessWindow(app.Id(), L"#32768", nullptr) != nullptr; }, 3000));
        TapKey(VK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return ProcessWindow(app.Id(), L"#32768", nullptr) == nullptr; }, 3000));
        ASSERT_TRUE(app.Close());
    }
    EXPECT_TRUE(WaitFor([&] { return TrayIcons().size() == before; }));
    // Quillet.exe shows none unless asked.
    ProgramFolderCopy plain(L"Quillet.exe");
    plain.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    QuilletProcess app(plain);
    ASSERT_TRUE(app.WaitForWindow());
    Sleep(500);  // nothing is to come: time for an icon to show, were there one
    EXPECT_EQ(TrayIcons().size(), before);
    ASSERT_TRUE(app.Close());
}

}  // namespace
}  // namespace quillet::e2e
