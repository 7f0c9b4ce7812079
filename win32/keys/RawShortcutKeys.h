// The shortcuts' keys as raw input: every key of the desktop, whichever program
// has the focus (RIDEV_INPUTSINK), seen as it goes down and up, without taking
// it from anyone and without making anyone's typing wait (a keyboard hook would).
// Where the system refuses it, the main window asks the keys on a timer instead.
#pragma once

#include <windows.h>

#include "core/keys/ShortcutEvents.h"
#include "core/keys/ShortcutText.h"

namespace quillet {

class RawShortcutKeys {
public:
    RawShortcutKeys() = default;
    ~RawShortcutKeys() { Stop(); }
    RawShortcutKeys(const RawShortcutKeys&) = delete;
    RawShortcutKeys& operator=(const RawShortcutKeys&) = delete;

    // The keyboard's raw input to `window`; false when the system refused it.
    bool Start(HWND window) noexcept;
    void Stop() noexcept;
    // The keys come as events: no timer needs to ask them.
    bool Active() const noexcept { return window_ != nullptr; }
    // Whether a press may fire: a key is set and no dialog is open.
    void SetLive(bool live) noexcept { live_ = live; }

    // WM_INPUT: the entries the key fires (bit i for entry i), or 0.
    unsigned OnInput(LPARAM input, const ShortcutArrays& keys) noexcept;

private:
    HWND window_ = nullptr;
    bool live_ = false;
    ShortcutKeyEvents events_;
};

}  // namespace quillet
