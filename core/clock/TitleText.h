// The caption of the main window for each Title item.
#pragma once

#include <string>
#include <string_view>

#include "QuilletVersion.h"

#include "core/calendar/JapaneseEras.h"
#include "core/clock/Stopwatch.h"

namespace quillet {

inline constexpr std::string_view kVersionTitle = "クイレット Ver" QUILLET_VERSION_TEXT;

// `watchLabel` is the stopwatch label's text as the clock tick last wrote it.
std::string TitleText(const AppSettings& s, const LocalTime& now, std::string_view watchLabel);
// The same into `out`, which keeps its storage: a caption tick allocates nothing.
// The era item names the years by `eras`: the system's where it gave them.
void TitleText(const ClockReadings& r, const LocalTime& now, std::string_view watchLabel, const JapaneseEras& eras,
               std::string& out);
// With the built-in table of eras.
void TitleText(const ClockReadings& r, const LocalTime& now, std::string_view watchLabel, std::string& out);

}  // namespace quillet
