// Short taps of a shortcut: starts the program (its folder holds a profile with the
// stopwatch shown and F5 as start/stop), taps F5 for 20, 30, 50 and 100 ms, 50 times
// each, and prints how many taps changed the start/stop button.
//   TapBench.exe PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kStartStopButton = 111;  // the main window's start/stop button
constexpr int kTapsEach = 50;

struct Seen {
    DWORD pid = 0;
    HWND window = nullptr;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM lp) {
    auto& seen = *reinterpret_cast<Seen*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != seen.pid || !IsWindowVisible(hwnd) || !GetDlgItem(hwnd, kStartStopButton)) return TRUE;
    seen.window = hwnd;
    return FALSE;
}

std::wstring TextOf(HWND control) {
    wchar_t text[16] = {};
    DWORD_PTR n = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500, &n);
    return std::wstring(text, n);
}

void SendF5(bool down) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = VK_F5;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
}

// Whether one tap of `holdMs` changed the button within a second.
bool TapFired(HWND button, DWORD holdMs) {
    const std::wstring before = TextOf(button);
    SendF5(true);
    Sleep(holdMs);  // the tap's own length
    SendF5(false);
    for (const ULONGLONG end = GetTickCount64() + 1000; GetTickCount64() < end; Sleep(5)) {
        if (TextOf(button) != before) return true;
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    std::wstring exe = argv[1];
    const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), exe.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) {
        return 1;
    }
    Seen seen{pi.dwProcessId, nullptr};
    for (const ULONGLONG end = GetTickCount64() + 20000; !seen.window && GetTickCount64() < end; Sleep(50)) {
        EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&seen));
    }
    int status = 1;
    if (seen.window) {
        Sleep(1000);  // let the start settle
        const HWND button = GetDlgItem(seen.window, kStartStopButton);
        for (DWORD holdMs : {20u, 30u, 50u, 100u}) {
            int fired = 0;
            for (int i = 0; i < kTapsEach; ++i) {
                if (TapFired(button, holdMs)) ++fired;
                Sleep(30);  // the key up a while before the next tap
            }
            std::printf("%lu %d %d\n", holdMs, fired, kTapsEach);
        }
        status = 0;
        PostMessageW(seen.window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return status;
}
