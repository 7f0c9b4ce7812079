// Whether another copy of the program runs in this user's session.
#pragma once

#include "win32/kit/Handles.h"

namespace quillet {

class SingleInstance {
public:
    // Both programs use one name: they share the profile, so they count as one program.
    SingleInstance();
    bool AnotherCopyRuns() const noexcept { return another_; }

private:
    UniqueKernelHandle mutex_;
    bool another_ = false;
};

}  // namespace quillet
