/*
 * Wraps one Win32 menu and turns its window's messages into events. Create makes or fetches the
 * menu, stores the owner and registers with that window's message hook; from then on
 * CallBackWindow receives the messages and calls the events object. The item accessors fill a
 * MENUITEMINFOW, read the current values where a write would otherwise lose them, and write the
 * structure back. menu_ is the handle in use, while owned_ holds it just for menu bars and popups,
 * so teardown depends on the kind of menu and on whether the window has already gone.
 */
#include "menu/clsMenu.h"

#include <array>

#include "menu/MenuRules.h"
#include "menu/modWord.h"
#include "platform/win32/WinText.h"

namespace quillet {
namespace {

// Counts the closing null as well, so ItemText returns at most 255 characters of an item.
constexpr std::size_t kTextBuffer = 256;

// The structure starts zeroed, so a getter whose read fails reports 0, false or null for a field
// the call left alone. cbSize has to be set or Windows rejects the call.
MENUITEMINFOW Info(UINT mask) noexcept {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

// MFT_BITMAP is 4; adding MFT_MENUBARBREAK (0x20) or MFT_MENUBREAK (0x40) also starts a new
// column, which gives 0x24 and 0x44.
bool IsPictureType(UINT type) noexcept { return type == 4 || type == 0x24 || type == 0x44; }

// Message values are 32-bit on the menu's side; the upper half of a 64-bit WPARAM is unused.
std::int32_t Low32(WPARAM value) noexcept { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

clsMenu::~clsMenu() {
    if (menu_) {
        // A submenu belongs to whoever made it (the system menu carries the right-click
        // menu): it is detached, never destroyed with this menu.
        DetachSubMenus();
        // DeleteMenu also destroys a submenu hanging on the item, so the submenus must be detached
        // before this runs.
        if (kind_ != kSystemMenu) ClearItem();
    }
    // From here on the hook no longer delivers messages to this object while its menu is taken
    // apart.
    pUnregister();
    if (kind_ == kSystemMenu) {
        // Destroying the window's own system menu would leave it without one.
        if (menu_ && IsWindow(owner_)) GetSystemMenu(owner_, TRUE);
    } else if (kind_ == kMenuBar && menu_ && IsWindow(owner_) && GetMenu(owner_) == menu_) {
        // The bar is taken off the window before owned_ destroys it, or the window would keep a
        // dead handle. The GetMenu test leaves another bar in place if one has replaced this one.
        SetMenu(owner_, nullptr);
    }
    menu_ = nullptr;
    owned_.reset();
}

// booReturn is set to true when a handler cancels and is otherwise left as it came in. The 0
// returned at the end is then the message's result.
LRESULT clsMenu::CallBackWindow(HWND& /*hWnd*/, UINT& uMsg, WPARAM& wParam, LPARAM& lParam, bool& booReturn) {
    bool Cancel = false;
    const std::int32_t w = Low32(wParam);
    switch (uMsg) {
        case WM_COMMAND:
            // Menu commands only: no control notification, no accelerator.
            if (lParam != 0 || (HIWORD)(w) != 0) break;
            // The count is taken once before the loop. Two items with the same key raise MenuClick
            // twice and share one Cancel flag, so a cancel from either claims the message.
            for (std::int32_t i = 0, n = ItemCount(); i < n; ++i) {
                // Signed halves: a key above 32767 never equals its own message's low word.
                if ((LOWORD)(w) == ItemKey(i) && events_) {
                    events_->MenuClick(*this, ItemKey(i), Cancel);
                    if (Cancel) booReturn = true;
                }
            }
            break;
        case WM_SYSCOMMAND:
            if (kind_ == kSystemMenu && events_) {
                // The whole command value is passed as the key, and standard commands such as
                // SC_CLOSE arrive here too. Cancelling one of those keeps the window from acting
                // on it.
                events_->MenuClick(*this, w, Cancel);
                if (Cancel) booReturn = true;
            }
            break;
        case WM_INITMENUPOPUP:
            // Tells the handler that this menu is about to open, the moment to bring marks and
            // grayed items up to date. Popups of other menus fail the handle test.
            if (menu_ && reinterpret_cast<HMENU>(wParam) == menu_ && events_) events_->InitMenu(*this);
            break;
        case WM_MENUSELECT:
            if (menu_ && reinterpret_cast<HMENU>(lParam) == menu_) {
                for (std::int32_t i = 0, n = ItemCount(); i < n; ++i)
                    if ((LOWORD)(w) == ItemKey(i) && events_) events_->MenuSelect(*this, (LOWORD)(w));
            } else if (lParam == 0 && events_) {
                // Windows reports a closed menu with a null handle, so this event cannot tell
                // which of the window's menus was closed.
                events_->CloseMenu(*this);
            }
            break;
        case WM_NCDESTROY:
            // The window takes its menu bar and system menu with it; what they carry
            // as submenus stays with its own owners.
            if (kind_ == kSystemMenu || (kind_ == kMenuBar && menu_ && GetMenu(owner_) == menu_)) {
                DetachSubMenus();
                menu_ = nullptr;
                // The handle is let go without DestroyMenu because the window destroys it;
                // otherwise the destructor would destroy it a second time. A popup is not attached
                // to the window and stays owned.
                owned_.release();
            }
            break;
        default:
            break;
    }
    return 0;
}

// Gives -1 without a menu, so loops that run from 0 or count down from ItemCount() - 1 do nothing.
std::int32_t clsMenu::ItemCount() const noexcept { return menu_ ? GetMenuItemCount(menu_) : -1; }

// The first match wins when keys are duplicated; -1 means that no item has the key.
std::int32_t clsMenu::ItemIndex(std::int32_t lngKey) const noexcept {
    for (std::int32_t i = 0, n = ItemCount(); i < n; ++i)
        if (ItemKey(i) == lngKey) return i;
    return -1;
}

std::int32_t clsMenu::ItemKey(std::int32_t lngIndex) const noexcept {
    if (!menu_) return -1;
    // An item that opens a submenu has no id of its own here: Windows returns -1 for it, as it
    // does for a bad position.
    return static_cast<std::int32_t>(GetMenuItemID(menu_, lngIndex));
}

bool clsMenu::PopUpMenuEx(UINT enumFlags, std::int32_t lngX, std::int32_t lngY, HWND lngDsthWnd) noexcept {
    TPMPARAMS params{};
    params.cbSize = sizeof params;
    // The menu is placed so that it does not cover this window's rectangle. If the rectangle
    // cannot be read, an empty one excludes nothing.
    if (lngDsthWnd && !GetWindowRect(lngDsthWnd, &params.rcExclude)) params.rcExclude = RECT{};
    POINT pointer{};
    GetCursorPos(&pointer);
    // Zero stands for the pointer's position, separately for x and y: (0, 300) opens at the
    // pointer's column on row 300. Screen coordinate 0 itself therefore cannot be requested.
    const int x = lngX != 0 ? lngX : pointer.x;
    const int y = lngY != 0 ? lngY : pointer.y;
    // The choice normally arrives as WM_COMMAND and becomes MenuClick. With TPM_RETURNCMD in
    // enumFlags, Windows returns the chosen id instead, which is reduced to true here.
    return TrackPopupMenuEx(menu_, enumFlags, x, y, owner_, &params) != FALSE;
}

std::int32_t clsMenu::ItemRectPart(std::int32_t lngPosition, std::int32_t enumPosition, int part) const noexcept {
    // GetMenuItemRect knows positions only, so a key is looked up first.
    const std::int32_t position = enumPosition == 0 ? ItemIndex(lngPosition) : lngPosition;
    RECT rc{};
    // A failed call gives 0, which callers cannot tell from a real coordinate of 0. Positions are
    // in screen coordinates.
    if (!GetMenuItemRect(owner_, menu_, static_cast<UINT>(position), &rc)) return 0;
    switch (part) {
        case 0: return rc.left;
        case 1: return rc.top;
        case 2: return rc.right - rc.left;
        default: return rc.bottom - rc.top;
    }
}

std::int32_t clsMenu::ItemLeft(std::int32_t p, std::int32_t e) const noexcept { return ItemRectPart(p, e, 0); }
std::int32_t clsMenu::ItemTop(std::int32_t p, std::int32_t e) const noexcept { return ItemRectPart(p, e, 1); }
std::int32_t clsMenu::ItemWidth(std::int32_t p, std::int32_t e) const noexcept { return ItemRectPart(p, e, 2); }
std::int32_t clsMenu::ItemHeight(std::int32_t p, std::int32_t e) const noexcept { return ItemRectPart(p, e, 3); }

bool clsMenu::ReadInfo(std::int32_t lngPosition, std::int32_t enumPosition, MENUITEMINFOW& info) const noexcept {
    // Any nonzero enumPosition selects by position here, so 1 works as well as MF_BYPOSITION. The
    // result is false without a menu or when Windows finds no such item.
    return menu_ && GetMenuItemInfoW(menu_, static_cast<UINT>(lngPosition), enumPosition != 0, &info) != FALSE;
}

bool clsMenu::WriteInfo(std::int32_t lngPosition, std::int32_t enumPosition, MENUITEMINFOW& info) noexcept {
    return menu_ && SetMenuItemInfoW(menu_, static_cast<UINT>(lngPosition), enumPosition != 0, &info) != FALSE;
}

// MIIM_STATE replaces the whole state word, so the present one is read first and a single flag
// changed. Setting the check mark thus keeps an item grayed or default.
void clsMenu::WriteStateFlag(std::int32_t lngPosition, std::int32_t enumPosition, UINT flag, bool on) noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(lngPosition, enumPosition, info);
    info.fState = on ? (info.fState | flag) : (info.fState & ~flag);
    WriteInfo(lngPosition, enumPosition, info);
}

bool clsMenu::ItemHilite(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(p, e, info);
    return (info.fState & MFS_HILITE) != 0;
}
void clsMenu::ItemHilite(std::int32_t p, std::int32_t e, bool booHilite) noexcept {
    WriteStateFlag(p, e, MFS_HILITE, booHilite);
}

bool clsMenu::ItemDefault(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(p, e, info);
    return (info.fState & MFS_DEFAULT) != 0;
}
void clsMenu::ItemDefault(std::int32_t p, std::int32_t e, bool booDefault) noexcept {
    WriteStateFlag(p, e, MFS_DEFAULT, booDefault);
}

// Checks one item of the range and clears the others. Windows also marks the checked item with
// MFT_RADIOCHECK, which ItemType filters out.
bool clsMenu::RadioCheckGroup(std::int32_t lngFirstPosition, std::int32_t lngLastPosition,
                              std::int32_t lngCheckPosition, std::int32_t enumPosition) noexcept {
    return menu_ && CheckMenuRadioItem(menu_, static_cast<UINT>(lngFirstPosition), static_cast<UINT>(lngLastPosition),
                                       static_cast<UINT>(lngCheckPosition), static_cast<UINT>(enumPosition)) != FALSE;
}

HBITMAP clsMenu::ItemUseUnCheckMark(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_CHECKMARKS);
    ReadInfo(p, e, info);
    return info.hbmpUnchecked;
}
void clsMenu::ItemUseUnCheckMark(std::int32_t p, std::int32_t e, HBITMAP lngNewCheck) noexcept {
    MENUITEMINFOW info = Info(MIIM_CHECKMARKS);
    // MIIM_CHECKMARKS writes both bitmaps at once; without this read the checked bitmap would be
    // reset to null. The setter for the checked bitmap reads first for the same reason.
    ReadInfo(p, e, info);
    info.hbmpUnchecked = lngNewCheck;
    WriteInfo(p, e, info);
}

void clsMenu::ItemUseCheckMark(std::int32_t p, std::int32_t e, HBITMAP lngNewCheck) noexcept {
    MENUITEMINFOW info = Info(MIIM_CHECKMARKS);
    ReadInfo(p, e, info);
    info.hbmpChecked = lngNewCheck;
    WriteInfo(p, e, info);
}
HBITMAP clsMenu::ItemUseCheckMark(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_CHECKMARKS);
    ReadInfo(p, e, info);
    return info.hbmpChecked;
}

std::int32_t clsMenu::ItemEnabled(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(p, e, info);
    // Tested before the gray flag, so an item with both bits set, state 3, reports kDisabled.
    if (info.fState & MF_DISABLED) return kDisabled;
    if (info.fState & MF_GRAYED) return kGrayed;
    return kEnabled;
}
void clsMenu::ItemEnabled(std::int32_t p, std::int32_t e, std::int32_t enumEnabled) noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(p, e, info);
    // One flag goes per write: an item both grayed and disabled stays grayed after one.
    if (info.fState & MF_DISABLED) {
        info.fState &= ~static_cast<UINT>(MF_DISABLED);
    } else if (info.fState & MF_GRAYED) {
        info.fState &= ~static_cast<UINT>(MF_GRAYED);
    }
    info.fState |= static_cast<UINT>(enumEnabled);
    WriteInfo(p, e, info);
}

