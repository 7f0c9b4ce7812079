// Names that screen readers say for controls whose text says something else
// ("●", "R"): the system's annotation of the control's accessible object.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

namespace quillet {

struct AccessibleName {
    HWND control;
    std::string_view name;
};

// Gives each control its spoken name; what the controls show stays. False when the
// system cannot annotate (no COM, no oleacc, or Wine 8, which answers E_NOTIMPL):
// the controls keep the names of their own texts, and nothing else happens.
bool SetAccessibleNames(std::span<const AccessibleName> names) noexcept;
bool SetAccessibleName(HWND control, std::string_view name) noexcept;

// Takes the names back, for controls about to be destroyed: a later window that is
// given the same handle must not inherit them.
void ClearAccessibleNames(std::span<const HWND> controls) noexcept;

}  // namespace quillet
