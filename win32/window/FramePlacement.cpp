/*
 * Keeps a record of the window's framed place and puts off two size jobs to timers of delayMs_.
 * RecordFramed has to run before the frame changes, because the read timer hands that record to
 * StoreFrameOffsets together with the window's place after the change.
 */
#include "win32/window/FramePlacement.h"

#include "core/settings/SettingReadings.h"

namespace quillet {

void FramePlacement::RecordFramed() { framed_ = RecordFramedPlace(settings_, host_.WindowTwips()); }

void FramePlacement::MeasureOnceSettled() {
    if (StartSizeReadAfterFrameToggle(settings_, framed_.FramedRecorded))
        SetTimer(window_, readTimer_, delayMs_, nullptr);
}

void FramePlacement::RestoreFramelessSize() {
    if (FrameHidden(settings_)) SetTimer(window_, applyTimer_, delayMs_, nullptr);
}

void FramePlacement::DpiChanged() { framed_ = FramedPlaceAfterDpiChange(framed_, settings_, host_.WindowTwips()); }

bool FramePlacement::OnTimer(UINT_PTR id) {
    if (id == readTimer_) {
        // A Windows timer repeats until killed; without this the offsets would be stored again
        // every delayMs_.
        KillTimer(window_, readTimer_);
        StoreFrameOffsets(settings_, framed_, host_.WindowTwips());
        return true;
    }
    if (id == applyTimer_) {
        KillTimer(window_, applyTimer_);
        // Fitted again: the offsets come from the profile and may hold anything.
        host_.MoveWindowOnto(ToPixels(WithFrameOffsets(settings_, host_.WindowTwips()), host_.ClockDpi()));
        return true;
    }
    return false;
}

void FramePlacement::DragTo(POINT screen) {
    if (screen.x == dragFrom_.x && screen.y == dragFrom_.y) return;
    RECT rc{};
    GetWindowRect(window_, &rc);
    SetWindowPos(window_, nullptr, rc.left + (screen.x - dragFrom_.x), rc.top + (screen.y - dragFrom_.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The next step counts from here: a pointer going from x 100 to 103 and then 105 moves the
    // window by 3, then by 2.
    dragFrom_ = screen;
}

}  // namespace quillet