std::int32_t clsMenu::ItemChecked(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(p, e, info);
    // The flag's own value is returned, not 1, so compare with 0 or MFS_CHECKED. The setter
    // accepts any nonzero value as checked.
    return static_cast<std::int32_t>(info.fState & MFS_CHECKED);
}
void clsMenu::ItemChecked(std::int32_t p, std::int32_t e, std::int32_t enumValue) noexcept {
    WriteStateFlag(p, e, MFS_CHECKED, enumValue != 0);
}

// A null handle takes the submenu off the item. The attached menu still belongs to its maker, but
// RemoveItem and ClearItem destroy it along with the item.
void clsMenu::ItemDropDownMenu(std::int32_t p, std::int32_t e, HMENU lngNewDropDownMenu) noexcept {
    MENUITEMINFOW info = Info(MIIM_SUBMENU);
    info.hSubMenu = lngNewDropDownMenu;
    WriteInfo(p, e, info);
}
HMENU clsMenu::ItemDropDownMenu(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_SUBMENU);
    ReadInfo(p, e, info);
    return info.hSubMenu;
}

UINT clsMenu::ItemType(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_TYPE);
    ReadInfo(p, e, info);
    return info.fType & ~static_cast<UINT>(MFT_RADIOCHECK);
}

std::string clsMenu::ItemText(std::int32_t p, std::int32_t e) const {
    std::array<wchar_t, kTextBuffer> buffer;
    buffer.fill(L' ');
    MENUITEMINFOW info = Info(MIIM_TYPE);
    info.dwTypeData = buffer.data();
    // cch passes the buffer size in and brings the text length back.
    info.cch = static_cast<UINT>(buffer.size());
    ReadInfo(p, e, info);
    // A picture item's "text" is its bitmap handle.
    if (info.fType & MFT_BITMAP) return {};
    // Keeps the view inside the buffer whatever length was reported.
    const std::size_t length = std::min<std::size_t>(info.cch, buffer.size());
    return std::string(pCutAtNull(WideToUtf8(std::wstring_view(buffer.data(), length))));
}

