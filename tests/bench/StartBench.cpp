// Start to the first correct clock text: starts a program, watches its first
// visible window's Static labels, and prints the milliseconds until one shows
// the time of day. Also says whether a label showed "00:00:00" on the way.
//   StartBench.exe PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// FindWindowOf gets this through its LPARAM. Once window is set the main loop stops searching, so
// every later pass reads the same window.
struct Seen {
    DWORD pid = 0;
    HWND window = nullptr;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM lp) {
    auto& seen = *reinterpret_cast<Seen*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != seen.pid || !IsWindowVisible(hwnd)) return TRUE;
    seen.window = hwnd;
    return FALSE;
}

struct Labels {
    std::wstring wanted, previous;  // this second and the one before, "HH:MM:SS"
    bool correct = false, placeholder = false;
};

// Returns TRUE for every child so that one pass covers the whole window. The flags are only ever
// set here, never cleared: a placeholder seen in an early pass is still known when a later pass
// finds the right time.
BOOL CALLBACK ReadLabel(HWND child, LPARAM lp) {
    auto& labels = *reinterpret_cast<Labels*>(lp);
    wchar_t cls[16] = {};
    GetClassNameW(child, cls, 16);
    if (_wcsicmp(cls, L"Static") != 0) return TRUE;
    wchar_t text[64] = {};
    DWORD_PTR n = 0;
    // The label belongs to another process that may still be busy starting; the 200 ms limit keeps
    // it from stalling the loop. n receives the number of characters copied, which becomes the
    // length of t.
    SendMessageTimeoutW(child, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 200, &n);
    const std::wstring t(text, n);
    if (t == labels.wanted || t == labels.previous) labels.correct = true;
    if (t == L"00:00:00" && labels.wanted != L"00:00:00") labels.placeholder = true;
    return TRUE;
}

std::wstring ClockText(const SYSTEMTIME& st) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"%02u:%02u:%02u", st.wHour, st.wMinute, st.wSecond);
    return buf;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    std::wstring exe = argv[1];
    const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER freq{}, start{}, now{};
    QueryPerformanceFrequency(&freq);
    // Read before CreateProcessW, so creating the process counts towards the result.
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe.c_str(), exe.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) {
        return 1;
    }
    Seen seen{pi.dwProcessId, nullptr};
    Labels labels;
    double ms = -1;
    for (;;) {
        QueryPerformanceCounter(&now);
        const double elapsed = static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / freq.QuadPart;
        if (elapsed > 10000) break;
        if (!seen.window) EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&seen));
        if (seen.window) {
            SYSTEMTIME st{};
            GetLocalTime(&st);
            labels.wanted = ClockText(st);
            FILETIME ft{};
            SystemTimeToFileTime(&st, &ft);
            ULARGE_INTEGER u{{ft.dwLowDateTime, ft.dwHighDateTime}};
            // FILETIME counts steps of 100 ns. Subtracting there borrows across minutes, hours and
            // midnight, so 00:00:00 becomes 23:59:59.
            u.QuadPart -= 10'000'000;  // one second earlier: a text written just before the second turned
            ft = {u.LowPart, u.HighPart};
            SYSTEMTIME before{};
            FileTimeToSystemTime(&ft, &before);
            labels.previous = ClockText(before);
            EnumChildWindows(seen.window, ReadLabel, reinterpret_cast<LPARAM>(&labels));
            if (labels.correct) {
                // elapsed was taken at the top of this pass, so the time spent reading the labels
                // is left out.
                ms = elapsed;
                break;
            }
        }
        Sleep(1);
    }
    std::printf("%.0f %s\n", ms, labels.placeholder ? "placeholder" : "-");
    // TerminateProcess only starts the ending; the wait gives the process up to five seconds to be
    // gone before the handles close.
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ms < 0 ? 1 : 0;
}
