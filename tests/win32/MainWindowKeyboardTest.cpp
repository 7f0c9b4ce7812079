// The keyboard on the main window in this process: the menus open at the window,
// not at the pointer, and the arrow keys move it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/keys/Win32KeyStates.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/MenuTestWindow.h"
#include "tests/support/UserActions.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

RECT WindowRect(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc;
}

POINT ClientCorner(HWND hwnd) {
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    return corner;
}

// The thread's own key state, which GetKeyState reads for the messages sent here.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<BYTE> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        for (BYTE key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256]{};
};

void PumpTranslated() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Whether the thread goes into a menu's modal loop while its queue is emptied; a
// loop found is ended.
bool g_menuMode = false;
void CALLBACK NoteMenuMode(HWND, UINT, UINT_PTR, DWORD) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE)) g_menuMode = true;
    EndMenu();
}
bool MenuModeFollows() {
    g_menuMode = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &NoteMenuMode);
    for (int i = 0; i < 6; ++i) {
        Sleep(30);
        PumpTranslated();
    }
    KillTimer(nullptr, timer);
    return g_menuMode;
}

class MainWindowKeyboard : public ::testing::Test {
protected:
    void Open(const std::string& extra = {}) {
        ASSERT_TRUE(rig_.Open("[Window]\r\nDoubleRun=1\r\n" + extra + "[Rayout]\r\nMode=1\r\n", keys_));
        // Somewhere away from the screen's edges, with the pointer far from it.
        SetWindowPos(Window(), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetCursorPos(900, 700);
    }
    HWND Window() const { return rig_.Window(); }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }
    HMENU ContextMenu() const {
        const HMENU system = GetSystemMenu(Window(), FALSE);
        return GetSubMenu(system, GetMenuItemCount(system) - 1);  // "右クリックメニュー"
    }

    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

struct MenuWay {
    const char* name;
    std::function<void(HWND window)> open;
};

// Every keyboard way to the right-click menu opens it with its top left at the top
// left of the clock's client area, whichever part of the window has the focus.
TEST_F(MainWindowKeyboard, TheRightClickMenuOpensAtTheWindow) {
    Open();
    const MenuWay ways[] = {
        {"WM_CONTEXTMENU from the keyboard",
         [](HWND w) { SendMessageW(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w), -1); }},
        {"Shift+F10",
         [](HWND w) {
             const HeldKeys shift{VK_SHIFT};
             SendMessageW(w, WM_SYSKEYDOWN, VK_F10, 1);
         }},
        {"Shift+F10 on a focused button",
         [](HWND w) {
             const HeldKeys shift{VK_SHIFT};
             SendMessageW(GetDlgItem(w, ids::optionsButton), WM_SYSKEYDOWN, VK_F10, 1);
         }},
    };
    const POINT corner = ClientCorner(Window());
    for (const MenuWay& way : ways) {
        SCOPED_TRACE(way.name);
        const test::OpenMenuWatch watch;
        way.open(Window());
        PumpTranslated();
        ASSERT_TRUE(watch.Found());
        EXPECT_EQ(watch.Menu(), ContextMenu());
        EXPECT_EQ(watch.Shown().left, corner.x);
        EXPECT_EQ(watch.Shown().top, corner.y);
    }
}

using test::SendKey;

struct RealKeys {
    const char* name;
    std::vector<WORD> keys;  // pressed in this order, let go in the other
    int focus;               // 0: the window itself
};

// The real keys, through the loop's translation and the system's own handling
// (which makes the context-menu key's WM_CONTEXTMENU): the menu opens once, at the
// window, and nothing follows it.
TEST_F(MainWindowKeyboard, RealKeysOpenTheMenuAtTheWindowAndNothingAfter) {
    Open();
    const RealKeys cases[] = {
        {"Shift+F10", {VK_SHIFT, VK_F10}, 0},
        {"the context-menu key", {VK_APPS}, 0},
        {"Shift+F10 on a focused button", {VK_SHIFT, VK_F10}, ids::optionsButton},
        {"the context-menu key on a focused button", {VK_APPS}, ids::startStopButton},
    };
    const POINT corner = ClientCorner(Window());
    for (const RealKeys& c : cases) {
        SCOPED_TRACE(c.name);
        SetForegroundWindow(Window());
        const HWND focus = c.focus ? Item(c.focus) : Window();
        SetFocus(focus);
        PumpTranslated();
        ASSERT_EQ(GetFocus(), focus) << "the keys need the clock in front";
        {
            const test::OpenMenuWatch watch;
            for (WORD vk : c.keys) SendKey(vk, false);
            for (auto vk = c.keys.rbegin(); vk != c.keys.rend(); ++vk) SendKey(*vk, true);
            Sleep(50);
            PumpTranslated();
            ASSERT_TRUE(watch.Found());
            EXPECT_EQ(watch.Menu(), ContextMenu());
            EXPECT_EQ(watch.Shown().left, corner.x);
            EXPECT_EQ(watch.Shown().top, corner.y);
        }
        // F10's own menu mode (the frame's menu, shown or not) must not follow.
        EXPECT_FALSE(MenuModeFollows());
    }
}

