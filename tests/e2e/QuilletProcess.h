// Runs the real program in a folder of its own and looks at it from outside.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win32/kit/Handles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserActions.h"

namespace quillet::e2e {

// A fresh folder holding a copy of the program; removed afterwards.
class ProgramFolderCopy {
public:
    explicit ProgramFolderCopy(const wchar_t* exeName = L"Quillet.exe");

    const std::wstring& Path() const { return folder_.Path(); }
    std::wstring Exe() const { return Path() + L"\\" + exeName_; }
    std::wstring ProfilePath() const { return Path() + L"\\Quillet.ini"; }

    bool HasProfile() const;
    // Raw bytes, and the same as UTF-8 (the file is in code page 932).
    std::string ProfileBytes() const;
    std::string ProfileText() const;
    void WriteProfileBytes(const std::string& bytes) const;
    // Writes UTF-8 text in code page 932.
    void WriteProfile(const std::string& utf8) const;

private:
    test::TempFolder folder_{L"quillet-e2e-"};
    std::wstring exeName_;
};

class QuilletProcess {
public:
    // Starts the program and waits for its main window; nothing when it did not come.
    explicit QuilletProcess(const ProgramFolderCopy& folder);
    QuilletProcess(const std::wstring& exe, const std::wstring& folder);
    ~QuilletProcess();  // ends the process if it still runs
    QuilletProcess(const QuilletProcess&) = delete;
    QuilletProcess& operator=(const QuilletProcess&) = delete;

    // Waits for the main window and for the program to answer from its message loop:
    // its start is over.
    bool WaitForWindow(DWORD timeoutMs = 15000);
    HWND Window() const { return window_; }
    DWORD Id() const { return id_; }

    bool Running() const;
    // Waits for the process to end by itself.
    bool WaitForExit(DWORD timeoutMs = 10000) const;
    // Asks for a close with WM_CLOSE and waits for the end.
    bool Close(DWORD timeoutMs = 10000);

    std::string Caption() const;
    std::string ControlText(int id) const;
    bool ControlVisible(int id) const;
    bool ControlEnabled(int id) const;

private:
    UniqueKernelHandle process_;
    DWORD id_ = 0;
    HWND window_ = nullptr;
};

// A copy of the program started on a profile: UTF-8 text, or the file's raw bytes.
struct StartedClock {
    explicit StartedClock(const std::string& profile, bool rawBytes = false);
    HWND Window() const { return app->Window(); }
    DWORD Pid() const { return app->Id(); }

    ProgramFolderCopy folder;
    std::unique_ptr<QuilletProcess> app;
};

// The sections and keys of a profile in file order, as "Section/Key".
std::vector<std::string> KeysInOrder(const std::string& profile);
// A value of the profile's bytes as UTF-8, or "<missing>".
std::string ProfileValue(const std::string& profileBytes, const std::string& section, const std::string& key);

}  // namespace quillet::e2e

namespace quillet::e2e {

// "HH:MM:SS.mmm" in milliseconds, or -1 for any other text.
long long ReadingMs(const std::string& text);
// A real left click in the middle of a child control, through SendInput.
using test::ClickWithMouse;
// A real right click at a screen point.
using test::RightClickAt;
// A real drag: press at `from`, move in steps to `to`, release.
void DragWithMouse(POINT from, POINT to, DWORD buttonsDown = MOUSEEVENTF_LEFTDOWN,
                   DWORD buttonsUp = MOUSEEVENTF_LEFTUP);
// One key down or up, through SendInput.
void SendKey(WORD vk, bool down);
// A key held down through SendInput, let go however the test ends: a key left
// down would reach every later test.
class HeldKey {
public:
    explicit HeldKey(WORD vk) : vk_(vk) { SendKey(vk_, true); }
    ~HeldKey() { SendKey(vk_, false); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    WORD vk_;
};
// One key pressed and released, through SendInput.
void TapKey(WORD vk);
// A window's rectangle in screen pixels.
RECT WindowRect(HWND w);
// A visible top-level window of process `pid` with this class and/or caption (either may be null).
HWND ProcessWindow(DWORD pid, const wchar_t* className, const wchar_t* caption);
// The texts of a message box that process `pid` shows within `timeoutMs`,
// which is then answered with OK; empty when none came.
std::string AnswerMessageBox(DWORD pid, DWORD timeoutMs = 5000);
// Opens the file as a backup or sync tool does, sharing it with nobody.
inline UniqueFile LockWithoutSharing(const std::wstring& path) {
    return UniqueFile(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}
// Asks for a close and answers the one message the closing save may show: its texts, or empty.
std::string CloseAndAnswer(QuilletProcess& app, DWORD waitMs = 5000);
// Polls `condition` every 20 ms until it holds or `timeoutMs` has passed.
template <class F>
bool WaitFor(F condition, DWORD timeoutMs = 5000) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    do {
        if (condition()) return true;
        Sleep(20);
    } while (GetTickCount64() < end);
    return condition();
}
// True once the thread of `window` has answered a message sent now.
bool Answers(HWND window, DWORD timeoutMs = 5000);
// Puts `window` in front and waits until it is there and its thread has answered
// since: a key pressed then goes to it.
bool BringToFront(HWND window, DWORD timeoutMs = 5000);

}  // namespace quillet::e2e
