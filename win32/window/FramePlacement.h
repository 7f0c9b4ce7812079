// The clock window's frame, which it can lose, and the dragging of a window that
// may have no title bar: the framed place recorded before the frame goes, the
// hidden frame's offsets measured once a change has settled, the frameless size
// put back at start, and the window following the pointer.
#pragma once

#include <windows.h>

#include "core/layout/Placement.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// What the frame's bookkeeping asks of the clock's window.
class FrameHost {
public:
    virtual TwipsRect WindowTwips() const = 0;
    // Fitted onto the nearest monitor's work area.
    virtual void MoveWindowOnto(const PixelRect& wanted) = 0;
    virtual int ClockDpi() const noexcept = 0;

protected:
    ~FrameHost() = default;
};

class FramePlacement {
public:
    // `settings` and `host` outlive it; `window` gets the two one-shot timers.
    FramePlacement(AppSettings& settings, FrameHost& host, HWND window, UINT_PTR readTimer, UINT_PTR applyTimer,
                   UINT delayMs) noexcept
        : settings_(settings),
          host_(host),
          window_(window),
          readTimer_(readTimer),
          applyTimer_(applyTimer),
          delayMs_(delayMs) {}

    // Before the frame may change (a toggle, the options dialog): the place as framed.
    void RecordFramed();
    // After a frame change: the hidden frame's offsets are measured once the change has settled.
    void MeasureOnceSettled();
    // At start, without a frame: the window was just shrunk by removing it; put it back.
    void RestoreFramelessSize();
    // The window's DPI changed: the recorded place follows it.
    void DpiChanged();
    // Its timers; true when it took the tick.
    bool OnTimer(UINT_PTR id);

    // A press on the window starts a drag at `screen`; each move takes the window along.
    void BeginDrag(POINT screen) noexcept { dragFrom_ = screen; }
    void DragTo(POINT screen);

private:
    AppSettings& settings_;
    FrameHost& host_;
    HWND window_;
    UINT_PTR readTimer_, applyTimer_;
    UINT delayMs_;
    FramedPlace framed_;
    POINT dragFrom_{0, 0};  // screen pixels at the last drag step
};

}  // namespace quillet
