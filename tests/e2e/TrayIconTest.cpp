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
        RightClickAt([&] {
            RECT rc{};
            GetWindowRect(icon, &rc);
            return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        }());
        EXPECT_TRUE(WaitFor([&] { return ProcessWindow(app.Id(), L"#32768", nullptr) != nullptr; }, 3000));
        TapKey(VK_ESCAPE);
        ASSERT_TRUE(app.Close());
    }
    EXPECT_TRUE(WaitFor([&] { return TrayIcons().size() == before; }));
    // Quillet.exe shows none unless asked.
    ProgramFolderCopy plain(L"Quillet.exe");
    plain.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    QuilletProcess app(plain);
    ASSERT_TRUE(app.WaitForWindow());
    Sleep(500);
    EXPECT_EQ(TrayIcons().size(), before);
    ASSERT_TRUE(app.Close());
}

}  // namespace
}  // namespace quillet::e2e
