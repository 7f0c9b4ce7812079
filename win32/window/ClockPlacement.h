// The clock window's place: the DPI of the monitor it is on (per-monitor aware),
// the start placement and the place saved at exit, whose twips mean the same on
// every monitor; the frame, which it can lose: the framed place recorded before
// the frame goes, the hidden frame's offsets measured once a change has settled,
// the frameless size put back at start; and the dragging of a window that may
// have no title bar.
#pragma once

#include <windows.h>

#include "core/layout/Placement.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// What a change of the DPI asks of the clock's window.
class PlacementHost {
public:
    // Fonts and control sizes at the window's new DPI.
    virtual void ScaleTo(int dpi) = 0;
    // The controls laid out in the client area as it now is.
    virtual void LayOut() = 0;

protected:
    ~PlacementHost() = default;
};

class ClockPlacement {
public:
    struct Timers {
        UINT_PTR readFrame, applyFrame;  // one-shot, `delayMs` after a frame change and at start
        UINT delayMs;
    };
    // `settings` and `host` outlive it; `window` gets the timers.
    ClockPlacement(AppSettings& settings, PlacementHost& host, HWND window, int dpi, const Timers& timers) noexcept
        : settings_(settings), host_(host), window_(window), dpi_(dpi), systemDpi_(dpi), timers_(timers) {}

    // The window's DPI: its monitor's.
    int Dpi() const noexcept { return dpi_; }
    // The DPI whose twips the saved places' positions are in.
    int SystemDpi() const noexcept { return systemDpi_; }
    int TwipsToPixels(float twips) const noexcept;
    float PixelsToTwips(int pixels) const noexcept;
    // The screen and the window as created: what a first run's place is made of.
    StartGeometry CreationGeometry() const;

    // At start: the saved place, on whatever monitor it lies.
    void RestoreSaved();
    // The place to save at exit.
    TwipsRect SavedPlace() const;
    // Wholly inside the work area of the nearest monitor.
    void MoveWindowOnto(const PixelRect& wanted);

    void OnDpiChanged(int dpi, const RECT* suggested);
    // Where the system sends no WM_DPICHANGED for a move of the program's own
    // (older systems, Wine), the window asks. True when the DPI changed.
    bool FollowWindowDpi();

    // Before the frame may change (a toggle, the options dialog): the place as framed.
    void RecordFramed();
    // After a frame change: the hidden frame's offsets are measured once the change has settled.
    void MeasureOnceSettled();
    // At start, without a frame: the window was just shrunk by removing it; put it back.
    void RestoreFramelessSize();
    // Its timers; true when it took the tick.
    bool OnTimer(UINT_PTR id);

    // A press on the window starts a drag at `screen`; each move takes the window along.
    void BeginDrag(POINT screen) noexcept { dragFrom_ = screen; }
    void DragTo(POINT screen);

private:
    TwipsRect WindowTwips() const;
    PixelSize MinimumSize() const noexcept;
    void PlaceAt(const TwipsRect& saved);

    AppSettings& settings_;
    PlacementHost& host_;
    HWND window_;
    int dpi_;
    int systemDpi_;         // made on the primary monitor, at the system's DPI
    bool placing_ = false;  // the start placement chose the rectangle itself
    Timers timers_;
    FramedPlace framed_;
    POINT dragFrom_{0, 0};  // screen pixels at the last drag step
};

}  // namespace quillet
