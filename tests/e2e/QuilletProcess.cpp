/*
 * Runs the real program in a folder of its own and drives it from outside, through its windows,
 * messages and simulated input. The folder copy puts the executable beside a profile, and the
 * process object then starts it there. WaitForWindow has to succeed before captions or controls
 * are read, because it finds the window they go through. The free functions look up windows by
 * process id, send keys and mouse moves, and turn texts into values a test can compare. Texts are
 * handed over as UTF-8, while the profile on disk is CP932. Waits on the program have time limits,
 * so one that hangs fails a test instead of stopping the run.
 */
#include "QuilletProcess.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "win32/window/MainWindowIds.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "core/settings/IniDocument.h"

namespace quillet::e2e {
namespace {

// The folder of the running test executable, without a closing backslash: C:\out\tests.exe gives
// C:\out.
std::wstring ThisFolder() {
    wchar_t self[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, n);
    return path.substr(0, path.find_last_of(L'\\'));
}

// WM_GETTEXT is sent because GetWindowTextW cannot read a control of another process. A time-out
// leaves the count at 0 and gives an empty string, while a null window gives "<no window>", so the
// two can be told apart.
std::string SendGetText(HWND hwnd) {
    if (!hwnd) return "<no window>";
    wchar_t buf[1024] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, &copied);
    return WideToUtf8(std::wstring(buf, static_cast<std::size_t>(copied)));
}

struct FindData {
    DWORD pid;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match. The process id keeps out another copy
// of the program that is running, and a window not yet shown does not count.
BOOL CALLBACK FindMainWindow(HWND hwnd, LPARAM lp) {
    auto* data = reinterpret_cast<FindData*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (pid == data->pid && std::wstring(cls) == MainWindowIds::kWindowClass && IsWindowVisible(hwnd)) {
        data->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

ProgramFolderCopy::ProgramFolderCopy(const wchar_t* exeName) : exeName_(exeName) {
    // Otherwise the start that follows fails in a few milliseconds and says nothing.
    if (!CopyFileW((ThisFolder() + L"\\" + exeName_).c_str(), Exe().c_str(), FALSE)) {
        // Read before anything else, since building the failure message may change the last error.
        const DWORD error = GetLastError();
        ADD_FAILURE() << "the program was not copied into its folder, error " << error;
    }
}

bool ProgramFolderCopy::HasProfile() const {
    return GetFileAttributesW(ProfilePath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ProgramFolderCopy::ProfileBytes() const {
    Win32ProfileStorage storage;
    // A profile that cannot be read gives this marker instead of an exception, so a comparison
    // with the expected bytes fails and shows why.
    return storage.ReadAll(WideToUtf8(ProfilePath())).value_or("<unreadable>");
}

std::string ProgramFolderCopy::ProfileText() const { return Cp932Codec().ToUtf8(ProfileBytes()); }

void ProgramFolderCopy::WriteProfileBytes(const std::string& bytes) const {
    Win32ProfileStorage storage;
    storage.ReplaceAll(WideToUtf8(ProfilePath()), bytes);
}

void ProgramFolderCopy::WriteProfile(const std::string& utf8) const { WriteProfileBytes(Cp932Codec().FromUtf8(utf8)); }

QuilletProcess::QuilletProcess(const ProgramFolderCopy& folder) : QuilletProcess(folder.Exe(), folder.Path()) {}

QuilletProcess::QuilletProcess(const std::wstring& exe, const std::wstring& folder) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it needs a buffer of its own. The quotes
    // keep a path with spaces together as one argument.
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                       &pi)) {
        CloseHandle(pi.hThread);
        // Stays empty when the start fails; Running, WaitForWindow and WaitForExit then all return
        // false.
        process_.reset(pi.hProcess);
        id_ = pi.dwProcessId;
        WaitForInputIdle(pi.hProcess, 10000);
    } else {
        const DWORD error = GetLastError();
        ADD_FAILURE() << "the program did not start, error " << error;
    }
}

QuilletProcess::~QuilletProcess() {
    if (Running()) {
        TerminateProcess(process_.get(), 99);
        // Termination is only requested above. The wait lets the process really end, since its
        // executable cannot be deleted while it runs.
        WaitForSingleObject(process_.get(), 5000);
    }
}

bool QuilletProcess::WaitForWindow(DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (process_ && GetTickCount64() < end) {
        // The window is looked for before the check for an early end, on each round. A window that
        // is found but does not answer makes the result false, though window_ is set.
        FindData data{id_, nullptr};
        EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&data));
        if (data.found) {
            window_ = data.found;
            return Answers(window_);
        }
        if (!Running()) {
            // A rare early end is otherwise silent: say how it ended.
            DWORD code = 0;
            GetExitCodeProcess(process_.get(), &code);
            std::fprintf(stderr, "the program ended before its window showed, exit code 0x%08lX\n",
                         static_cast<unsigned long>(code));
            return false;
        }
        Sleep(20);
    }
    return false;
}

// A wait of 0 ms only asks: the handle is signalled once the process has ended, so a time-out
// means it still runs.
bool QuilletProcess::Running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

bool QuilletProcess::WaitForExit(DWORD timeoutMs) const {
    return process_ && WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

bool QuilletProcess::Close(DWORD timeoutMs) {
    // Posted, so that a message box shown while closing cannot block the test here.
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    return WaitForExit(timeoutMs);
}

std::string QuilletProcess::Caption() const { return SendGetText(window_); }
std::string QuilletProcess::ControlText(int id) const { return SendGetText(GetDlgItem(window_, id)); }
bool QuilletProcess::ControlVisible(int id) const { return IsWindowVisible(GetDlgItem(window_, id)) != FALSE; }
bool QuilletProcess::ControlEnabled(int id) const { return IsWindowEnabled(GetDlgItem(window_, id)) != FALSE; }

// Lists each key as section/key in file order: "[A]", "x=1", "y=2" gives "A/x", "A/y". Lines with
// neither a section nor an equals sign are skipped, and duplicates are kept.
std::vector<std::string> KeysInOrder(const std::string& profile) {
    std::vector<std::string> keys;
    std::string section;
    std::size_t pos = 0;
    while (pos < profile.size()) {
        std::size_t nl = profile.find('\n', pos);
        // A last line without a newline runs to the end of the text; pos then passes the size and
        // ends the loop.
        if (nl == std::string::npos) nl = profile.size();
        std::string line = profile.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pos = nl + 1;
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            keys.push_back(section + "/" + line.substr(0, eq));
        }
    }
    return keys;
}

// A key that is absent gives "<missing>", which differs from a key with an empty value.
std::string ProfileValue(const std::string& profileBytes, const std::string& section, const std::string& key) {
    const auto value = IniDocument(profileBytes).Get(section, key);
    return value ? Cp932Codec().ToUtf8(*value) : "<missing>";
}

}  // namespace quillet::e2e

