// The laps kept across runs, in a file beside the profile: they go with the
// stopwatch's reading, so they are kept exactly when the reading is.
#pragma once

#include <string>
#include <vector>

#include "clock/Laps.h"
#include "platform/Platform.h"
#include "settings/modTokei.h"

namespace quillet {

inline constexpr std::string_view kLapStoreName = "Quillet_laps.txt";

// The laps of the last run, when its reading was carried over and the profile
// was read; laps past the carried reading cannot be its laps and are left out.
std::vector<Lap> LoadLapStore(const AppSettings& s, const ProfileStorage& storage, const std::string& folder);

// After the settings' save: the laps are written when the reading was saved and
// is carried over, and removed when it is not. A profile that was not written
// leaves the store as it is too. False when writing or removing failed.
bool SaveLapStore(const AppSettings& s, SaveResult settingsSaved, const std::vector<Lap>& laps,
                  ProfileStorage& storage, const std::string& folder);

// What the user is told when the laps could not be kept.
std::string LapStoreProblemText(const std::string& folder);

// The CSV file at `path`: written whole beside it and moved over it, so that a
// failure leaves no partial file; false when it failed.
bool SaveLapsCsv(ProfileStorage& storage, const std::string& path, const std::vector<Lap>& laps);
inline constexpr std::string_view kCsvSaveCaption = "CSV保存";
std::string CsvSaveProblemText(const std::string& path);

}  // namespace quillet
