// The standard library's error reports, as the programs raise them. libstdc++'s
// own versions build std::length_error and its kin from the old copy-on-write
// string, which drags that whole string and std::random_device into the program
// (38 KB of 300). Every one of these errors is a fault or memory running out:
// bad_alloc stays bad_alloc, the others are one small exception of their own,
// and the windows' catch-all turns either into the default message handling.
#include <new>

#if defined(__GLIBCXX__)
namespace {
struct LibraryError {};
}  // namespace

namespace std {
[[noreturn]] void __throw_bad_alloc() { throw std::bad_alloc(); }
[[noreturn]] void __throw_bad_array_new_length() { throw std::bad_alloc(); }
[[noreturn]] void __throw_length_error(const char*) { throw LibraryError{}; }
[[noreturn]] void __throw_out_of_range(const char*) { throw LibraryError{}; }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { throw LibraryError{}; }
[[noreturn]] void __throw_logic_error(const char*) { throw LibraryError{}; }
[[noreturn]] void __throw_invalid_argument(const char*) { throw LibraryError{}; }
[[noreturn]] void __throw_bad_function_call() { throw LibraryError{}; }
}  // namespace std
#endif
