/*
 * Turns starting at sign-in on and off through one value under the Run key, and tells whether it
 * is on. The registry is the only state: IsOn and Set open the key anew on each call, and the
 * object holds just the value's name and the program's path. An empty path, which ThisProgram gets
 * when the lookup fails, makes IsOn and Set(true) return false, while Set(false) still works.
 */
#include "win32/kit/StartWithWindows.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "core/platform/RunCommand.h"
#include "win32/kit/RegistryKey.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

std::wstring ModulePath() {
    // Paths longer than MAX_PATH exist: grow until the whole name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // A cut name returns the full buffer size, so only a smaller count is a whole path: 260 in
        // a buffer of 260 means try 520.
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

StartWithWindows::StartWithWindows(std::wstring valueName, std::wstring programPath)
    : valueName_(std::move(valueName)), programPath_(std::move(programPath)) {}

StartWithWindows StartWithWindows::ThisProgram(std::wstring valueName) {
    return StartWithWindows(std::move(valueName), ModulePath());
}

bool StartWithWindows::IsOn() const {
    if (programPath_.empty()) return false;
    const RegistryKey run = RegistryKey::Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_QUERY_VALUE);
    const std::optional<std::wstring> command = run.String(valueName_);
    if (!command) return false;
    const std::wstring program = Utf8ToWide(ProgramOfRunCommand(WideToUtf8(*command)));
    return CompareStringOrdinal(program.c_str(), static_cast<int>(program.size()), programPath_.c_str(),
                                static_cast<int>(programPath_.size()), TRUE) == CSTR_EQUAL;
}

bool StartWithWindows::Set(bool on) const {
    if (!on) {
        const RegistryKey run = RegistryKey::Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_SET_VALUE);
        return !run || run.Delete(valueName_);  // no Run key: no value either
    }
    if (programPath_.empty()) return false;
    // Created, not just opened, as the Run key may be missing; if that fails, SetString returns
    // false.
    const RegistryKey run = RegistryKey::Create(HKEY_CURRENT_USER, kRunKeyPath, KEY_SET_VALUE);
    return run.SetString(valueName_, Utf8ToWide(RunCommandFor(WideToUtf8(programPath_))));
}

}  // namespace quillet
