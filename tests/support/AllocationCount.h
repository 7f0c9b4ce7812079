// Every C++ allocation of the test program, counted (tests/win32/AllocationCount.cpp
// replaces the global operator new for that).
#pragma once

namespace quillet::test {

long AllocationCount();

}  // namespace quillet::test
