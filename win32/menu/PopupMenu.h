// One menu of a window (a popup or its system menu) with its items and two events.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "win32/kit/WindowSubclass.h"
#include "win32/kit/Handles.h"

namespace quillet {

class PopupMenu;

// The events of a menu object, delivered to its owner. Setting claim takes the
// message: the window's own procedure does not get it.
class PopupMenuEvents {
public:
    virtual void MenuClick(PopupMenu& /*sender*/, std::int32_t /*key*/, bool& /*claim*/) {}
    virtual void InitMenu(PopupMenu& /*sender*/) {}

protected:
    ~PopupMenuEvents() = default;
};

class PopupMenu final : public SubclassClient {
public:
    // A popup menu the object makes and owns, or the window's own system menu.
    enum Kind : std::int32_t { kNewPopup = 1, kSystemMenu = 2 };

    // `events` (may be null) outlives the object.
    explicit PopupMenu(PopupMenuEvents* events = nullptr) noexcept : events_(events) {}
    // The release step: items removed, unregistered, the menu destroyed (a system
    // menu is given back to the window instead).
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    LRESULT PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) override;

    // Items are addressed by key when `byPosition` is 0 (MF_BYCOMMAND), else by zero-based position.
    HMENU Handle() const noexcept { return menu_; }
    std::int32_t ItemCount() const noexcept;
    std::int32_t ItemKey(std::int32_t index) const noexcept;
    // Shows the menu at the pointer until it closes; a non-zero x or y is taken
    // instead of the pointer's. True when the menu showed (or, with TPM_RETURNCMD,
    // a command was chosen).
    bool ShowAtPointer(UINT flags, std::int32_t x, std::int32_t y, HWND excluded) noexcept;
    // Shows the menu at (x, y) as given, 0 included, until it closes:
    // TrackPopupMenuEx's result, with TPM_RETURNCMD the command chosen (0 for none).
    std::int32_t ShowAt(UINT flags, std::int32_t x, std::int32_t y, HWND excluded) noexcept;
    // `state` 0 enabled, 1 grayed, 2 disabled.
    void SetItemEnabled(std::int32_t position, std::int32_t byPosition, std::int32_t state) noexcept;
    // Any non-zero value checks.
    void SetItemChecked(std::int32_t position, std::int32_t byPosition, std::int32_t checked) noexcept;
    void RemoveAllItems() noexcept;
    // byPosition must be MF_BYCOMMAND or MF_BYPOSITION here.
    bool RemoveItem(std::int32_t position, std::int32_t byPosition) noexcept;
    // Here `position` is always a position; -1 appends. Types 4, 0x24 and 0x44 make
    // a picture item from `picture`; any other type is text.
    bool AddItem(std::int32_t key, std::int32_t position, std::string_view caption, std::string_view acceleratorText,
                 HBITMAP picture, UINT type, HMENU subMenu);
    bool Create(HWND owner, std::int32_t kind);

private:
    bool ReadInfo(std::int32_t position, std::int32_t byPosition, MENUITEMINFOW& info) const noexcept;
    bool WriteInfo(std::int32_t position, std::int32_t byPosition, MENUITEMINFOW& info) noexcept;
    void DetachSubMenus() noexcept;
    void Register();
    void Unregister() noexcept;

    PopupMenuEvents* events_;
    HMENU menu_ = nullptr;
    UniqueMenu owned_;  // a popup; a system menu stays the window's
    HWND owner_ = nullptr;
    std::int32_t kind_ = 0;
    bool registered_ = false;
};

}  // namespace quillet
