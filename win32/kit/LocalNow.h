// The local time of day, to the second, as the clock shows it.
#pragma once

#include <windows.h>

#include "core/clock/Stopwatch.h"

namespace quillet {

inline LocalTime LocalNow() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

}  // namespace quillet
