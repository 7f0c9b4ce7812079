/*
 * Moves, sizes, shows or hides one child control from a ControlPlace, where an unset coordinate or
 * width keeps the control's present value.
 */
#include "win32/window/PlaceControl.h"

#include <cmath>

namespace quillet {
namespace {

int ToPixel(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void HideIfAsked(HWND control, const ControlPlace& place) {
    if (place.visible == false) ShowWindow(control, SW_HIDE);
}

void PlaceControl(HWND control, const ControlPlace& place, int height) {
    RECT rc{};
    GetWindowRect(control, &rc);
    // SetWindowPos takes a child's position in its parent's client coordinates, so the screen
    // rectangle is converted before the two are compared or mixed.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rc), 2);
    const int left = place.left ? ToPixel(*place.left) : rc.left;
    const int top = place.top ? ToPixel(*place.top) : rc.top;
    const int width = place.width ? ToPixel(*place.width) : rc.right - rc.left;
    // A negative height keeps the present one; 0 is applied as given.
    const int h = height >= 0 ? height : rc.bottom - rc.top;
    if (left != rc.left || top != rc.top || width != rc.right - rc.left || h != rc.bottom - rc.top) {
        SetWindowPos(control, nullptr, left, top, width, h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (place.visible == true) ShowWindow(control, SW_SHOWNA);
}

}  // namespace quillet
