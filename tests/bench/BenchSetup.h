// What a benchmark's main window runs on: its own program folder in the temp
// folder with a profile in it, the settings' context, and the single-instance
// rule. The folder goes when the benchmark ends.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/settings/SettingsFile.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/SingleInstance.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindow.h"

namespace quillet {

class BenchSetup {
public:
    // `name` starts the folder's name; the process id ends it.
    BenchSetup(const wchar_t* name, std::string_view profile) : folder_(FolderNamed(name)) {
        CreateDirectoryW(folder_.c_str(), nullptr);
        storage_.ReplaceAll(PathJoin(context.programFolder, "Quillet.ini"), std::string(profile));
    }
    ~BenchSetup() {
        DeleteFileW((folder_ + L"\\Quillet.ini").c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    BenchSetup(const BenchSetup&) = delete;
    BenchSetup& operator=(const BenchSetup&) = delete;

    // Makes `clock`'s window, runs its start and shows it without taking the focus.
    static bool Start(MainWindow& clock, const MainWindow::Options& options) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        if (!MainWindow::RegisterWindowClass(instance) || !clock.Create(instance, options)) return false;
        clock.RunStartSequence();
        ShowWindow(clock.Window(), SW_SHOWNA);
        return true;
    }

private:
    static std::wstring FolderNamed(const wchar_t* name) {
        wchar_t temp[MAX_PATH]{};
        GetTempPathW(MAX_PATH, temp);
        return std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
    }

    const std::wstring folder_;
    Win32ProfileStorage storage_;
    const Cp932Codec codec_;
    Win32KeyStates keys_;

public:
    const PerformanceTicks ticks;
    const SettingsContext context{{storage_, codec_}, ticks, keys_, WideToUtf8(folder_.c_str())};
    const SingleInstance single;
};

}  // namespace quillet
