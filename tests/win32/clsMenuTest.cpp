// The menu object on real windows and menus.
#include "menu/clsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/WinText.h"
#include "tests/support/MenuTestWindow.h"

namespace quillet {
namespace {

using test::MenuTestWindow;

// The sender is only ever compared by address. For init and close, which carry no key, key is 0.
struct Event {
    std::string what;  // "click", "select", "init", "close"
    const clsMenu* sender;
    std::int32_t key;
};

// One recorder serves all menu objects of a test, so the sender is what tells their events apart.
class Recorder final : public clsMenuEvents {
public:
    void MenuClick(clsMenu& sender, std::int32_t Key, bool& Cancel) override {
        events.push_back({"click", &sender, Key});
        // Cancel is only ever set, never cleared, so the menu object must pass it in as false for
        // the command to go on.
        if (cancel) Cancel = true;
    }
    void MenuSelect(clsMenu& sender, std::int32_t Key) override { events.push_back({"select", &sender, Key}); }
    void InitMenu(clsMenu& sender) override { events.push_back({"init", &sender, 0}); }
    void CloseMenu(clsMenu& sender) override { events.push_back({"close", &sender, 0}); }

    std::vector<std::int32_t> Clicks() const {
        std::vector<std::int32_t> keys;
        for (const Event& e : events)
            if (e.what == "click") keys.push_back(e.key);
        return keys;
    }
    int Count(const std::string& what, const clsMenu* sender) const {
        int n = 0;
        for (const Event& e : events) n += e.what == what && e.sender == sender;
        return n;
    }
    std::vector<Event> events;
    bool cancel = false;
};

// Asks Windows directly instead of clsMenu, so the TAB and the access caption behind it are
// visible. The zeroed buffer makes an item without text come out as an empty string.
std::string MenuText(HMENU menu, UINT position) {
    wchar_t buffer[256] = {};
    GetMenuStringW(menu, position, buffer, 256, MF_BYPOSITION);
    return WideToUtf8(buffer);
}

class Menu : public ::testing::Test {
protected:
    // Posting only queues the message. The pump delivers it before the caller looks at the
    // recorder.
    void Post(UINT msg, WPARAM wp, LPARAM lp) {
        PostMessageW(window_.get(), msg, wp, lp);
        MenuTestWindow::Pump();
    }
    // The window and the recorder are fixture members, so both outlive the menu objects, which are
    // locals of the test bodies.
    MenuTestWindow window_;
    Recorder recorder_;
};

TEST_F(Menu, ItemsKeepTheOrderTheyWereAddedIn) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    // The keys have gaps and none equals its own position, so mixing up key and index cannot pass:
    // 61 sits at index 4.
    const std::vector<std::int32_t> keys{50, 51, 52, 60, 61, 62, 70, 71, 80, 99};
    // Position -1 appends. Any other position used in these tests inserts, as key 7 does at 0
    // below.
    for (std::int32_t key : keys)
        ASSERT_TRUE(menu.AddItem(key, -1, "項目" + std::to_string(key), "", nullptr, 0, nullptr));
    ASSERT_EQ(menu.ItemCount(), 10);
    for (std::int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(menu.ItemKey(i), keys[i]);
        // MF_BYPOSITION makes the first argument an index; with MF_BYCOMMAND the same argument is
        // a key.
        EXPECT_EQ(menu.ItemCaption(i, MF_BYPOSITION), "項目" + std::to_string(keys[i]));
        EXPECT_EQ(menu.ItemIndex(keys[i]), i);
    }
    EXPECT_EQ(menu.ItemIndex(61), 4);
    EXPECT_EQ(menu.ItemKey(4), 61);
    // Both lookups answer -1 for nothing found: here an unknown key, and next index 10 when the
    // items are numbered 0 to 9.
    EXPECT_EQ(menu.ItemIndex(12345), -1);
    EXPECT_EQ(menu.ItemKey(10), -1);
    // Inserted at a position, not appended.
    ASSERT_TRUE(menu.AddItem(7, 0, "先頭", "", nullptr, 0, nullptr));
    EXPECT_EQ(menu.ItemKey(0), 7);
    // The insertion at 0 moved 61 from index 4 to 5. An index is only good until the next
    // insertion or removal, while a key stays valid.
    EXPECT_EQ(menu.ItemIndex(61), 5);
}

TEST_F(Menu, ACommandRaisesOneClickPerItemWithItsKey) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    // Above 32767 on purpose. Read as a signed 16-bit value, the command's low word becomes 40000
    // - 65536 = -25536, which does not equal the key.
    ASSERT_TRUE(menu.AddItem(40000, -1, "四万", "", nullptr, 0, nullptr));
    ASSERT_TRUE(menu.AddItem(20, -1, "二十", "", nullptr, 0, nullptr));
    ASSERT_TRUE(menu.AddItem(20, -1, "もう一つの二十", "", nullptr, 0, nullptr));
    // The key itself is kept in full; it is only the comparison with an arriving command that
    // fails.
    ASSERT_EQ(menu.ItemKey(1), 40000);

