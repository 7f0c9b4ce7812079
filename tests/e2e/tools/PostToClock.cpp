// Posts one message to the running clock's main window, for screenshots of its
// dialogs and menus:  post-to-clock.exe MESSAGE WPARAM   (decimal numbers)
#include <windows.h>

#include <cwchar>

#include "win32/window/MainWindowIds.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const auto msg = static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10));
    const auto wp = static_cast<WPARAM>(std::wcstoull(argv[2], nullptr, 10));
    for (int i = 0; i < 100; ++i) {
        if (HWND w = FindWindowW(quillet::MainWindowIds::kWindowClass, nullptr)) {
            SetForegroundWindow(w);
            return PostMessageW(w, msg, wp, 0) ? 0 : 1;
        }
        Sleep(100);
    }
    return 1;
}
