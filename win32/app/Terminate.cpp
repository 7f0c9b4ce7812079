// The programs' own terminate handler. libstdc++'s default one names the uncaught
// exception on stderr, which a window program does not have, and links a whole
// C++ name demangler for it; ending the program is all that is left to do.
#include <cstdlib>
#include <exception>

#if defined(__GLIBCXX__)
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
#endif