    struct Case {
        WPARAM wp;
        LPARAM lp;
        std::vector<std::int32_t> clicks;
    };
    // In WM_COMMAND a high word of 1 marks an accelerator and a non-zero lParam names a control.
    // Only with both at zero does the command come from a menu, so only those cases can expect
    // clicks.
    const Case cases[] = {
        {10, 0, {10}},
        {20, 0, {20, 20}},                     // two items with the key: two clicks
        {40000, 0, {}},                        // the signed low word never matches
        {MAKEWPARAM(10, 1), 0, {}},            // an accelerator
        {10, reinterpret_cast<LPARAM>(window_.get()), {}},  // a control's notification
        {11, 0, {}},
    };
    for (const Case& c : cases) {
        // The cases share one menu and one recorder, so the clicks of the case before have to go
        // first.
        recorder_.events.clear();
        Post(WM_COMMAND, c.wp, c.lp);
        EXPECT_EQ(recorder_.Clicks(), c.clicks) << c.wp;
    }
}

TEST_F(Menu, CancelKeepsTheCommandFromTheWindow) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    // The pass without cancel is the control: it shows that the command does reach the window
    // normally, so the 0 in the second pass is the work of Cancel.
    for (bool cancel : {false, true}) {
        recorder_.cancel = cancel;
        window_.Forget();
        Post(WM_COMMAND, 10, 0);
        EXPECT_EQ(window_.CountOf(WM_COMMAND), cancel ? 0 : 1) << cancel;
    }
}

TEST_F(Menu, TheSystemMenuObjectSeesEverySystemCommand) {
    clsMenu popup(&recorder_);
    clsMenu sys(&recorder_);
    ASSERT_TRUE(popup.Create(window_.get(), clsMenu::kPopUp));
    // The same number as the system command sent at the end. The popup was created first and owns
    // this key, but it must not react, since the message is WM_SYSCOMMAND and not WM_COMMAND.
    ASSERT_TRUE(popup.AddItem(43, -1, "四十三", "", nullptr, 0, nullptr));
    ASSERT_TRUE(sys.Create(window_.get(), clsMenu::kSystemMenu));
    // With FALSE, GetSystemMenu returns the window's own modifiable system menu. The object works
    // on that handle and not on a menu of its own.
    EXPECT_EQ(sys.hMenu(), GetSystemMenu(window_.get(), FALSE));

    SendMessageW(window_.get(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].sender, &sys);
    // 0xF060 is 61536, reported unsigned. Read as a signed word, as for WM_COMMAND, it would be
    // -4000.
    EXPECT_EQ(recorder_.events[0].key, 0xF060);
    EXPECT_EQ(window_.CountOf(WM_CLOSE), 1);  // the window's default processing went on

    // A popup's key arriving as a system command is the system menu's click.
    recorder_.events.clear();
    // No item with key 43 was added to sys, so a system command is reported without a search for a
    // matching item.
    SendMessageW(window_.get(), WM_SYSCOMMAND, 43, 0);
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].sender, &sys);
    EXPECT_EQ(recorder_.events[0].key, 43);
}

