// The base of the clock's small windows beside it (the lap list, the timer
// window): their class, the clock's icons, their handle, their DPI, their place
// on the screen, their control font and the notice of their modal loops.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/layout/Placement.h"
#include "win32/kit/BaseWindow.h"
#include "win32/kit/FileDialog.h"
#include "win32/kit/Handles.h"
#include "win32/kit/ModalLoopNotice.h"

namespace quillet {

// What kind of window it is; sizes in pixels at 96 dpi.
struct OwnedWindowShape {
    const wchar_t* className;  // registered once per process, in the dialog colour
    std::string_view caption;
    DWORD style;
    // Sizable: the window's size when no place gives one, and the least it can be made.
    // Otherwise its client's size, which never changes but with the DPI.
    bool sizable;
    SIZE size;
    SIZE minimum;
};

class OwnedWindow : public BaseWindow<OwnedWindow> {
public:
    int Dpi() const noexcept { return dpi_; }

    // For the program's loop: Tab, Esc and the arrow keys in any such window, as in
    // a dialog; true when one took the message.
    static bool TakeDialogKeys(MSG& msg) noexcept;

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

protected:
    // `notice` outlives the window.
    OwnedWindow(ModalLoopNotice& notice, const OwnedWindowShape& shape) : notice_(notice), shape_(shape) {}
    // The derived window ends its window itself (DestroyOwnedWindow) while its
    // parts still live for the messages that destruction sends.
    virtual ~OwnedWindow();

    // Made at `dpi` with `owner`'s icons and shown without taking the focus at
    // `kept`, the place kept for it: its corner, and its size too for a sizable
    // window when it has one; fitted onto its monitor's work area and then at that
    // monitor's DPI. With no place kept it opens beside its owner, the clock,
    // without covering it where it can (PlaceBesideClock).
    [[nodiscard]] bool Open(HWND owner, const std::optional<PixelRect>& kept, int dpi);
    void DestroyOwnedWindow() noexcept;

    // Pixels at 96 dpi, scaled to this window's DPI.
    int DpiScaled(int pixelsAt96) const noexcept { return MulDiv(pixelsAt96, dpi_, 96); }
    HFONT ControlFont() const noexcept { return controlFont_.get(); }

    // A message box or the file dialog over this window, the clock told of its loop.
    int ShowMessage(std::string_view text, std::string_view caption, UINT flags);
    std::optional<std::string> ChooseFileHere(const FileChoice& choice);

    // WM_CREATE: the controls, in ControlFont(); false ends the window.
    virtual bool OnCreate() = 0;
    // The DPI changed and every control has the new ControlFont(): the window's
    // own fonts and its layout follow. Its place follows after.
    virtual void DpiChanged() = 0;
    // Every message the base does not take.
    virtual LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) = 0;

private:
    void ChangeDpi(int dpi, const RECT* suggested);
    PixelSize FrameSize() const;
    PixelRect BesideOwner(HWND owner, PixelSize size) const;

    ModalLoopNotice& notice_;
    const OwnedWindowShape shape_;
    int dpi_ = 96;
    UniqueFont controlFont_;
};

// A window the user closed is hidden at once and goes once its close message has
// returned, from a message its owner posted itself; unless it was opened again meanwhile.
template <class Window>
void DropIfClosed(std::unique_ptr<Window>& window) noexcept {
    if (window && !IsWindowVisible(window->Window())) window.reset();
}

}  // namespace quillet
