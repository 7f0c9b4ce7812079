#include "win32/kit/SystemLibrary.h"

#include <string>

namespace quillet {

HMODULE SystemLibrary(const wchar_t* name) noexcept {
    if (HMODULE loaded = GetModuleHandleW(name)) return loaded;
    try {
        // A full path: no search order can put another file of that name first.
        std::wstring path(MAX_PATH, L'\0');
        const UINT n = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
        if (n == 0 || n >= path.size()) return nullptr;
        path.resize(n);
        path += L'\\';
        path += name;
        return LoadLibraryExW(path.c_str(), nullptr, 0);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace quillet