TEST_F(Menu, OpeningRaisesInitOnlyOnItsOwnMenuAndClosingOnAll) {
    clsMenu one(&recorder_);
    clsMenu two(&recorder_);
    ASSERT_TRUE(one.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(two.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(one.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    ASSERT_TRUE(two.AddItem(20, -1, "二十", "", nullptr, 0, nullptr));

    // WM_INITMENUPOPUP carries the opening menu's handle in wParam. Each object has to compare it
    // with its own handle to stay quiet about other menus.
    SendMessageW(window_.get(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(one.hMenu()), 0);
    EXPECT_EQ(recorder_.Count("init", &one), 1);
    EXPECT_EQ(recorder_.Count("init", &two), 0);

    // WM_MENUSELECT has the item's key in the low word, the flags in the high word and the menu in
    // lParam.
    SendMessageW(window_.get(), WM_MENUSELECT, MAKEWPARAM(20, MF_HILITE), reinterpret_cast<LPARAM>(two.hMenu()));
    EXPECT_EQ(recorder_.Count("select", &two), 1);
    EXPECT_EQ(recorder_.Count("select", &one), 0);

    // Flags of 0xFFFF with a null menu are how Windows reports that a menu has closed. No handle
    // says which one, so both objects raise the event.
    SendMessageW(window_.get(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(recorder_.Count("close", &one), 1);
    EXPECT_EQ(recorder_.Count("close", &two), 1);
}

TEST_F(Menu, CheckAndEnabledStates) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));

    menu.ItemChecked(10, MF_BYCOMMAND, 1);
    // 8 is MF_CHECKED itself: the getter returns the flag and not 1. With a third argument
    // ItemChecked writes, with two it reads.
    EXPECT_EQ(menu.ItemChecked(10, MF_BYCOMMAND), 8);
    EXPECT_EQ(GetMenuState(menu.hMenu(), 10, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    menu.ItemChecked(0, MF_BYPOSITION, 5);  // any non-zero value checks
    EXPECT_EQ(menu.ItemChecked(10, MF_BYCOMMAND), 8);
    menu.ItemChecked(10, MF_BYCOMMAND, 0);
    EXPECT_EQ(menu.ItemChecked(10, MF_BYCOMMAND), 0);

    // Writing a state, then reading it, from a raw starting state.
    struct Case {
        UINT startState;
        std::int32_t write;
        std::int32_t read;
    };
    // MF_GRAYED is 1 and MF_DISABLED is 2. From a start state of 3, writing 0 takes away only the
    // 2, so 1 is read back and the item stays gray; from 1 or 2 alone, writing 0 leaves nothing.
    const Case cases[] = {
        {0, 1, 1},
        {0, 2, 2},
        {0, 0, 0},
        {MF_GRAYED, 0, 0},
        {MF_GRAYED, 1, 1},
        {MF_DISABLED, 0, 0},
        {MF_GRAYED | MF_DISABLED, 0, 1},  // one flag per write: still grayed
        {MF_GRAYED | MF_DISABLED, 1, 1},
    };
    for (const Case& c : cases) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE;
        // The check mark is part of each start state, so that a write which replaced the whole
        // state instead of one flag would show up.
        info.fState = c.startState | MFS_CHECKED;
        // FALSE makes 10 a command id and not a position.
        ASSERT_TRUE(SetMenuItemInfoW(menu.hMenu(), 10, FALSE, &info));
        menu.ItemEnabled(10, MF_BYCOMMAND, c.write);
        EXPECT_EQ(menu.ItemEnabled(10, MF_BYCOMMAND), c.read) << c.startState << " " << c.write;
        EXPECT_EQ(menu.ItemChecked(10, MF_BYCOMMAND), 8) << "other flags stay";
        const bool grayedOnScreen = (GetMenuState(menu.hMenu(), 10, MF_BYCOMMAND) & MF_GRAYED) != 0;
        // Asks Windows rather than the object, so a getter and a setter that agree on something
        // wrong are caught. A state of 2 is disabled but not gray, so only a read of 1 may go with
        // MF_GRAYED.
        EXPECT_EQ(grayedOnScreen, c.read == 1) << c.startState << " " << c.write;
    }
}

TEST_F(Menu, HiliteAndDefaultFlags) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    menu.ItemDefault(10, MF_BYCOMMAND, true);
    EXPECT_TRUE(menu.ItemDefault(10, MF_BYCOMMAND));
    // FALSE asks for the default item's id rather than its position, hence 10 and not 0.
    EXPECT_EQ(GetMenuDefaultItem(menu.hMenu(), FALSE, 0), 10u);
    menu.ItemDefault(10, MF_BYCOMMAND, false);
    EXPECT_FALSE(menu.ItemDefault(10, MF_BYCOMMAND));
    // Written by position 0 and read by key 10: both ways of addressing have to reach the same
    // item.
    menu.ItemHilite(0, MF_BYPOSITION, true);
    EXPECT_TRUE(menu.ItemHilite(10, MF_BYCOMMAND));
    menu.ItemHilite(0, MF_BYPOSITION, false);
    EXPECT_FALSE(menu.ItemHilite(10, MF_BYCOMMAND));
}

TEST_F(Menu, CaptionAndAccessCaptionWrites) {
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    // The caption's part after a TAB gives way to the access caption.
    ASSERT_TRUE(menu.AddItem(10, -1, "開く\t無視", "Ctrl+O", nullptr, 0, nullptr));
    // Windows keeps one string per item, with the caption and the access caption joined by a TAB.
    // Each getter returns one half, and each setter has to rebuild the string around the half it
    // does not change.
    EXPECT_EQ(MenuText(menu.hMenu(), 0), "開く\tCtrl+O");
    EXPECT_EQ(menu.ItemCaption(10, MF_BYCOMMAND), "開く");
    EXPECT_EQ(menu.ItemAccessCaption(10, MF_BYCOMMAND), "Ctrl+O");

    menu.ItemCaption(10, MF_BYCOMMAND, "保存する");
    EXPECT_EQ(MenuText(menu.hMenu(), 0), "保存する\tCtrl+O");
    menu.ItemAccessCaption(0, MF_BYPOSITION, "F12");
    EXPECT_EQ(MenuText(menu.hMenu(), 0), "保存する\tF12");
    // An empty access caption takes the TAB away as well, so no empty column is left behind.
    menu.ItemAccessCaption(10, MF_BYCOMMAND, "");
    EXPECT_EQ(MenuText(menu.hMenu(), 0), "保存する");
    EXPECT_EQ(menu.ItemAccessCaption(10, MF_BYCOMMAND), "");

    // A separator has no text; a key that is not there reads the untouched buffer.
    ASSERT_TRUE(menu.AddItem(11, -1, "", "", nullptr, 0x800, nullptr));
    // 0x800 is MFT_SEPARATOR, passed through AddItem and read back unchanged.
    EXPECT_EQ(menu.ItemType(11, MF_BYCOMMAND), 0x800u);
    EXPECT_EQ(menu.ItemCaption(11, MF_BYCOMMAND), "");
    // A separator gives an empty caption and an absent key gives 256 spaces, so the two results
    // differ.
    EXPECT_EQ(menu.ItemCaption(999, MF_BYCOMMAND), std::string(256, ' '));
    EXPECT_EQ(menu.ItemAccessCaption(999, MF_BYCOMMAND), "");
    menu.ItemCaption(999, MF_BYCOMMAND, "無い");
    // Only keys 10 and 11 exist: writing a caption to an absent key must not create an item.
    EXPECT_EQ(menu.ItemCount(), 2);
}

TEST_F(Menu, ClearItemWithoutAMenuDoesNothing) {
    clsMenu empty(&recorder_);
    // -1 means that there is no menu at all. A created menu that has been emptied, as at the end
    // of this test, counts 0.
    EXPECT_EQ(empty.ItemCount(), -1);
    empty.ClearItem();
    EXPECT_EQ(empty.hMenu(), nullptr);
    EXPECT_FALSE(empty.RemoveItem(0, MF_BYPOSITION));
    EXPECT_EQ(empty.ItemIndex(10), -1);

    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    for (std::int32_t key : {1, 2, 3}) ASSERT_TRUE(menu.AddItem(key, -1, "x", "", nullptr, 0, nullptr));
    EXPECT_TRUE(menu.RemoveItem(2, MF_BYCOMMAND));
    // With key 2 removed, key 3 moves from index 2 to index 1.
    EXPECT_EQ(menu.ItemIndex(3), 1);
    menu.ClearItem();
    EXPECT_EQ(menu.ItemCount(), 0);
}

TEST_F(Menu, AMenuBarIsRefusedOnAWindowThatHasOne) {
    {
        // The inner scope ends the life of bar while the window goes on, so that its release can
        // be checked afterwards.
        clsMenu bar(&recorder_);
        ASSERT_TRUE(bar.Create(window_.get(), clsMenu::kMenuBar));
        EXPECT_EQ(GetMenu(window_.get()), bar.hMenu());
        clsMenu second(&recorder_);
        // The window's menu belongs to bar. A refused object must end up without a handle and
        // without becoming a client of the window.
        EXPECT_FALSE(second.Create(window_.get(), clsMenu::kMenuBar));
        EXPECT_EQ(second.hMenu(), nullptr);
        ASSERT_TRUE(bar.AddItem(10, -1, "ファイル", "", nullptr, 0, nullptr));
        // Only the first object is a client: one command, one click.
        Post(WM_COMMAND, 10, 0);
        EXPECT_EQ(recorder_.Clicks(), (std::vector<std::int32_t>{10}));
    }
    // Released: the window no longer shows a destroyed menu, and is unhooked.
    EXPECT_EQ(GetMenu(window_.get()), nullptr);
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
}

TEST_F(Menu, ReleasingTheSystemMenuObjectGivesTheWindowItsStandardMenuBack) {
    // On the heap, so that it can be released at a chosen moment, after the system menu object.
    auto popup = std::make_unique<clsMenu>(&recorder_);
    ASSERT_TRUE(popup->Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(popup->AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    // Kept apart from the object, because the handle is checked again after the object is gone.
    const HMENU popupMenu = popup->hMenu();
    {
        clsMenu sys(&recorder_);
        ASSERT_TRUE(sys.Create(window_.get(), clsMenu::kSystemMenu));
        ASSERT_TRUE(sys.AddItem(43, -1, "右クリックメニュー", "", nullptr, 0, popupMenu));
        // The item was appended behind the standard ones, so it is found at the count minus 1.
        EXPECT_EQ(sys.ItemDropDownMenu(sys.ItemCount() - 1, MF_BYPOSITION), popupMenu);
        EXPECT_EQ(sys.ItemKey(sys.ItemCount() - 1), -1);  // an item that opens a submenu
    }
    // Fetched again, since the handle that sys worked on need not survive the reset.
    const HMENU sysMenu = GetSystemMenu(window_.get(), FALSE);
    ASSERT_NE(sysMenu, nullptr);
    EXPECT_GT(GetMenuItemCount(sysMenu), 0);
    // GetMenuState gives -1 for an item that does not exist, so this shows that the standard Close
    // item is there.
    EXPECT_NE(GetMenuState(sysMenu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    // The added item must be gone. DestroyMenu also destroys submenus, so the popup has to be
    // detached before the changed system menu is dropped.
    for (int i = 0; i < GetMenuItemCount(sysMenu); ++i) EXPECT_NE(GetSubMenu(sysMenu, i), popupMenu) << i;
    EXPECT_TRUE(IsMenu(popupMenu));  // the popup was its own object's, and still is
    EXPECT_EQ(window_.CurrentProc(), &mojMessage::WindowProc);  // the popup is still a client
    popup.reset();
    EXPECT_FALSE(IsMenu(popupMenu));
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
}

TEST_F(Menu, AWindowDestroyedFirstTakesOnlyItsOwnMenus) {
    auto doomed = std::make_unique<MenuTestWindow>();
    auto popup = std::make_unique<clsMenu>(&recorder_);
    // Stays alive past both the window and the popup, so its destructor runs when the menu it was
    // created for no longer exists.
    clsMenu sys(&recorder_);
    ASSERT_TRUE(popup->Create(doomed->get(), clsMenu::kPopUp));
    ASSERT_TRUE(sys.Create(doomed->get(), clsMenu::kSystemMenu));
    // Attached as a submenu, the popup would be destroyed along with the window's system menu. It
    // has to be detached before that happens, because its own object still owns it.
    ASSERT_TRUE(sys.AddItem(43, -1, "右クリックメニュー", "", nullptr, 0, popup->hMenu()));
    const HMENU popupMenu = popup->hMenu();
    doomed.reset();
    EXPECT_TRUE(IsMenu(popupMenu));
    // This handle belonged to the window and died with it, so the object must forget it; the
    // popup's handle stays valid until popup is released.
    EXPECT_EQ(sys.hMenu(), nullptr);
    popup.reset();
    EXPECT_FALSE(IsMenu(popupMenu));
}

TEST_F(Menu, PopUpAtThePointer) {
    // A popup menu is tracked and dismissed properly only when its owner window is in the
    // foreground.
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    SetForegroundWindow(window_.get());
    MenuTestWindow::Pump();
    clsMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), clsMenu::kPopUp));
    ASSERT_TRUE(menu.AddItem(10, -1, "終了", "", nullptr, 0, nullptr));
    ASSERT_TRUE(SetCursorPos(150, 160));
    // The position is read back, because the system may adjust the requested point to fit the
    // screen.
    POINT pointer{};
    GetCursorPos(&pointer);

    // While the menu is open: find its window, note where it is, close it.
    static RECT shown;
    static bool found;
    // Statics keep their values when the test is repeated in the same process, so they are reset
    // here.
    shown = RECT{};
    found = false;
    // PopUpMenuEx does not return until the menu closes, but the menu's message loop still
    // dispatches timers, so this callback runs while it is open. Without a window, SetTimer
    // chooses the id itself, and the returned value is needed to stop the timer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        // #32768 is the system's window class for menus.
        if (HWND popupWindow = FindWindowW(L"#32768", nullptr); popupWindow && IsWindowVisible(popupWindow)) {
            GetWindowRect(popupWindow, &shown);
            found = true;
        }
        EndMenu();  // never left open, found or not
    });
    // The 0, 0 must not put the menu in the corner of the screen: the checks below expect it at
    // the pointer.
    EXPECT_TRUE(menu.PopUpMenuEx(TPM_RIGHTBUTTON, 0, 0, nullptr));
    KillTimer(nullptr, timer);
    EXPECT_EQ(recorder_.Count("init", &menu), 1);
    // Stops here if no menu window was seen, as the rectangle would then still be all zeros.
    ASSERT_TRUE(found);
    EXPECT_EQ(shown.left, pointer.x);
    EXPECT_EQ(shown.top, pointer.y);
}

}  // namespace
}  // namespace quillet
