// The Japanese calendar's eras as this system knows them, for the caption's era item.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/calendar/JapaneseEras.h"

namespace quillet {

// The system's own era list where it keeps one (each era's first day), else the
// calendar functions' names and first years; empty when the system has neither.
std::vector<Era> SystemJapaneseEras();

// The eras of an era list kept as the system keeps its own: values "2019 05 01" = "令和_令_Reiwa_R".
std::vector<Era> ErasListedUnder(HKEY root, const std::wstring& path);

}  // namespace quillet
