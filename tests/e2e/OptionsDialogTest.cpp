// The options dialog of the real program: opened by its button, its shortcut and the
// time text; Cancel, OK and the duplicate-shortcut rule, driven from outside.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

#include <commctrl.h>

#include "win32/window/MainWindowIds.h"
#include "core/dialogs/OptionsDialogIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;
namespace opt = OptionsDialogIds;

constexpr wchar_t kCaption[] = L"オプション画面　クイレット Ver1.06";

LRESULT Send(HWND w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

struct Clock : StartedClock {
    using StartedClock::StartedClock;
    HWND Options() const { return ProcessWindow(app->Id(), nullptr, kCaption); }
    bool WaitForOptions() const {
        return WaitFor([&] { return Options() != nullptr; });
    }
    bool WaitForOptionsGone() const {
        return WaitFor([&] { return Options() == nullptr; });
    }
    HWND Item(int id) const { return GetDlgItem(Options(), id); }
};

TEST(OptionsDialog, OpensOnTheFirstTabAndCancelChangesNothing) {
    // The profile a plain run writes, so that an unchanged run writes it again byte for byte.
    std::string saved;
    {
        Clock first("[Window]\r\nDoubleRun=1\r\nSCREEN_X=1500\r\nSCREEN_Y=1500\r\n");
        ASSERT_TRUE(first.app->WaitForWindow());
        ASSERT_TRUE(first.app->Close());
        saved = first.folder.ProfileBytes();
    }
    Clock c(saved, true);
    ASSERT_TRUE(c.app->WaitForWindow());
    PostMessageW(GetDlgItem(c.app->Window(), ids::optionsButton), BM_CLICK, 0,
                 0);  // sent, it would wait for the dialog
    ASSERT_TRUE(c.WaitForOptions());
    EXPECT_EQ(Send(c.Item(opt::tabs), TCM_GETCURSEL), 0);
    EXPECT_FALSE(IsWindowEnabled(c.app->Window()));  // modal
    Send(c.Item(opt::tabs), TCM_SETCURFOCUS, 1);
    Send(c.Item(opt::topmostCheck), BM_CLICK);
    Send(c.Item(opt::layoutChoice0 + 1), BM_CLICK);
    PostMessageW(c.Options(), WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(c.WaitForOptionsGone());
    EXPECT_TRUE(IsWindowEnabled(c.app->Window()));
    ASSERT_TRUE(c.app->Close());
    EXPECT_EQ(c.folder.ProfileBytes(), saved);
}

TEST(OptionsDialog, OkStoresTheCheckBoxesAndTheLayout) {
    Clock c("[Window]\r\nDoubleRun=1\r\nFore=0\r\nNotButton=0\r\n[Rayout]\r\nMode=0\r\n");
    ASSERT_TRUE(c.app->WaitForWindow());
    PostMessageW(GetDlgItem(c.app->Window(), ids::optionsButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(c.WaitForOptions());
    Send(c.Item(opt::tabs), TCM_SETCURFOCUS, 1);  // the page a user would click on
    Send(c.Item(opt::topmostCheck), BM_CLICK);
    Send(c.Item(opt::hideButtonsCheck), BM_CLICK);
    Send(c.Item(opt::layoutChoice0 + 2), BM_CLICK);  // clock and stopwatch, stopwatch first
    PostMessageW(c.Options(), WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(c.WaitForOptionsGone());
    // Applied at once: topmost, no buttons, both readings.
    EXPECT_TRUE(WaitFor([&] { return (GetWindowLongPtrW(c.app->Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }));
    EXPECT_TRUE(WaitFor([&] { return c.app->ControlVisible(ids::stopwatchLabel); }));
    EXPECT_TRUE(c.app->ControlVisible(ids::clockLabel));
    EXPECT_FALSE(c.app->ControlVisible(ids::optionsButton));
    ASSERT_TRUE(c.app->Close());
    const std::string profile = c.folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "Fore"), "1");
    EXPECT_EQ(ProfileValue(profile, "Window", "NotButton"), "1");
    EXPECT_EQ(ProfileValue(profile, "Rayout", "Mode"), "3");
}

TEST(OptionsDialog, ADuplicateShortcutTurnsItsButtonRedAndSaysSo) {
    Clock c("[Window]\r\nDoubleRun=1\r\n[ShortCut]\r\nModeChange=00000,00000000116\r\n");
    ASSERT_TRUE(c.app->WaitForWindow());
    PostMessageW(GetDlgItem(c.app->Window(), ids::optionsButton), BM_CLICK, 0,
                 0);  // sent, it would wait for the dialog
    ASSERT_TRUE(c.WaitForOptions());
    Send(c.Item(opt::tabs), TCM_SETCURFOCUS, 2);
    EXPECT_EQ(Send(c.Item(opt::tabs), TCM_GETCURSEL), 2);
    HWND row1 = c.Item(opt::shortcutButton0 + 1);
    PostMessageW(row1, BM_CLICK, 0, 0);  // capture for 開始・停止

    const auto capture = [&] { return ProcessWindow(c.app->Id(), nullptr, L"キー入力画面 開始・停止"); };
    ASSERT_TRUE(WaitFor([&] { return capture() != nullptr; }));
    ASSERT_TRUE(BringToFront(capture()));
    SendKey(VK_F5, true);  // the same key as 機能変更
    SendKey(VK_F5, false);

    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        return (box = ProcessWindow(c.app->Id(), nullptr, nullptr)) != nullptr && GetDlgItem(box, 0xFFFF) != nullptr;
    }));
    wchar_t text[128] = L"";
    GetWindowTextW(GetDlgItem(box, 0xFFFF), text, 128);
    EXPECT_STREQ(text, L"同一キーがあります。\r\n「機能変更」で使われています。");
    EXPECT_EQ(GetWindowLongPtrW(row1, GWLP_USERDATA), 0x0000FF);  // red
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    // The capture comes again until the key is unique.
    ASSERT_TRUE(WaitFor([&] { return capture() != nullptr; }));
    ASSERT_TRUE(BringToFront(capture()));
    SendKey(VK_F6, true);
    SendKey(VK_F6, false);
    ASSERT_TRUE(WaitFor([&] { return capture() == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return GetWindowLongPtrW(row1, GWLP_USERDATA) != 0x0000FF; }));
    PostMessageW(c.Options(), WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(c.WaitForOptionsGone());
    ASSERT_TRUE(c.app->Close());
    EXPECT_EQ(ProfileValue(c.folder.ProfileBytes(), "ShortCut", "StStart"), "00000,00000000117");
}

TEST(OptionsDialog, TheOptionsShortcutHeldOpensItOnce) {
    Clock c("[Window]\r\nDoubleRun=1\r\n[ShortCut]\r\nCallOption=00000,00000000118\r\n");
    ASSERT_TRUE(c.app->WaitForWindow());
    {
        const HeldKey f7(VK_F7);
        ASSERT_TRUE(c.WaitForOptions());
        PostMessageW(c.Options(), WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(c.WaitForOptionsGone());
        // Still held: the latch keeps it from opening again. Five polls are long enough to see it.
        EXPECT_FALSE(WaitFor([&] { return c.Options() != nullptr; }, 500));
    }
    ASSERT_TRUE(c.app->Close());
}

TEST(OptionsDialog, TheTimeTextOpensItByClickOrDoubleClick) {
    for (const char* clickChoice : {"0", "1"}) {
        Clock c(std::string("[Window]\r\nDoubleRun=1\r\n[Option]\r\nCallOption=") + clickChoice + "\r\n");
        ASSERT_TRUE(c.app->WaitForWindow());
        ASSERT_TRUE(BringToFront(c.app->Window()));
        ClickWithMouse(GetDlgItem(c.app->Window(), ids::clockLabel));
        if (std::string(clickChoice) == "1") {
            // Nothing is to come: three ticks of the clock are long enough to see it.
            EXPECT_FALSE(WaitFor([&] { return c.Options() != nullptr; }, 300)) << "a single click drags";
            // Beyond the double-click time: the next two clicks make a double click.
            Sleep(GetDoubleClickTime() + 100);
            ClickWithMouse(GetDlgItem(c.app->Window(), ids::clockLabel));
            ClickWithMouse(GetDlgItem(c.app->Window(), ids::clockLabel));
        }
        ASSERT_TRUE(c.WaitForOptions()) << clickChoice;
        PostMessageW(c.Options(), WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(c.WaitForOptionsGone());
        ASSERT_TRUE(c.app->Close());
    }
}

}  // namespace
}  // namespace quillet::e2e
