#include "win32/menu/HelpFile.h"

#include <shellapi.h>

#include "core/menu/MenuRules.h"
#include "core/settings/SettingsFile.h"
#include "win32/kit/SystemLibrary.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string SystemFolder() {
    wchar_t folder[MAX_PATH] = L"";
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    return n > 0 && n < MAX_PATH ? WideToUtf8(folder) : std::string();
}

}  // namespace

bool ShellOpenLaunch(HWND owner, const HelpLaunch& launch) {
    const auto shellExecute = SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute) return false;
    const std::wstring file = Utf8ToWide(launch.file);
    const std::wstring parameters = Utf8ToWide(launch.parameters);
    const HINSTANCE result = shellExecute(owner, L"open", file.c_str(),
                                          parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

bool OpenHelpText(HWND owner, const std::string& programFolder, const ShellOpen& open) {
    const std::string path = PathJoin(programFolder, std::string(kHelpFileName));
    for (const HelpLaunch& launch : HelpLaunches(path, SystemFolder(), IsFile(Utf8ToWide(path)))) {
        if (open(owner, launch)) return true;
    }
    return false;
}

}  // namespace quillet
