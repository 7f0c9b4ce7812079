#include "win32/menu/PopupMenu.h"

#include <string>

#include "core/menu/MenuRules.h"
#include "core/menu/WordPacking.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

MENUITEMINFOW Info(UINT mask) noexcept {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

bool IsPictureType(UINT type) noexcept { return type == 4 || type == 0x24 || type == 0x44; }

// Message values are 32-bit on the menu's side; the upper half of a 64-bit WPARAM is unused.
std::int32_t Low32(WPARAM value) noexcept { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

PopupMenu::~PopupMenu() {
    if (menu_) {
        // A submenu belongs to whoever made it (the system menu carries the right-click
        // menu): it is detached, never destroyed with this menu.
        DetachSubMenus();
        if (kind_ != kSystemMenu) RemoveAllItems();
    }
    Unregister();
    // Destroying the window's own system menu would leave it without one.
    if (kind_ == kSystemMenu && menu_ && IsWindow(owner_)) GetSystemMenu(owner_, TRUE);
    menu_ = nullptr;
    owned_.reset();
}

LRESULT PopupMenu::PreviewMessage(HWND& /*hwnd*/, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) {
    bool claim = false;
    const std::int32_t w = Low32(wp);
    switch (msg) {
        case WM_COMMAND:
            // Menu commands only: no control notification, no accelerator.
            if (lp != 0 || (HIWORD)(w) != 0) break;
            for (std::int32_t i = 0, n = ItemCount(); i < n; ++i) {
                // Signed halves: a key above 32767 never equals its own message's low word.
                if ((LOWORD)(w) == ItemKey(i) && events_) {
                    events_->MenuClick(*this, ItemKey(i), claim);
                    if (claim) claimed = true;
                }
            }
            break;
        case WM_SYSCOMMAND:
            if (kind_ == kSystemMenu && events_) {
                events_->MenuClick(*this, w, claim);
                if (claim) claimed = true;
            }
            break;
        case WM_INITMENUPOPUP:
            if (menu_ && reinterpret_cast<HMENU>(wp) == menu_ && events_) events_->InitMenu(*this);
            break;
        case WM_NCDESTROY:
            // The window takes its system menu with it; the submenu it carries stays
            // with its own owner. A system menu is never in owned_.
            if (kind_ == kSystemMenu) {
                DetachSubMenus();
                menu_ = nullptr;
            }
            break;
        default: break;
    }
    return 0;
}

std::int32_t PopupMenu::ItemCount() const noexcept { return menu_ ? GetMenuItemCount(menu_) : -1; }

std::int32_t PopupMenu::ItemKey(std::int32_t index) const noexcept {
    if (!menu_) return -1;
    return static_cast<std::int32_t>(GetMenuItemID(menu_, index));
}

bool PopupMenu::ShowAtPointer(UINT flags, std::int32_t x, std::int32_t y, HWND excluded) noexcept {
    POINT pointer{};
    GetCursorPos(&pointer);
    return ShowAt(flags, x != 0 ? x : pointer.x, y != 0 ? y : pointer.y, excluded) != 0;
}

std::int32_t PopupMenu::ShowAt(UINT flags, std::int32_t x, std::int32_t y, HWND excluded) noexcept {
    TPMPARAMS params{};
    params.cbSize = sizeof params;
    if (excluded && !GetWindowRect(excluded, &params.rcExclude)) params.rcExclude = RECT{};
    return TrackPopupMenuEx(menu_, flags, x, y, owner_, &params);
}

bool PopupMenu::ReadInfo(std::int32_t position, std::int32_t byPosition, MENUITEMINFOW& info) const noexcept {
    return menu_ && GetMenuItemInfoW(menu_, static_cast<UINT>(position), byPosition != 0, &info) != FALSE;
}

bool PopupMenu::WriteInfo(std::int32_t position, std::int32_t byPosition, MENUITEMINFOW& info) noexcept {
    return menu_ && SetMenuItemInfoW(menu_, static_cast<UINT>(position), byPosition != 0, &info) != FALSE;
}

void PopupMenu::SetItemEnabled(std::int32_t position, std::int32_t byPosition, std::int32_t state) noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(position, byPosition, info);
    // One flag goes per write: an item both grayed and disabled stays grayed after one.
    if (info.fState & MF_DISABLED) {
        info.fState &= ~static_cast<UINT>(MF_DISABLED);
    } else if (info.fState & MF_GRAYED) {
        info.fState &= ~static_cast<UINT>(MF_GRAYED);
    }
    info.fState |= static_cast<UINT>(state);
    WriteInfo(position, byPosition, info);
}

void PopupMenu::SetItemChecked(std::int32_t position, std::int32_t byPosition, std::int32_t checked) noexcept {
    MENUITEMINFOW info = Info(MIIM_STATE);
    ReadInfo(position, byPosition, info);
    info.fState = checked != 0 ? (info.fState | MFS_CHECKED) : (info.fState & ~static_cast<UINT>(MFS_CHECKED));
    WriteInfo(position, byPosition, info);
}

void PopupMenu::RemoveAllItems() noexcept {
    for (std::int32_t i = ItemCount() - 1; i >= 0; --i) RemoveItem(i, MF_BYPOSITION);
}

bool PopupMenu::RemoveItem(std::int32_t position, std::int32_t byPosition) noexcept {
    return menu_ && DeleteMenu(menu_, static_cast<UINT>(position), static_cast<UINT>(byPosition)) != FALSE;
}

bool PopupMenu::AddItem(std::int32_t key, std::int32_t position, std::string_view caption,
                        std::string_view acceleratorText, HBITMAP picture, UINT type, HMENU subMenu) {
    MENUITEMINFOW info = Info(MIIM_ID);
    info.wID = static_cast<UINT>(key);
    if (subMenu) {
        info.hSubMenu = subMenu;
        info.fMask |= MIIM_SUBMENU;
    }
    std::wstring text;
    if (IsPictureType(type)) {
        info.dwTypeData = reinterpret_cast<LPWSTR>(picture);
    } else {
        text = Utf8ToWide(JoinItemText(BeforeTab(caption), acceleratorText));
        info.dwTypeData = text.data();
        info.cch = static_cast<UINT>(text.size());
    }
    info.fMask |= MIIM_STATE | MIIM_TYPE;
    info.fType = type;
    info.fState = 0;
    const bool added = menu_ && InsertMenuItemW(menu_, static_cast<UINT>(position), TRUE, &info) != FALSE;
    // Only a window's menu bar shows its items at once; redrawing the frame for a
    // popup or the system menu cost a few milliseconds an item at start.
    if (menu_ && GetMenu(owner_) == menu_) DrawMenuBar(owner_);
    return added;
}

bool PopupMenu::Create(HWND owner, std::int32_t kind) {
    switch (kind) {
        case kNewPopup:
            owned_.reset(CreatePopupMenu());
            menu_ = owned_.get();
            break;
        case kSystemMenu:
            owned_.reset();
            menu_ = GetSystemMenu(owner, FALSE);
            break;
        default: break;
    }
    owner_ = owner;
    kind_ = kind;
    Register();
    return menu_ != nullptr;
}

void PopupMenu::DetachSubMenus() noexcept {
    for (std::int32_t i = ItemCount() - 1; i >= 0; --i) {
        MENUITEMINFOW info = Info(MIIM_SUBMENU);
        if (ReadInfo(i, MF_BYPOSITION, info) && info.hSubMenu) RemoveMenu(menu_, static_cast<UINT>(i), MF_BYPOSITION);
    }
}

void PopupMenu::Register() {
    WindowSubclass* hook = WindowSubclass::SharedFor(owner_);
    hook->AddClient(this, owner_, true);
    registered_ = true;
}

void PopupMenu::Unregister() noexcept {
    if (!registered_) return;
    registered_ = false;
    if (WindowSubclass* hook = WindowSubclass::Find(owner_)) hook->RemoveClient(this, owner_);
}

}  // namespace quillet
