// The laps kept across runs, in a file beside the profile: they go with the
// stopwatch's reading, so they are kept exactly when the reading is.
#pragma once

#include <string>
#include <vector>

#include "core/clock/Laps.h"
#include "core/platform/Platform.h"
#include "core/settings/KeptFile.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

inline constexpr std::string_view kLapStoreName = "Quillet_laps.txt";
std::string LapStorePath(const std::string& folder);

// The store's file under the kept-file rule: what start found decides what
// the exit may do with it.
class LapStore {
public:
    // At start, once the settings are loaded. The laps of the last run when its
    // reading was carried over and the profile was read; laps past the carried
    // reading cannot be its laps and are left out.
    std::vector<Lap> Open(const AppSettings& s, ProfileStorage& storage, const std::string& folder);

    // At exit, after the settings' save: the laps are written when the reading
    // was saved and is carried over, and removed when it is not. A store that
    // could not be read at start, or whose settings were not saved, stays as it is.
    KeepResult Save(const AppSettings& s, SaveResult settingsSaved, const std::vector<Lap>& laps,
                    ProfileStorage& storage, const std::string& folder) const;

private:
    KeptStart start_ = KeptStart::Unreadable;  // never opened: never written
};

// The CSV file at `path`, chosen by the user: written whole beside it and moved
// over it, so that a failure leaves no partial file.
KeepResult SaveLapsCsv(ProfileStorage& storage, const std::string& path, const std::vector<Lap>& laps);
inline constexpr std::string_view kCsvSaveCaption = "CSV保存";
std::string CsvSaveProblemText(const std::string& path);

}  // namespace quillet