std::string clsMenu::ItemAccessCaption(std::int32_t p, std::int32_t e) const {
    return std::string(pAfterTab(ItemText(p, e)));
}

std::string clsMenu::ItemCaption(std::int32_t p, std::int32_t e) const {
    return std::string(pBeforeTab(ItemText(p, e)));
}

void clsMenu::ItemAccessCaption(std::int32_t p, std::int32_t e, std::string_view strNewCaption) {
    // The item stores both parts as one string, so replacing one means reading the other back and
    // writing the pair. With "Open\tCtrl+O", a new access text "F3" gives "Open\tF3".
    WriteItemText(p, e, ItemCaption(p, e), strNewCaption);
}

void clsMenu::ItemCaption(std::int32_t p, std::int32_t e, std::string_view strNewCaption) {
    WriteItemText(p, e, strNewCaption, ItemAccessCaption(p, e));
}

void clsMenu::WriteItemText(std::int32_t p, std::int32_t e, std::string_view caption, std::string_view access) {
    MENUITEMINFOW info = Info(MIIM_TYPE);
    // Brings in the item's present type, which MIIM_TYPE writes back together with the text.
    // Without it the write would reset the type flags to 0.
    ReadInfo(p, e, info);
    if (info.fType & MFT_BITMAP) return;
    std::wstring text = Utf8ToWide(JoinItemText(caption, access));
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    WriteInfo(p, e, info);
}

