/*
 * Reads and writes string values under one registry key. Open and Create turn a failed call into
 * an object holding no key, and the other methods test for that first, so callers may skip the
 * check and get an empty result or false. StringValues walks the names and leaves each text to
 * String, which alone deals with types, sizes and terminators.
 */
#include "win32/kit/RegistryKey.h"

#include <vector>

namespace quillet {

RegistryKey RegistryKey::Open(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, access, &key) != ERROR_SUCCESS) key = nullptr;
    return RegistryKey(key);
}

RegistryKey RegistryKey::Create(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    // Non-volatile, so a key made here survives a restart.
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        key = nullptr;
    }
    return RegistryKey(key);
}

std::optional<std::wstring> RegistryKey::String(const std::wstring& name) const {
    if (!key_) return std::nullopt;
    // The value may change between asking its size and reading it: ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0, bytes = 0;
        if (RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
        // Room for a terminating zero the stored value may lack.
        std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        // In bytes, the spare character included: a stored "ab" with its zero is 6 bytes, giving 4
        // characters and a size of 8.
        DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status =
            RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
        if (status == ERROR_MORE_DATA) continue;
        // The type is tested again because it too may have changed since the first query.
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
        // The second call set size to the bytes really read; an odd last byte is dropped by the
        // division.
        std::wstring value(buffer.data(), size / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0') value.pop_back();
        return value;
    }
    // Four times in a row the value outgrew its buffer.
    return std::nullopt;
}

std::vector<std::pair<std::wstring, std::wstring>> RegistryKey::StringValues() const {
    std::vector<std::pair<std::wstring, std::wstring>> values;
    if (!key_) return values;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];  // the longest value name the registry allows is 16383; these are short
        DWORD length = 256;
        const LSTATUS status = RegEnumValueW(key_.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA) continue;  // a name too long for what is read here
        // The normal end of the list; another error also stops here, keeping what was gathered.
        if (status != ERROR_SUCCESS) break;
        const std::wstring valueName(name, length);
        // Read by name, so a value that is deleted meanwhile or is no string is skipped.
        if (auto text = String(valueName)) values.emplace_back(valueName, std::move(*text));
    }
    return values;
}

bool RegistryKey::SetString(const std::wstring& name, const std::wstring& value) const {
    if (!key_) return false;
    // The size counts the terminating zero: "ab" takes 6 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key_.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool RegistryKey::Delete(const std::wstring& name) const {
    if (!key_) return false;
    const LSTATUS status = RegDeleteValueW(key_.get(), name.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace quillet
