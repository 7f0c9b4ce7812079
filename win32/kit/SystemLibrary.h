// Functions of system DLLs that the program needs rarely (the common dialogs,
// the shell): loaded the first time they are called, so that starting the
// clock maps none of them.
#pragma once

#include <windows.h>

namespace quillet {

// The DLL, from the system folder only (never one planted beside the program);
// it stays loaded for the rest of the process. Null when it cannot be loaded.
HMODULE SystemLibrary(const wchar_t* name) noexcept;

// `Fn` is the function's own type: SystemFunction<decltype(ChooseFontW)>(L"comdlg32.dll", "ChooseFontW").
template <class Fn>
Fn* SystemFunction(const wchar_t* dll, const char* name) noexcept {
    const HMODULE module = SystemLibrary(dll);
    if (!module) return nullptr;
    return reinterpret_cast<Fn*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace quillet
