// One open registry key, closed with its owner.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/kit/Handles.h"

namespace quillet {

class RegistryKey {
public:
    // Opens an existing key; an owner of nothing when it is not there or not allowed.
    static RegistryKey Open(HKEY root, const std::wstring& path, REGSAM access);
    // Opens the key, making it (and the keys above it) when it is missing.
    static RegistryKey Create(HKEY root, const std::wstring& path, REGSAM access);

    explicit operator bool() const noexcept { return static_cast<bool>(key_); }

    // A string value (REG_SZ or REG_EXPAND_SZ, unexpanded); nothing when absent or of another type.
    std::optional<std::wstring> String(const std::wstring& name) const;
    // Every string value's name and text, in the key's order; values of other types are left out.
    std::vector<std::pair<std::wstring, std::wstring>> StringValues() const;
    // Writes a REG_SZ value; false when it could not be written.
    bool SetString(const std::wstring& name, const std::wstring& value) const;
    // True when the value is gone, also when there was none.
    bool Delete(const std::wstring& name) const;

private:
    using Traits = NullHandleTraits<HKEY, &RegCloseKey>;
    explicit RegistryKey(HKEY key) noexcept : key_(key) {}
    UniqueHandle<HKEY, Traits> key_;
};

}  // namespace quillet