HBITMAP clsMenu::ItemPicture(std::int32_t p, std::int32_t e) const noexcept {
    MENUITEMINFOW info = Info(MIIM_TYPE);
    ReadInfo(p, e, info);
    // For a picture item dwTypeData carries the bitmap handle rather than a text pointer.
    return (info.fType & MFT_BITMAP) ? reinterpret_cast<HBITMAP>(info.dwTypeData) : nullptr;
}
void clsMenu::ItemPicture(std::int32_t p, std::int32_t e, HBITMAP lngNewValue) noexcept {
    MENUITEMINFOW info = Info(MIIM_TYPE);
    ReadInfo(p, e, info);
    // A text item is left unchanged, since the handle would be taken for a string pointer.
    if (!(info.fType & MFT_BITMAP)) return;
    info.dwTypeData = reinterpret_cast<LPWSTR>(lngNewValue);
    WriteInfo(p, e, info);
}

void clsMenu::ClearItem() noexcept {
    // Runs backwards because each deletion moves the later items down one position.
    for (std::int32_t i = ItemCount() - 1; i >= 0; --i) RemoveItem(i, MF_BYPOSITION);
}

bool clsMenu::RemoveItem(std::int32_t lngPosition, std::int32_t enumPosition) noexcept {
    // The flag goes to Windows unconverted, so a plain 1 does not mean "by position" here as it
    // does in ReadInfo.
    return menu_ && DeleteMenu(menu_, static_cast<UINT>(lngPosition), static_cast<UINT>(enumPosition)) != FALSE;
}

