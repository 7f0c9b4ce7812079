// In-memory stand-ins for the platform seam.
#pragma once

#include <map>
#include <string>

#include "platform/Platform.h"
#include "platform/posix/IconvCodec.h"
#include "settings/modTokei.h"

namespace quillet::test {

class MemoryStorage final : public ProfileStorage {
public:
    std::map<std::string, std::string> files;
    bool failReplace = false;   // a full disk or a locked file
    bool failRead = false;      // a file that is there but cannot be read
    int replaceCount = 0;

    bool IsOrdinaryFile(const std::string& path) const override { return files.count(path) != 0; }
    std::optional<std::string> ReadAll(const std::string& path) const override {
        if (failRead) return std::nullopt;
        const auto it = files.find(path);
        return it == files.end() ? std::string() : it->second;
    }
    bool ReplaceAll(const std::string& path, std::string_view bytes) override {
        if (failReplace) return false;
        ++replaceCount;
        files[path] = std::string(bytes);
        return true;
    }
};

class ManualTicks final : public TickSource {
public:
    std::uint64_t now = 1000;
    std::uint64_t NowMs() const override { return now; }
};

class CountingKeys final : public KeyStates {
public:
    int flushes = 0;
    void Flush() override { ++flushes; }
};

// A program folder with its own storage, clock and key states.
struct SettingsRig {
    static constexpr const char* kFolder = "C:\\Tools\\Quillet";
    static constexpr const char* kIni = "C:\\Tools\\Quillet\\Quillet.ini";

    MemoryStorage storage;
    IconvCodec codec;
    ManualTicks ticks;
    CountingKeys keys;
    // 1024 x 768 pixels; a window of 128 x 105 pixels, all at 15 twips per pixel.
    StartGeometry geometry{15360.0f, 11520.0f, 1920.0f, 1575.0f};

    SettingsContext Context() { return SettingsContext{{storage, codec}, ticks, keys, kFolder}; }
    AppSettings Load() {
        AppSettings s;
        LoadSettings(s, Context(), geometry);
        return s;
    }
    std::string& Profile() { return storage.files[kIni]; }
};

}  // namespace quillet::test
