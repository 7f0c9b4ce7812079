// The real main window in this process, on a profile of the test's own, in a
// folder of its own: what the in-process main-window tests share.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "win32/window/MainWindow.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "tests/support/TempFolder.h"

namespace quillet::test {

class MainWindowRig {
public:
    MainWindowRig() = default;
    ~MainWindowRig() { Close(); }
    MainWindowRig(const MainWindowRig&) = delete;
    MainWindowRig& operator=(const MainWindowRig&) = delete;

    // Writes `profile` (UTF-8; none: the first start), creates the window and runs
    // the start sequence; `beforeStart` runs between the two. The window is shown.
    ::testing::AssertionResult Open(const std::optional<std::string>& profile, KeyStates& keys,
                                    const std::function<void(HWND)>& beforeStart = {},
                                    const MainWindow::Options& options = {}) {
        if (profile) storage_.ReplaceAll(WideToUtf8(folder_.Path() + L"\\Quillet.ini"), codec_.FromUtf8(*profile));
        context_ = std::make_unique<SettingsContext>(
            SettingsContext{{storage_, codec_}, ticks_, keys, WideToUtf8(folder_.Path())});
        if (!MainWindow::RegisterWindowClass(GetModuleHandleW(nullptr)))
            return ::testing::AssertionFailure() << "class";
        main_ = std::make_unique<MainWindow>(*context_, instance_);
        // The tests' key states are asked on the timer unless a test takes the keys as events.
        MainWindow::Options made = options;
        made.keyEvents = made.keyEvents && keyEvents;
        if (!main_->Create(GetModuleHandleW(nullptr), made)) {
            return ::testing::AssertionFailure() << "the window could not be made";
        }
        if (beforeStart) beforeStart(main_->Window());
        main_->RunStartSequence();
        ShowWindow(main_->Window(), SW_SHOWNA);
        Pump();
        return ::testing::AssertionSuccess();
    }

    // The window goes; the quit its end posts is taken off the queue, so that it
    // never ends a later test's modal loop.
    void Close() {
        main_.reset();
        Pump();
    }

    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

    // Pumps messages until `done` holds, for at most `ms`; whether it holds.
    template <class F>
    static bool PumpUntil(F done, DWORD ms) {
        const ULONGLONG end = GetTickCount64() + ms;
        while (!done() && GetTickCount64() < end) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            Pump();
        }
        return done();
    }

    // The profile as the window last wrote it, in UTF-8; empty when there is none.
    std::string SavedProfile() const {
        const std::optional<std::string> bytes = storage_.ReadAll(WideToUtf8(folder_.Path() + L"\\Quillet.ini"));
        return bytes ? codec_.ToUtf8(*bytes) : std::string();
    }

    MainWindow& Main() { return *main_; }
    const std::wstring& Folder() const { return folder_.Path(); }
    HWND Window() const { return main_ ? main_->Window() : nullptr; }
    // Set before Open: the shortcuts' keys come as the system's raw input.
    bool keyEvents = false;

private:
    TempFolder folder_{L"quillet-window-"};
    Win32ProfileStorage storage_;
    Cp932Codec codec_;
    PerformanceTicks ticks_;
    SingleInstance instance_;
    std::unique_ptr<SettingsContext> context_;
    std::unique_ptr<MainWindow> main_;
};

}  // namespace quillet::test
