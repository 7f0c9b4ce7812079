// What the owners of the clock's small windows ask of the clock's own window.
#pragma once

#include <windows.h>

#include "win32/kit/ModalLoopNotice.h"

namespace quillet {

class ClockWindowHost : public ModalLoopNotice {  // ModalLoop: a dialog of a small window's
public:
    // Owns the small windows, their timers and their messages.
    virtual HWND ClockWindow() const noexcept = 0;
    virtual int ClockDpi() const noexcept = 0;
    // The DPI whose pixels the saved places are in.
    virtual int PlacesDpi() const noexcept = 0;

protected:
    ~ClockWindowHost() = default;
};

}  // namespace quillet
