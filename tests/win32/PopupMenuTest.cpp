// The menu object on real windows and menus.
#include "win32/menu/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "tests/support/MenuTestWindow.h"

namespace quillet {
namespace {

using test::MenuTestWindow;

// One call made on the recorder. Several menus of a test may share one listener, so the sender's
// address tells which of them called; it is only compared, never followed. An "init" event carries
// key 0, which says nothing about an item.
struct Event {
    std::string what;  // "click", "init"
    const PopupMenu* sender;
    std::int32_t key;
};

// The listener the menu objects report to. It appends calls in the order they come and never
// empties itself, so a test that counts per command has to clear events first.
class Recorder final : public PopupMenuEvents {
public:
    void MenuClick(PopupMenu& sender, std::int32_t key, bool& claim) override {
        events.push_back({"click", &sender, key});
        // With cancel off, claim is left as the caller passed it rather than set to false.
        if (cancel) claim = true;
    }
    void InitMenu(PopupMenu& sender) override { events.push_back({"init", &sender, 0}); }

    // Keys of the clicks in order of arrival, repeats kept: a command that fires two items with
    // key 20 gives {20, 20}. Init events are left out.
    std::vector<std::int32_t> Clicks() const {
        std::vector<std::int32_t> keys;
        for (const Event& e : events)
            if (e.what == "click") keys.push_back(e.key);
        return keys;
    }
    // The whole condition is evaluated before the addition, so an event adds 1 only when both its
    // kind and its sender match.
    int Count(const std::string& what, const PopupMenu* sender) const {
        int n = 0;
        for (const Event& e : events) n += e.what == what && e.sender == sender;
        return n;
    }
    std::vector<Event> events;
    bool cancel = false;
};

// Reads from the real menu, by position, so the result includes the TAB and accelerator text if
// there are any. The buffer is zeroed first, so an item without text gives an empty string; longer
// text is cut at 255 characters.
std::string MenuText(HMENU menu, UINT position) {
    wchar_t buffer[256] = {};
    GetMenuStringW(menu, position, buffer, 256, MF_BYPOSITION);
    return WideToUtf8(buffer);
}

// The grayed, disabled and checked flags of an item, as the menu itself keeps them.
UINT StateFlags(HMENU menu, UINT key) {
    return GetMenuState(menu, key, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
}

// Follows three handles to three ends: one passes through two moves and dies with its last owner,
// one dies when its holder is assigned another, and one is released and survives.
TEST(UniqueMenu, DestroysItsMenuUnlessItHandsItOver) {
    const HMENU kept = CreatePopupMenu();
    const HMENU handedOver = CreatePopupMenu();
    const HMENU replaced = CreatePopupMenu();
    ASSERT_TRUE(kept && handedOver && replaced);
    {
        UniqueMenu first(kept);
        UniqueMenu moved(std::move(first));
        // The moved-from object must be empty, or its destructor would destroy a menu that now
        // belongs to another owner.
        EXPECT_FALSE(first);
        EXPECT_EQ(moved.get(), kept);
        UniqueMenu target(replaced);
        target = std::move(moved);  // the menu it held goes
        EXPECT_EQ(target.get(), kept);
        // Checked while target is still alive, so it is the assignment that destroyed the old menu
        // and not the end of the block.
        EXPECT_FALSE(IsMenu(replaced));

        UniqueMenu other(handedOver);
        EXPECT_EQ(other.release(), handedOver);
        EXPECT_FALSE(other);
        EXPECT_EQ(other.get(), nullptr);
    }
    EXPECT_FALSE(IsMenu(kept));       // destroyed by its last owner
    EXPECT_TRUE(IsMenu(handedOver));  // released: whoever took it destroys it
    DestroyMenu(handedOver);
}

// The window and the recorder are fixture members, so they outlive the menu objects a test body
// creates as locals.
class Menu : public ::testing::Test {
protected:
    // The message goes through the queue, as a real menu command does, and is pumped before
    // returning, so a test can check its effects on the next line.
    void Post(UINT msg, WPARAM wp, LPARAM lp) {
        PostMessageW(window_.get(), msg, wp, lp);
        MenuTestWindow::Pump();
    }
    MenuTestWindow window_;
    Recorder recorder_;
};

TEST_F(Menu, ItemsKeepTheOrderTheyWereAddedIn) {
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    // No key equals its own position, so mixing up the two shows at once: position 4 holds key 61.
    const std::vector<std::int32_t> keys{50, 51, 52, 60, 61, 62, 70, 71, 80, 99};
    for (std::int32_t key : keys)
        ASSERT_TRUE(menu.AddItem(key, -1, "項目" + std::to_string(key), "", nullptr, 0, nullptr));
    ASSERT_EQ(menu.ItemCount(), 10);
    for (std::int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(menu.ItemKey(i), keys[i]);
        EXPECT_EQ(MenuText(menu.Handle(), static_cast<UINT>(i)), "項目" + std::to_string(keys[i]));
    }
    EXPECT_EQ(menu.ItemKey(4), 61);
    // One past the last item gives -1, which is how a position without an item reads.
    EXPECT_EQ(menu.ItemKey(10), -1);
    // Inserted at a position, not appended.
    ASSERT_TRUE(menu.AddItem(7, 0, "先頭", "", nullptr, 0, nullptr));
    // The insertion moves the rest down by one: key 61 goes from position 4 to 5.
    EXPECT_EQ(menu.ItemKey(0), 7);
    EXPECT_EQ(menu.ItemKey(5), 61);
}

TEST_F(Menu, ACommandRaisesOneClickPerItemWithItsKey) {
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    // 40000 does not fit a signed 16-bit word: read that way it becomes 40000 - 65536 = -25536.
    // The item can still be added and its key read back whole, as checked below, but a command
    // with that number finds no item.
    ASSERT_TRUE(menu.AddItem(40000, -1, "四万", "", nullptr, 0, nullptr));
    ASSERT_TRUE(menu.AddItem(20, -1, "二十", "", nullptr, 0, nullptr));
    ASSERT_TRUE(menu.AddItem(20, -1, "もう一つの二十", "", nullptr, 0, nullptr));
    ASSERT_EQ(menu.ItemKey(1), 40000);

    struct Case {
        WPARAM wp;
        LPARAM lp;
        std::vector<std::int32_t> clicks;
    };
    // For a menu command both the high word of wParam and lParam are 0. A high word of 1 marks an
    // accelerator and a non-zero lParam names a control, so key 10 in the low word must not count
    // as a click in those two cases.
    const Case cases[] = {
        {10, 0, {10}},
        {20, 0, {20, 20}},                                  // two items with the key: two clicks
        {40000, 0, {}},                                     // the signed low word never matches
        {MAKEWPARAM(10, 1), 0, {}},                         // an accelerator
        {10, reinterpret_cast<LPARAM>(window_.get()), {}},  // a control's notification
        {11, 0, {}},
    };
    for (const Case& c : cases) {
        // The recorder accumulates, so without this a case would also see the clicks of those
        // before it.
        recorder_.events.clear();
        Post(WM_COMMAND, c.wp, c.lp);
        EXPECT_EQ(recorder_.Clicks(), c.clicks) << c.wp;
    }
}

TEST_F(Menu, CancelKeepsTheCommandFromTheWindow) {
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    // The uncancelled round shows that the command does reach the window, which gives the count of
    // 0 in the cancelled round its meaning.
    for (bool cancel : {false, true}) {
        recorder_.cancel = cancel;
        window_.Forget();
        Post(WM_COMMAND, 10, 0);
        EXPECT_EQ(window_.CountOf(WM_COMMAND), cancel ? 0 : 1) << cancel;
    }
}

TEST_F(Menu, TheSystemMenuObjectSeesEverySystemCommand) {
    PopupMenu popup(&recorder_);
    PopupMenu sys(&recorder_);
    ASSERT_TRUE(popup.Create(window_.get(), PopupMenu::kNewPopup));
    // The popup owns an item with key 43, used at the end to show that a matching key in another
    // menu does not draw the click away from the system menu object.
    ASSERT_TRUE(popup.AddItem(43, -1, "四十三", "", nullptr, 0, nullptr));
    ASSERT_TRUE(sys.Create(window_.get(), PopupMenu::kSystemMenu));
    EXPECT_EQ(sys.Handle(), GetSystemMenu(window_.get(), FALSE));

    SendMessageW(window_.get(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // Two menu objects watch the same window, yet only one event may come of one system command.
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].sender, &sys);
    EXPECT_EQ(recorder_.events[0].key, 0xF060);
    EXPECT_EQ(window_.CountOf(WM_CLOSE), 1);  // the window's default processing went on

    // A popup's key arriving as a system command is the system menu's click.
    recorder_.events.clear();
    SendMessageW(window_.get(), WM_SYSCOMMAND, 43, 0);
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].sender, &sys);
    // The key arrives unmasked: 43 is 0x2B, and dropping the low four bits, as is usual for system
    // commands, would give 32.
    EXPECT_EQ(recorder_.events[0].key, 43);
}

TEST_F(Menu, OpeningRaisesInitOnlyOnItsOwnMenu) {
    PopupMenu one(&recorder_);
    PopupMenu two(&recorder_);
    ASSERT_TRUE(one.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(two.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(one.AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    ASSERT_TRUE(two.AddItem(20, -1, "二十", "", nullptr, 0, nullptr));

    // wParam carries the handle of the menu about to open; that handle decides which of the two
    // objects reports it.
    SendMessageW(window_.get(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(one.Handle()), 0);
    EXPECT_EQ(recorder_.Count("init", &one), 1);
    EXPECT_EQ(recorder_.Count("init", &two), 0);
}

TEST_F(Menu, CheckAndEnabledStates) {
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(menu.AddItem(10, -1, "十", "", nullptr, 0, nullptr));

    menu.SetItemChecked(10, MF_BYCOMMAND, 1);
    EXPECT_EQ(StateFlags(menu.Handle(), 10), static_cast<UINT>(MF_CHECKED));
    // The item is already checked here, so this also shows that a write sets the mark and does not
    // toggle it.
    menu.SetItemChecked(0, MF_BYPOSITION, 5);  // any non-zero value checks
    EXPECT_EQ(StateFlags(menu.Handle(), 10), static_cast<UINT>(MF_CHECKED));
    menu.SetItemChecked(10, MF_BYCOMMAND, 0);
    EXPECT_EQ(StateFlags(menu.Handle(), 10), 0u);

    // Writing a state from a raw starting state: the flags the menu is left with.
    struct Case {
        UINT startState;
        std::int32_t write;
        UINT flags;
    };
    // Read as starting flags, value written, flags left. Writing 1 grays, 2 disables and 0 takes a
    // flag away. Graying an item that has both flags leaves only the grayed one.
    const Case cases[] = {
        {0, 1, MF_GRAYED},
        {0, 2, MF_DISABLED},
        {0, 0, 0},
        {MF_GRAYED, 0, 0},
        {MF_GRAYED, 1, MF_GRAYED},
        {MF_DISABLED, 0, 0},
        {MF_GRAYED | MF_DISABLED, 0, MF_GRAYED},  // one flag per write: still grayed
        {MF_GRAYED | MF_DISABLED, 1, MF_GRAYED},
    };
    for (const Case& c : cases) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE;
        // The state is set through the system call because the writes in the table leave one flag
        // at most, so they could not produce the start with both flags.
        info.fState = c.startState | MFS_CHECKED;
        ASSERT_TRUE(SetMenuItemInfoW(menu.Handle(), 10, FALSE, &info));
        menu.SetItemEnabled(10, MF_BYCOMMAND, c.write);
        // The check mark is another flag: it stays.
        EXPECT_EQ(StateFlags(menu.Handle(), 10), c.flags | MF_CHECKED) << c.startState << " " << c.write;
    }
}

TEST_F(Menu, AnItemsTextIsItsCaptionTabItsAcceleratorText) {
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    // The caption's part after a TAB gives way to the accelerator text.
    ASSERT_TRUE(menu.AddItem(10, -1, "開く\t無視", "Ctrl+O", nullptr, 0, nullptr));
    EXPECT_EQ(MenuText(menu.Handle(), 0), "開く\tCtrl+O");
    ASSERT_TRUE(menu.AddItem(11, -1, "保存する", "", nullptr, 0, nullptr));
    EXPECT_EQ(MenuText(menu.Handle(), 1), "保存する");

    // A separator has no text.
    ASSERT_TRUE(menu.AddItem(12, -1, "", "", nullptr, 0x800, nullptr));
    // The item is looked up by its key, 12, so a separator keeps its key as well as its type.
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoW(menu.Handle(), 12, FALSE, &info));
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_SEPARATOR));
    EXPECT_EQ(MenuText(menu.Handle(), 2), "");
    // The separator counts as an item.
    EXPECT_EQ(menu.ItemCount(), 3);
}

TEST_F(Menu, RemoveAllItemsWithoutAMenuDoesNothing) {
    PopupMenu empty(&recorder_);
    // -1 means there is no menu, as opposed to 0 for a menu without items, which is what
    // RemoveAllItems leaves below.
    EXPECT_EQ(empty.ItemCount(), -1);
    empty.RemoveAllItems();
    EXPECT_EQ(empty.Handle(), nullptr);
    EXPECT_FALSE(empty.RemoveItem(0, MF_BYPOSITION));
    EXPECT_EQ(empty.ItemKey(0), -1);

    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    for (std::int32_t key : {1, 2, 3}) ASSERT_TRUE(menu.AddItem(key, -1, "x", "", nullptr, 0, nullptr));
    EXPECT_TRUE(menu.RemoveItem(2, MF_BYCOMMAND));
    // Key 3 moves up from position 2 into the gap.
    EXPECT_EQ(menu.ItemKey(1), 3);
    menu.RemoveAllItems();
    EXPECT_EQ(menu.ItemCount(), 0);
}

// The system menu object lives in an inner block and the popup on the heap, so the test decides
// the order in which they end: the system menu object first, the popup after it.
TEST_F(Menu, ReleasingTheSystemMenuObjectGivesTheWindowItsStandardMenuBack) {
    auto popup = std::make_unique<PopupMenu>(&recorder_);
    ASSERT_TRUE(popup->Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(popup->AddItem(10, -1, "十", "", nullptr, 0, nullptr));
    const HMENU popupMenu = popup->Handle();
    {
        PopupMenu sys(&recorder_);
        ASSERT_TRUE(sys.Create(window_.get(), PopupMenu::kSystemMenu));
        ASSERT_TRUE(sys.AddItem(kKeyRightClickMenu, -1, "右クリックメニュー", "", nullptr, 0, popupMenu));
        EXPECT_EQ(GetSubMenu(sys.Handle(), sys.ItemCount() - 1), popupMenu);
        EXPECT_EQ(sys.ItemKey(sys.ItemCount() - 1), -1);  // an item that opens a submenu
    }
    // Fetched again because the handle the object used need not be the window's menu any more.
    const HMENU sysMenu = GetSystemMenu(window_.get(), FALSE);
    ASSERT_NE(sysMenu, nullptr);
    EXPECT_GT(GetMenuItemCount(sysMenu), 0);
    // GetMenuState returns -1 for a missing item, so this checks that the standard Close entry is
    // there.
    EXPECT_NE(GetMenuState(sysMenu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    // A restored menu that still linked to the popup would destroy it along with itself.
    for (int i = 0; i < GetMenuItemCount(sysMenu); ++i) EXPECT_NE(GetSubMenu(sysMenu, i), popupMenu) << i;
    EXPECT_TRUE(IsMenu(popupMenu));                           // the popup was its own object's, and still is
    EXPECT_EQ(window_.CurrentProc(), &subclass::WindowProc);  // the popup is still a client
    popup.reset();
    EXPECT_FALSE(IsMenu(popupMenu));
    // The window gets its own procedure back only once the last menu object on it is gone.
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
}

// Here the window dies while both menu objects live, the reverse of the usual order.
TEST_F(Menu, AWindowDestroyedFirstTakesOnlyItsOwnMenus) {
    auto doomed = std::make_unique<MenuTestWindow>();
    auto popup = std::make_unique<PopupMenu>(&recorder_);
    PopupMenu sys(&recorder_);
    ASSERT_TRUE(popup->Create(doomed->get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(sys.Create(doomed->get(), PopupMenu::kSystemMenu));
    ASSERT_TRUE(sys.AddItem(kKeyRightClickMenu, -1, "右クリックメニュー", "", nullptr, 0, popup->Handle()));
    const HMENU popupMenu = popup->Handle();
    doomed.reset();
    // Destroying a menu takes its attached submenus too, so the popup survives only if it was
    // detached from the system menu first.
    EXPECT_TRUE(IsMenu(popupMenu));
    EXPECT_EQ(sys.Handle(), nullptr);
    popup.reset();
    EXPECT_FALSE(IsMenu(popupMenu));
}

TEST_F(Menu, ShowsAtThePointer) {
    window_.ShowInFront();
    PopupMenu menu(&recorder_);
    ASSERT_TRUE(menu.Create(window_.get(), PopupMenu::kNewPopup));
    ASSERT_TRUE(menu.AddItem(10, -1, "終了", "", nullptr, 0, nullptr));
    ASSERT_TRUE(SetCursorPos(150, 160));
    // The position is read back rather than assumed, since the system may keep the pointer within
    // the screen.
    POINT pointer{};
    GetCursorPos(&pointer);

    // Must exist before the menu is shown, because its findings are read only after ShowAtPointer
    // has returned.
    test::OpenMenuWatch watch;
    EXPECT_TRUE(menu.ShowAtPointer(TPM_RIGHTBUTTON, 0, 0, nullptr));
    EXPECT_EQ(recorder_.Count("init", &menu), 1);
    ASSERT_TRUE(watch.Found());
    EXPECT_EQ(watch.Shown().left, pointer.x);
    EXPECT_EQ(watch.Shown().top, pointer.y);
}

}  // namespace
}  // namespace quillet