bool clsMenu::AddItem(std::int32_t lngNewKey, std::int32_t lngPosition, std::string_view strCaption,
                      std::string_view strAccessCaption, HBITMAP lngPicture, UINT enumType, HMENU lngDropDownMenu) {
    MENUITEMINFOW info = Info(MIIM_ID);
    info.wID = static_cast<UINT>(lngNewKey);
    if (lngDropDownMenu) {
        info.hSubMenu = lngDropDownMenu;
        info.fMask |= MIIM_SUBMENU;
    }
    // Declared outside the branch because dwTypeData points into it until InsertMenuItemW has
    // returned.
    std::wstring text;
    if (IsPictureType(enumType)) {
        info.dwTypeData = reinterpret_cast<LPWSTR>(lngPicture);
    } else {
        // A tab inside strCaption would start the access text early, so the caption is cut there:
        // "Open\tX" with "Ctrl+O" becomes "Open\tCtrl+O".
        text = Utf8ToWide(JoinItemText(pBeforeTab(strCaption), strAccessCaption));
        info.dwTypeData = text.data();
        info.cch = static_cast<UINT>(text.size());
    }
    info.fMask |= MIIM_STATE | MIIM_TYPE;
    info.fType = enumType;
    info.fState = 0;
    const bool added = menu_ && InsertMenuItemW(menu_, static_cast<UINT>(lngPosition), TRUE, &info) != FALSE;
    // Windows does not redraw a changed menu bar by itself.
    DrawMenuBar(owner_);
    return added;
}

bool clsMenu::Create(HWND lngOwner, std::int32_t enumType) {
    switch (enumType) {
        case kMenuBar:
            // A window that already has a bar is refused before anything in this object changes.
            if (GetMenu(lngOwner)) return false;
            owned_.reset(CreateMenu());
            menu_ = owned_.get();
            if (menu_) SetMenu(lngOwner, menu_);
            break;
        case kPopUp:
            owned_.reset(CreatePopupMenu());
            menu_ = owned_.get();
            break;
        case kSystemMenu:
            owned_.reset();
            // FALSE asks for the window's own copy of the system menu, which can be changed.
            // owned_ stays empty because that copy belongs to the window.
            menu_ = GetSystemMenu(lngOwner, FALSE);
            break;
        default:
            break;
    }
    // Must be set before pRegister, which looks up the hook through owner_.
    owner_ = lngOwner;
    kind_ = enumType;
    pRegister();
    return menu_ != nullptr;
}

void clsMenu::DetachSubMenus() noexcept {
    for (std::int32_t i = ItemCount() - 1; i >= 0; --i) {
        MENUITEMINFOW info = Info(MIIM_SUBMENU);
        // RemoveMenu takes the item out but leaves its submenu alive, unlike DeleteMenu. Going
        // backwards keeps the remaining positions valid.
        if (ReadInfo(i, MF_BYPOSITION, info) && info.hSubMenu) RemoveMenu(menu_, static_cast<UINT>(i), MF_BYPOSITION);
    }
}

void clsMenu::pRegister() {
    clsMessage* hook = clsMessage::SharedFor(owner_);
    hook->AddMessage(this, owner_, true);
    registered_ = true;
}

void clsMenu::pUnregister() noexcept {
    if (!registered_) return;
    registered_ = false;
    // The hook is looked up again instead of being kept as a pointer, and nothing is done if the
    // window no longer has one.
    if (clsMessage* hook = clsMessage::MessageClass(owner_)) hook->DeleteMessage(this, owner_);
}

}  // namespace quillet
