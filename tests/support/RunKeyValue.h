// One value of the user's Run key for a test: removed before and after it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "win32/kit/RegistryKey.h"
#include "win32/kit/StartWithWindows.h"

namespace quillet::test {

class RunKeyValue {
public:
    explicit RunKeyValue(std::wstring name) : name_(std::move(name)) { Remove(); }
    ~RunKeyValue() { Remove(); }
    RunKeyValue(const RunKeyValue&) = delete;
    RunKeyValue& operator=(const RunKeyValue&) = delete;

    // Wine tells itself by an export of its own.
    static bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

    const std::wstring& Name() const { return name_; }
    std::optional<std::wstring> Read() const {
        return RegistryKey::Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_QUERY_VALUE).String(name_);
    }
    bool Write(const std::wstring& command) const {
        return RegistryKey::Create(HKEY_CURRENT_USER, kRunKeyPath, KEY_SET_VALUE).SetString(name_, command);
    }

private:
    // Never outside Wine: the user's own programs are not the test's to touch.
    void Remove() const {
        if (UnderWine()) RegistryKey::Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_SET_VALUE).Delete(name_);
    }

    std::wstring name_;
};

}  // namespace quillet::test