// Dragged half off the screen's top left: the menu opens on the screen, at its corner.
TEST_F(MainWindowKeyboard, TheMenuStaysOnTheWorkArea) {
    Open();
    SetWindowPos(Window(), nullptr, -60, -40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_LT(ClientCorner(Window()).x, 0);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTONEAREST), &info);
    const test::OpenMenuWatch watch;
    SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), -1);
    ASSERT_TRUE(watch.Found());
    EXPECT_EQ(watch.Shown().left, info.rcWork.left);
    EXPECT_EQ(watch.Shown().top, info.rcWork.top);
}

// Without a frame there is no caption to carry the system menu: Alt+Space opens it
// at the window's top left, with the commands a frameless clock can use.
TEST_F(MainWindowKeyboard, AltSpaceOpensTheSystemMenuWithoutAFrame) {
    Open("WindowWaku=1\r\n");
    ASSERT_FALSE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_CAPTION);
    const RECT rc = WindowRect(Window());
    const HMENU system = GetSystemMenu(Window(), FALSE);
    const test::OpenMenuWatch watch;
    SendMessageW(Window(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    ASSERT_TRUE(watch.Found());
    EXPECT_EQ(watch.Menu(), system);
    EXPECT_EQ(watch.Shown().left, rc.left);
    EXPECT_EQ(watch.Shown().top, rc.top);
    EXPECT_FALSE(GetMenuState(system, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(system, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED) << "no sizing border";
    EXPECT_TRUE(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED) << "no maximise box";
    EXPECT_FALSE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

// The real keys, with or without the frame, on the window or a focused button: the
// system menu opens (without a frame at the window's top left).
TEST_F(MainWindowKeyboard, RealAltSpaceOpensTheSystemMenu) {
    struct Case {
        const char* name;
        bool frameless;
        int focus;  // 0: the window itself
    };
    const Case cases[] = {{"without a frame", true, 0},
                          {"without a frame, on a focused button", true, ids::optionsButton},
                          {"with the frame", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig_.Close();
        Open(c.frameless ? "WindowWaku=1\r\n" : "WindowWaku=0\r\n");
        SetForegroundWindow(Window());
        const HWND focus = c.focus ? Item(c.focus) : Window();
        SetFocus(focus);
        PumpTranslated();
        ASSERT_EQ(GetFocus(), focus) << "the keys need the clock in front";
        const RECT rc = WindowRect(Window());
        const test::OpenMenuWatch watch;
        SendKey(VK_MENU, false);
        SendKey(VK_SPACE, false);
        SendKey(VK_SPACE, true);
        SendKey(VK_MENU, true);
        Sleep(50);
        PumpTranslated();
        ASSERT_TRUE(watch.Found());
        EXPECT_EQ(watch.Menu(), GetSystemMenu(Window(), FALSE));
        if (c.frameless) {
            EXPECT_EQ(watch.Shown().left, rc.left);
            EXPECT_EQ(watch.Shown().top, rc.top);
        }
    }
}

struct ArrowCase {
    const char* name;
    WPARAM key;
    bool control;
    bool onButton;
    int dx, dy;
};

// One pixel a press, ten with Ctrl; on the window itself or on a focused button.
TEST_F(MainWindowKeyboard, ArrowsMoveTheWindow) {
    Open();
    const ArrowCase cases[] = {
        {"left", VK_LEFT, false, false, -1, 0},
        {"right", VK_RIGHT, false, false, 1, 0},
        {"up", VK_UP, false, false, 0, -1},
        {"down", VK_DOWN, false, false, 0, 1},
        {"Ctrl+left", VK_LEFT, true, false, -10, 0},
        {"Ctrl+down", VK_DOWN, true, false, 0, 10},
        {"right on a button", VK_RIGHT, false, true, 1, 0},
        {"Ctrl+up on a button", VK_UP, true, true, 0, -10},
        {"Home moves nothing", VK_HOME, false, false, 0, 0},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT before = WindowRect(Window());
        {
            const HeldKeys ctrl = c.control ? HeldKeys{VK_CONTROL} : HeldKeys{};
            SendMessageW(c.onButton ? Item(ids::startStopButton) : Window(), WM_KEYDOWN, c.key, 1);
        }
        const RECT after = WindowRect(Window());
        EXPECT_EQ(after.left - before.left, c.dx);
        EXPECT_EQ(after.top - before.top, c.dy);
        EXPECT_EQ(after.right - after.left, before.right - before.left);
        EXPECT_EQ(after.bottom - before.bottom, c.dy);
    }
}

// Where the arrows took it is where the next start puts it.
TEST_F(MainWindowKeyboard, TheMovedPlaceIsSavedAtExit) {
    Open();
    for (int i = 0; i < 3; ++i) SendMessageW(Window(), WM_KEYDOWN, VK_RIGHT, 1);
    {
        const HeldKeys ctrl{VK_CONTROL};
        SendMessageW(Window(), WM_KEYDOWN, VK_DOWN, 1);
    }
    const RECT rc = WindowRect(Window());
    ASSERT_EQ(rc.left, 303);
    ASSERT_EQ(rc.top, 210);
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    const std::string saved = rig_.SavedProfile();
    EXPECT_NE(saved.find("\r\nSCREEN_X=4545\r\n"), std::string::npos) << saved;  // 15 twips a pixel
    EXPECT_NE(saved.find("\r\nSCREEN_Y=3150\r\n"), std::string::npos) << saved;
}

// An arrow set as a shortcut is the shortcut's: the window stays where it is.
TEST_F(MainWindowKeyboard, AnArrowThatIsAShortcutDoesNotMoveTheWindow) {
    Open("[ShortCut]\r\nStStart=00000,00000000039\r\nStReset=00001,00000000037\r\n");  // Right; Ctrl+Left
    const RECT before = WindowRect(Window());
    SendMessageW(Window(), WM_KEYDOWN, VK_RIGHT, 1);
    {
        const HeldKeys ctrl{VK_CONTROL};
        SendMessageW(Window(), WM_KEYDOWN, VK_LEFT, 1);
    }
    const RECT shortcutsOnly = WindowRect(Window());
    SendMessageW(Window(), WM_KEYDOWN, VK_LEFT, 1);  // Left alone is no shortcut
    const RECT after = WindowRect(Window());
    EXPECT_EQ(shortcutsOnly.left, before.left);
    EXPECT_EQ(after.left, before.left - 1);
}

// A right click on the caption of the framed clock opens the system menu,
// as it did before the keyboard's WM_CONTEXTMENU handling came in.
TEST_F(MainWindowKeyboard, ARightClickOnTheCaptionOpensTheSystemMenu) {
    Open("WindowWaku=0\r\n");
    ASSERT_TRUE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_CAPTION);
    const RECT rc = WindowRect(Window());
    const POINT client = ClientCorner(Window());
    const int x = (rc.left + rc.right) / 2, y = (rc.top + client.y) / 2;  // within the caption
    ASSERT_EQ(SendMessageW(Window(), WM_NCHITTEST, 0, MAKELPARAM(x, y)), HTCAPTION);
    {
        // What the system's handling of the right button's release on the caption sends.
        const test::OpenMenuWatch watch;
        SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(x, y));
        EXPECT_TRUE(watch.Found()) << "WM_CONTEXTMENU on the caption";
    }
    {
        // The real right button.
        SetForegroundWindow(Window());
        PumpTranslated();
        const test::OpenMenuWatch watch;
        test::RightClickAt({x, y});
        for (int i = 0; i < 10 && !watch.Found(); ++i) {
            Sleep(30);
            PumpTranslated();
        }
        EXPECT_TRUE(watch.Found()) << "a real right click on the caption";
        if (watch.Found()) {
            EXPECT_EQ(watch.Menu(), GetSystemMenu(Window(), FALSE));
        }
    }
}

}  // namespace
}  // namespace quillet
