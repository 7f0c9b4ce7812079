// One menu of a window (menu bar, popup or system menu) with its items and four events.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "menu/clsMessage.h"

namespace quillet {

class clsMenu;

// Owns a menu handle; release() hands it over to whoever destroys it instead.
class UniqueMenu {
public:
    UniqueMenu() noexcept = default;
    explicit UniqueMenu(HMENU h) noexcept : h_(h) {}
    ~UniqueMenu() { reset(); }
    UniqueMenu(const UniqueMenu&) = delete;
    UniqueMenu& operator=(const UniqueMenu&) = delete;
    UniqueMenu(UniqueMenu&& o) noexcept : h_(o.release()) {}
    UniqueMenu& operator=(UniqueMenu&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    HMENU get() const noexcept { return h_; }
    HMENU release() noexcept { return std::exchange(h_, nullptr); }
    void reset(HMENU h = nullptr) noexcept {
        if (h_) DestroyMenu(h_);
        h_ = h;
    }

private:
    HMENU h_ = nullptr;
};

// The events of a menu object, delivered to its owner. Setting Cancel claims the
// message: the window's own procedure does not get it.
class clsMenuEvents {
public:
    virtual void MenuClick(clsMenu& /*sender*/, std::int32_t /*Key*/, bool& /*Cancel*/) {}
    virtual void MenuSelect(clsMenu& /*sender*/, std::int32_t /*Key*/) {}
    virtual void InitMenu(clsMenu& /*sender*/) {}
    virtual void CloseMenu(clsMenu& /*sender*/) {}

protected:
    ~clsMenuEvents() = default;
};

class clsMenu final : public MessageClient {
public:
    enum Kind : std::int32_t { kMenuBar = 0, kPopUp = 1, kSystemMenu = 2 };
    enum EnabledState : std::int32_t { kEnabled = 0, kGrayed = 1, kDisabled = 2 };

    // `events` (may be null) outlives the object.
    explicit clsMenu(clsMenuEvents* events = nullptr) noexcept : events_(events) {}
    // The release step: items removed, unregistered, the menu destroyed (a system
    // menu is given back to the window instead).
    ~clsMenu();
    clsMenu(const clsMenu&) = delete;
    clsMenu& operator=(const clsMenu&) = delete;

    LRESULT CallBackWindow(HWND& hWnd, UINT& uMsg, WPARAM& wParam, LPARAM& lParam, bool& booReturn) override;

    // Items are addressed by key when enumPosition is 0, else by zero-based position.
    HMENU hMenu() const noexcept { return menu_; }
    std::int32_t ItemCount() const noexcept;
    std::int32_t ItemIndex(std::int32_t lngKey) const noexcept;
    std::int32_t ItemKey(std::int32_t lngIndex) const noexcept;
    bool PopUpMenuEx(UINT enumFlags, std::int32_t lngX, std::int32_t lngY, HWND lngDsthWnd) noexcept;
    std::int32_t ItemLeft(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    std::int32_t ItemTop(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    std::int32_t ItemWidth(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    std::int32_t ItemHeight(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    bool ItemHilite(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemHilite(std::int32_t lngPosition, std::int32_t enumPosition, bool booHilite) noexcept;
    bool ItemDefault(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemDefault(std::int32_t lngPosition, std::int32_t enumPosition, bool booDefault) noexcept;
    // enumPosition must be MF_BYCOMMAND or MF_BYPOSITION here.
    bool RadioCheckGroup(std::int32_t lngFirstPosition, std::int32_t lngLastPosition, std::int32_t lngCheckPosition,
                         std::int32_t enumPosition) noexcept;
    HBITMAP ItemUseUnCheckMark(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemUseUnCheckMark(std::int32_t lngPosition, std::int32_t enumPosition, HBITMAP lngNewCheck) noexcept;
    void ItemUseCheckMark(std::int32_t lngPosition, std::int32_t enumPosition, HBITMAP lngNewCheck) noexcept;
    HBITMAP ItemUseCheckMark(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    // 2 disabled, else 1 grayed, else 0.
    std::int32_t ItemEnabled(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemEnabled(std::int32_t lngPosition, std::int32_t enumPosition, std::int32_t enumEnabled) noexcept;
    // 8 (MFS_CHECKED) or 0.
    std::int32_t ItemChecked(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemChecked(std::int32_t lngPosition, std::int32_t enumPosition, std::int32_t enumValue) noexcept;
    void ItemDropDownMenu(std::int32_t lngPosition, std::int32_t enumPosition, HMENU lngNewDropDownMenu) noexcept;
    HMENU ItemDropDownMenu(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    UINT ItemType(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    std::string ItemAccessCaption(std::int32_t lngPosition, std::int32_t enumPosition) const;
    std::string ItemCaption(std::int32_t lngPosition, std::int32_t enumPosition) const;
    void ItemAccessCaption(std::int32_t lngPosition, std::int32_t enumPosition, std::string_view strNewCaption);
    void ItemCaption(std::int32_t lngPosition, std::int32_t enumPosition, std::string_view strNewCaption);
    HBITMAP ItemPicture(std::int32_t lngPosition, std::int32_t enumPosition) const noexcept;
    void ItemPicture(std::int32_t lngPosition, std::int32_t enumPosition, HBITMAP lngNewValue) noexcept;
    void ClearItem() noexcept;
    // enumPosition must be MF_BYCOMMAND or MF_BYPOSITION here.
    bool RemoveItem(std::int32_t lngPosition, std::int32_t enumPosition) noexcept;
    // lngPosition is always a position; -1 appends. Types 4, 0x24 and 0x44 make a
    // picture item from lngPicture; any other type is text.
    bool AddItem(std::int32_t lngNewKey, std::int32_t lngPosition, std::string_view strCaption,
                 std::string_view strAccessCaption, HBITMAP lngPicture, UINT enumType, HMENU lngDropDownMenu);
    bool Create(HWND lngOwner, std::int32_t enumType);

private:
    std::string ItemText(std::int32_t lngPosition, std::int32_t enumPosition) const;
    bool ReadInfo(std::int32_t lngPosition, std::int32_t enumPosition, MENUITEMINFOW& info) const noexcept;
    bool WriteInfo(std::int32_t lngPosition, std::int32_t enumPosition, MENUITEMINFOW& info) noexcept;
    // Caption and access caption written as one item text; a picture item keeps its picture.
    void WriteItemText(std::int32_t lngPosition, std::int32_t enumPosition, std::string_view caption,
                       std::string_view access);
    void WriteStateFlag(std::int32_t lngPosition, std::int32_t enumPosition, UINT flag, bool on) noexcept;
    std::int32_t ItemRectPart(std::int32_t lngPosition, std::int32_t enumPosition, int part) const noexcept;
    void DetachSubMenus() noexcept;
    void pRegister();
    void pUnregister() noexcept;

    clsMenuEvents* events_;
    HMENU menu_ = nullptr;
    UniqueMenu owned_;  // menu bars and popups; a system menu stays the window's
    HWND owner_ = nullptr;
    std::int32_t kind_ = 0;
    bool registered_ = false;
};

}  // namespace quillet
