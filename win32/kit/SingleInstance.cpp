#include "win32/kit/SingleInstance.h"

namespace quillet {

namespace {
constexpr wchar_t kMutexName[] = L"Local\\Quillet.Clock.Instance";
}

SingleInstance::SingleInstance() : mutex_(CreateMutexW(nullptr, FALSE, kMutexName)) {
    // The mutex is held for the whole life of the process; the system frees it at the end.
    another_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace quillet
