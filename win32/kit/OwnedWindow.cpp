/*
 * Registers a window class around the caller's procedure, and gives a window already created its
 * owner's class icons.
 */
#include "win32/kit/OwnedWindow.h"

namespace quillet {

bool RegisterOwnedWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The class takes a system colour as its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    // Registering the same name again counts as success.
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void ShowOwnersIcons(HWND window, HWND owner) {
    if (!owner) return;
    SendMessageW(window, WM_SETICON, ICON_BIG, static_cast<LPARAM>(GetClassLongPtrW(owner, GCLP_HICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(GetClassLongPtrW(owner, GCLP_HICONSM)));
}

}  // namespace quillet
