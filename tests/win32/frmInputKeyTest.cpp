// The key capture dialog on a real window, driven with SendInput from a second thread.
#include "keys/frmInputKey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "keys/Win32KeyStates.h"
#include "keys/modInputKey.h"
#include "platform/win32/WinText.h"
#include "tests/support/ThreadDialogs.h"

namespace quillet {
namespace {

namespace ids = frmInputKeyIds;

// Declared in this namespace, it hides the Win32 function of the same name for the calls below.
void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

using test::SendKey;

// The short hold lets the press and the release arrive as two separate events.
void Tap(WORD vk) {
    SendKey(vk, false);
    Sleep(20);
    SendKey(vk, true);
}

std::string TextOf(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return WideToUtf8(text);
}

// The dialog is created on another thread, so this polls for it: 250 tries at 20 ms, about five
// seconds. A window exists before it is shown, hence the visibility check. Null means that it
// never appeared.
HWND FindDialog() {
    for (int i = 0; i < 250; ++i) {
        if (const HWND dialog = FindWindowW(ids::kWindowClass, nullptr); dialog && IsWindowVisible(dialog)) return dialog;
        Sleep(20);
    }
    return nullptr;
}

class InputKeyDialog : public ::testing::Test {
protected:
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"Static", L"owner", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
        ShowWindow(owner_, SW_SHOW);
        // All slots start without modifiers and with key code 0, so a recorded key is sure to
        // differ.
        for (auto& text : settings_.ShortCut) text = "00000,00000000000";
    }
    void TearDown() override {
        // A thread that is still joinable when its object is destroyed ends the whole process, so
        // it is joined here if Run was left early.
        if (driver_.joinable()) driver_.join();
        // SendInput changes the key state of the whole session. A modifier left down by a failed
        // script would spoil the next test, and releasing one that is already up does no harm.
        for (WORD vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) SendKey(vk, true);
        DestroyWindow(owner_);
    }
    // Shows the dialog for `entry` while `script` drives it from another thread.
    std::string Run(int entry, std::function<void(HWND dialog)> script) {
        // Show blocks its caller until the dialog closes, so the keys have to come from a second
        // thread.
        driver_ = std::thread([script = std::move(script)] {
            const HWND dialog = FindDialog();
            if (!dialog) return;
            script(dialog);
            // A dialog that missed its key would never close: end it with a key the
            // cases never expect, so that the test fails instead of hanging.
            for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(20);
            // Reached after about two seconds. The key is posted straight to the edit control, so
            // it arrives even if the dialog has lost the foreground.
            if (IsWindow(dialog)) PostMessageW(GetDlgItem(dialog, ids::txtDumy), WM_KEYDOWN, VK_PAUSE, 0);
        });
        const std::string result =
            frmInputKey::Show(owner_, entry, "キー入力画面 リセット", settings_, keys_, keyStates_);
        // After the join, the variables written by the script can be read here without a race.
        driver_.join();
        return result;
    }

