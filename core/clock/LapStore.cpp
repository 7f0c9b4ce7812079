#include "core/clock/LapStore.h"
#include "core/settings/SettingReadings.h"

#include "core/settings/SettingText.h"

namespace quillet {
std::string LapStorePath(const std::string& folder) { return PathJoin(folder, std::string(kLapStoreName)); }

std::vector<Lap> LapStore::Open(const AppSettings& s, ProfileStorage& storage, const std::string& folder) {
    OpenedFile opened = OpenKeptFile(storage, LapStorePath(folder));
    start_ = opened.start;
    if (s.Loaded != ProfileLoad::Read || !StopwatchCarried(s) || opened.start != KeptStart::Read) return {};
    std::vector<Lap> laps = ParseLapStore(opened.bytes);
    const std::int64_t reading = ToWholeMs(s.StopwatchReading);
    std::size_t kept = 0;
    while (kept < laps.size() && laps[kept].split <= reading) ++kept;
    laps.resize(kept);
    return laps;
}

KeepResult LapStore::Save(const AppSettings& s, SaveResult settingsSaved, const std::vector<Lap>& laps,
                          ProfileStorage& storage, const std::string& folder) const {
    const std::string path = LapStorePath(folder);
    if (!StopwatchCarried(s)) {
        // Not carried over: the store has no reading to go with.
        if (!WasKept(settingsSaved)) return KeepResult::Unchanged;
        const KeepResult dropped = DropFile(storage, path, start_);
        return dropped == KeepResult::NotRead ? KeepResult::Unchanged : dropped;
    }
    // The old laps were never shown: whatever this run recorded, the file keeps them.
    if (start_ == KeptStart::Unreadable) return KeepResult::NotRead;
    const std::string text = LapStoreText(laps);
    if (!WasKept(settingsSaved)) {
        // The old reading stays, so the old laps stay with it; told only when this run's laps differ.
        const std::optional<std::string> now = storage.ReadAll(path);
        return now && *now == text ? KeepResult::Unchanged : KeepResult::NotWithSettings;
    }
    if (laps.empty()) return DropFile(storage, path, start_);
    return KeepFile(storage, path, start_, text);
}

KeepResult SaveLapsCsv(ProfileStorage& storage, const std::string& path, const std::vector<Lap>& laps) {
    // The save dialog asked before writing over a file: nothing there is ours to protect.
    return KeepFile(storage, path, KeptStart::Missing, LapsCsv(laps));
}

std::string CsvSaveProblemText(const std::string& path) {
    return "CSVファイルを保存できませんでした。\r\n保存先のフォルダーに書き込めるか、ディスクに空きがあるかを確かめてく"
           "ださい。\r\n\r\n" +
           path;
}

}  // namespace quillet
