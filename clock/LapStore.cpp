/*
 * Keeps the lap file in step with the stopwatch reading in the settings. Loading and saving both
 * depend on ExitOption being "1"; saving also waits for the outcome of the settings' own save, so
 * that has to run first.
 */
#include "clock/LapStore.h"

#include "settings/SettingText.h"

namespace quillet {
namespace {

std::string StorePath(const std::string& folder) { return PathJoin(folder, std::string(kLapStoreName)); }

bool Carried(const AppSettings& s) { return s.ExitOption == "1"; }

}  // namespace

std::vector<Lap> LoadLapStore(const AppSettings& s, const ProfileStorage& storage, const std::string& folder) {
    if (s.Loaded != ProfileLoad::Read || !Carried(s)) return {};
    const std::optional<std::string> text = storage.ReadAll(StorePath(folder));
    if (!text) return {};
    std::vector<Lap> laps = ParseLapStore(*text);
    const std::int64_t reading = ToWholeMs(s.ExitRecord);
    // Keeps the leading laps up to the reading: splits 1000, 2500 and 4000 with a reading of 3000
    // leave two. Whatever follows the first split past it goes too.
    std::size_t kept = 0;
    while (kept < laps.size() && laps[kept].split <= reading) ++kept;
    laps.resize(kept);
    return laps;
}

bool SaveLapStore(const AppSettings& s, SaveResult settingsSaved, const std::vector<Lap>& laps,
                  ProfileStorage& storage, const std::string& folder) {
    if (settingsSaved != SaveResult::Saved && settingsSaved != SaveResult::Unchanged) return true;
    const std::string path = StorePath(folder);
    if (!Carried(s) || laps.empty()) {
        // A file that does not exist already counts as removed.
        return storage.Facts(path).kind == FileKind::None || storage.Remove(path);
    }
    const std::string text = LapStoreText(laps);
    const std::optional<std::string> old = storage.ReadAll(path);
    // Identical text is not written again, which spares the disk a replacement.
    if (old && *old == text) return true;
    return storage.ReplaceAll(path, text);
}

std::string LapStoreProblemText(const std::string& folder) {
    return "ラップの記録を保存できませんでした。\r\n\r\n" + StorePath(folder);
}

bool SaveLapsCsv(ProfileStorage& storage, const std::string& path, const std::vector<Lap>& laps) {
    return storage.ReplaceAll(path, LapsCsv(laps));
}

std::string CsvSaveProblemText(const std::string& path) {
    return "CSVファイルを保存できませんでした。\r\n保存先のフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。\r\n\r\n" + path;
}

}  // namespace quillet