    HWND owner_ = nullptr;
    AppSettings settings_;
    ShortCutArrays keys_;
    Win32KeyStates keyStates_;
    std::thread driver_;
};

TEST_F(InputKeyDialog, RecordsTheModifiersHeldBeforeTheKey) {
    struct Case {
        const char* name;
        std::vector<WORD> held;
        WORD key;
        const char* text;
        const char* stored;
    };
    // In the stored text the third digit is Shift, the fourth Alt and the fifth Ctrl, followed by
    // the virtual key code in decimal: Ctrl+Alt+1 gives 00011 and 49. The shown text puts ALT
    // before CTRL, although that case presses Ctrl first.
    const Case cases[] = {
        {"Shift+A", {VK_SHIFT}, 'A', "SHIFT + A", "00100,00000000065"},
        {"Escape", {}, VK_ESCAPE, "ESC", "00000,00000000027"},
        {"Enter", {}, VK_RETURN, "Enter", "00000,00000000013"},
        {"Tab", {}, VK_TAB, "Tab", "00000,00000000009"},
        {"F10", {}, VK_F10, "F10", "00000,00000000121"},
        {"Alt+F4", {VK_MENU}, VK_F4, "ALT + F4", "00010,00000000115"},
        {"Ctrl+Alt+1", {VK_CONTROL, VK_MENU}, '1', "ALT + CTRL + 1", "00011,00000000049"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set beforehand to show that recording a key leaves the latch of that slot as it was.
        keys_.ShortCutLatch[2] = true;
        const std::string result = Run(2, [&c](HWND) {
            for (WORD vk : c.held) SendKey(vk, false);
            Sleep(250);  // more than one modifier refresh
            Tap(c.key);
            // The dialog may have closed by now, but the modifiers must still come up, or they
            // would be held into the next case.
            for (WORD vk : c.held) SendKey(vk, true);
        });
        EXPECT_EQ(result, c.text);
        EXPECT_EQ(settings_.ShortCut[2], c.stored);
        // The setting's text and the two arrays describe the same key, so the text rebuilt from
        // the arrays has to match.
        EXPECT_EQ(ShortCutStoredText(keys_.ShortCutShift[2], keys_.ShortCutKeyCode[2]), c.stored);
        EXPECT_TRUE(keys_.ShortCutLatch[2]);
        EXPECT_EQ(FindWindowW(ids::kWindowClass, nullptr), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner_));
    }
}

TEST_F(InputKeyDialog, AModifierAloneRecordsNothingAndOnlyShowsItself) {
    // Written by the driver thread and read only after Run has joined it.
    std::string whileHeld, afterRelease;
    bool openWhileHeld = false, openAfterRelease = false;
    const std::string result = Run(1, [&](HWND dialog) {
        const HWND label = GetDlgItem(dialog, ids::lblInputString);
        SendKey(VK_SHIFT, false);
        Sleep(400);
        whileHeld = TextOf(label);
        openWhileHeld = IsWindow(dialog) && IsWindowVisible(dialog);
        SendKey(VK_SHIFT, true);
        Sleep(400);
        afterRelease = TextOf(label);
        openAfterRelease = IsWindow(dialog) && IsWindowVisible(dialog);
        // The dialog needs a real key to close. That B is stored without Shift shows that the
        // released modifier was forgotten.
        Tap('B');
    });
    // The trailing plus sign shows that the dialog is still waiting for the key itself.
    EXPECT_EQ(whileHeld, "SHIFT + ");
    EXPECT_TRUE(openWhileHeld);
    EXPECT_EQ(afterRelease, "");
    EXPECT_TRUE(openAfterRelease);
    EXPECT_EQ(result, "B");
    EXPECT_EQ(settings_.ShortCut[1], "00000,00000000066");
}

TEST_F(InputKeyDialog, ASecondKeyWithinAQuarterSecondReplacesTheFirst) {
    const std::string result = Run(0, [](HWND dialog) {
        Sleep(150);
        Tap(VK_F5);
        // The second key as soon as the first shows: well inside the quarter second,
        // however slowly the first came through.
        const HWND label = GetDlgItem(dialog, ids::lblInputString);
        for (int i = 0; i < 200 && TextOf(label) != "F5"; ++i) Sleep(1);
        Tap(VK_F6);
    });
    EXPECT_EQ(result, "F6");
    // 117 is VK_F6. The returned text, the setting and the array must all hold the second key,
    // with nothing left of F5.
    EXPECT_EQ(settings_.ShortCut[0], "00000,00000000117");
    EXPECT_EQ(keys_.ShortCutKeyCode[0], VK_F6);
}

TEST_F(InputKeyDialog, IsAModalFixedDialogCentredWithItsPromptAndAHiddenFocusHolder) {
    // Filled in while the dialog is open and checked once it is gone, when its handles can no
    // longer be asked.
    struct Seen {
        LONG_PTR style = 0, exStyle = 0;
        HWND windowOwner = nullptr;
        // Starts as the opposite of what is expected, as does dumyVisibleInClient, so a script
        // that never ran cannot pass.
        bool ownerEnabled = true;
        std::string caption, prompt, promptClass, labelClass, focusClass;
        RECT client{}, window{};
        HWND focus = nullptr, dumy = nullptr;
        bool dumyVisibleInClient = true;
    } seen;
    const std::string result = Run(3, [&](HWND dialog) {
        Sleep(150);
        seen.style = GetWindowLongPtrW(dialog, GWL_STYLE);
        seen.exStyle = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
        seen.windowOwner = GetWindow(dialog, GW_OWNER);
        seen.ownerEnabled = IsWindowEnabled(GetWindow(dialog, GW_OWNER));
        seen.caption = TextOf(dialog);
        seen.prompt = TextOf(GetDlgItem(dialog, ids::Label1));
        wchar_t cls[64] = {};
        GetClassNameW(GetDlgItem(dialog, ids::Label1), cls, 64);
        seen.promptClass = WideToUtf8(cls);
        GetClassNameW(GetDlgItem(dialog, ids::lblInputString), cls, 64);
        seen.labelClass = WideToUtf8(cls);
        GetClientRect(dialog, &seen.client);
        GetWindowRect(dialog, &seen.window);
        // GetFocus would only answer for the calling thread. GetGUIThreadInfo can ask for the
        // dialog's thread, and needs cbSize filled in.
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
        seen.focus = info.hwndFocus;
        seen.dumy = GetDlgItem(dialog, ids::txtDumy);
        GetClassNameW(seen.dumy, cls, 64);
        seen.focusClass = WideToUtf8(cls);
        RECT dumyRect{};
        GetWindowRect(seen.dumy, &dumyRect);
        // The rectangle is in screen coordinates. It is converted as two points, so it can be
        // compared with the client area.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&dumyRect), 2);
        // The edit control must stay visible to Windows to hold the focus, so it is kept out of
        // sight by position: its top lies at or below the client area's bottom.
        seen.dumyVisibleInClient = dumyRect.top < seen.client.bottom;
        Tap(VK_SPACE);
    });
    EXPECT_EQ(result, "Space");
    EXPECT_EQ(settings_.ShortCut[3], "00000,00000000032");

    EXPECT_TRUE(seen.style & WS_CAPTION);
    EXPECT_FALSE(seen.style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(seen.exStyle & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(seen.exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(seen.windowOwner, owner_);  // owned: no taskbar button
    // The owner is disabled while the dialog is open, which makes it modal, and has to be usable
    // again afterwards.
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(seen.caption, "キー入力画面 リセット");
    EXPECT_EQ(seen.prompt, "キーを入力してください。");
    EXPECT_EQ(seen.promptClass, "Static");
    EXPECT_EQ(seen.labelClass, "Static");

    int dpi = 96;
    if (const HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    // The sizes are in twips, 1440 to the inch. At 96 dpi the width is 3570 * 96 / 1440 = 238
    // pixels and the height 735 * 96 / 1440 = 49.
    EXPECT_EQ(seen.client.right, MulDiv(3570, dpi, 1440));
    EXPECT_EQ(seen.client.bottom, MulDiv(735, dpi, 1440));
    const int centreX = (seen.window.left + seen.window.right) / 2;
    const int centreY = (seen.window.top + seen.window.bottom) / 2;
    // One pixel of tolerance, because halving odd sizes rounds.
    EXPECT_NEAR(centreX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(centreY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    EXPECT_EQ(seen.focus, seen.dumy);
    EXPECT_EQ(seen.focusClass, "Edit");
    EXPECT_FALSE(seen.dumyVisibleInClient);
}

}  // namespace
}  // namespace quillet