namespace quillet::e2e {

// "01:02:03.456" gives ((1 * 60 + 2) * 60 + 3) * 1000 + 456 = 3723456. Any other form gives -1,
// which no real reading can be.
long long ReadingMs(const std::string& text) {
    int h = 0, m = 0, s = 0, ms = 0;
    char tail = 0;
    // The widths are upper limits, so length alone is not enough: "1:02:03.4567" also has 12
    // characters, but its 7 lands in tail, makes five fields and is refused.
    if (text.size() != 12 || std::sscanf(text.c_str(), "%2d:%2d:%2d.%3d%c", &h, &m, &s, &ms, &tail) != 4) return -1;
    return ((h * 60LL + m) * 60 + s) * 1000 + ms;
}

void DragWithMouse(POINT from, POINT to, DWORD buttonsDown, DWORD buttonsUp) {
    SetCursorPos(from.x, from.y);
    Sleep(50);
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = buttonsDown;
    SendInput(1, &down, sizeof down);
    Sleep(50);
    for (int step = 1; step <= 5; ++step) {
        // Multiplied before dividing, so the last step lands exactly on the target: a distance of
        // 20 goes 4, 8, 12, 16, 20.
        SetCursorPos(from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5);
        Sleep(30);
    }
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = buttonsUp;
    SendInput(1, &up, sizeof up);
}

// The input goes to whatever window has the keyboard, so bring the right one to the front first.
void SendKey(WORD vk, bool down) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
}

void TapKey(WORD vk) {
    SendKey(vk, true);
    SendKey(vk, false);
    Sleep(60);
}

RECT WindowRect(HWND w) {
    RECT rc{};
    GetWindowRect(w, &rc);
    return rc;
}

StartedClock::StartedClock(const std::string& profile, bool rawBytes) {
    // The profile has to be in place before the process starts, or the program would start without
    // it.
    if (rawBytes) {
        folder.WriteProfileBytes(profile);
    } else {
        folder.WriteProfile(profile);
    }
    app = std::make_unique<QuilletProcess>(folder);
}

namespace {
struct WindowQuery {
    DWORD pid;
    const wchar_t* className;
    const wchar_t* caption;
    HWND found = nullptr;
};

// A null class name or caption matches anything. TRUE moves on to the next window, FALSE stops
// with this one.
BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM lp) {
    auto& q = *reinterpret_cast<WindowQuery*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != q.pid || !IsWindowVisible(hwnd)) return TRUE;
    wchar_t text[256] = L"";
    if (q.className && (!GetClassNameW(hwnd, text, 256) || wcscmp(text, q.className) != 0)) return TRUE;
    // The returned length is ignored, because 0 may simply be an empty title; the comparison alone
    // decides.
    if (q.caption && (GetWindowTextW(hwnd, text, 256), wcscmp(text, q.caption) != 0)) return TRUE;
    q.found = hwnd;
    return FALSE;
}
}  // namespace

bool Answers(HWND window, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    // WM_NULL asks for nothing, so a reply shows only that the window's thread is taking messages.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

bool BringToFront(HWND window, DWORD timeoutMs) {
    SetForegroundWindow(window);
    // The system may refuse the request above, so the foreground window itself is what counts.
    // Each of the two waits may take the whole timeoutMs.
    return WaitFor([&] { return GetForegroundWindow() == window; }, timeoutMs) && Answers(window, timeoutMs);
}

// Sees visible top-level windows only, and gives the first match or null.
HWND ProcessWindow(DWORD pid, const wchar_t* className, const wchar_t* caption) {
    WindowQuery q{pid, className, caption};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&q));
    return q.found;
}

// Returns the joined texts of the box's static controls and then presses OK. Empty when no dialog
// shows in time.
std::string AnswerMessageBox(DWORD pid, DWORD timeoutMs) {
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = ProcessWindow(pid, L"#32770", nullptr)) != nullptr; }, timeoutMs)) return {};
    std::string texts;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM out) -> BOOL {
            wchar_t cls[32] = {};
            GetClassNameW(child, cls, 32);
            if (lstrcmpiW(cls, L"Static") == 0) *reinterpret_cast<std::string*>(out) += SendGetText(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return texts;
}

std::string CloseAndAnswer(QuilletProcess& app, DWORD waitMs) {
    // Posted, not sent: the program may show its box while handling the close, and a sender would
    // wait for an answer that only the next line gives.
    PostMessageW(app.Window(), WM_CLOSE, 0, 0);
    std::string told = AnswerMessageBox(app.Id(), waitMs);
    EXPECT_TRUE(app.WaitForExit(10000));
    return told;
}

}  // namespace quillet::e2e
