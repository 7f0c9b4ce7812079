// In-memory stand-ins for the platform seam.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "core/timer/CountdownTimer.h"
#ifdef _WIN32
#include "win32/kit/Win32Platform.h"
#else
#include "tests/core/IconvCodec.h"
#endif

namespace quillet::test {

// Code page 932 as the platform the suite runs on converts it.
#ifdef _WIN32
using ProfileTextCodec = Cp932Codec;
#else
using ProfileTextCodec = IconvCodec;
#endif

class MemoryStorage final : public ProfileStorage {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> readOnly;
    bool failReplace = false;          // a full disk or a locked file
    bool failRead = false;             // a file that is there but cannot be read
    std::set<std::string> unreadable;  // the same for these files only
    int replaceCount = 0;
    int leftoverRemovals = 0;

    FileFacts Facts(const std::string& path) const override {
        if (files.count(path) == 0) return {FileKind::None, false};
        return {FileKind::File, readOnly.count(path) != 0};
    }
    std::optional<std::string> ReadAll(const std::string& path) const override {
        if (failRead || unreadable.count(path)) return std::nullopt;
        const auto it = files.find(path);
        return it == files.end() ? std::string() : it->second;
    }
    bool ReplaceAll(const std::string& path, std::string_view bytes) override {
        if (failReplace || readOnly.count(path)) return false;
        ++replaceCount;
        files[path] = std::string(bytes);
        return true;
    }
    void RemoveLeftovers(const std::string&) override { ++leftoverRemovals; }
    bool Remove(const std::string& path) override {
        if (failReplace || readOnly.count(path)) return false;
        files.erase(path);
        return true;
    }
};

// The three clocks of a moment moving together: time passes on all of them;
// the user may set the wall clock and move its zone, which the ticks ignore.
struct MovingClock {
    std::uint64_t tick = 1000;
    std::int64_t utcMs = 0;
    std::int64_t offsetMs = 0;  // local time minus UTC

    TimerNow Now() const { return {tick, utcMs, utcMs + offsetMs}; }
    std::int64_t LocalMs() const { return utcMs + offsetMs; }
    void Pass(std::int64_t ms) {
        tick += static_cast<std::uint64_t>(ms);
        utcMs += ms;
    }
    void SetLocal(std::int64_t localMs) { utcMs = localMs - offsetMs; }
};

class ManualTicks final : public TickSource {
public:
    std::uint64_t now = 1000;
    std::uint64_t NowMs() const override { return now; }
};

// Keys as GetAsyncKeyState reports them: down now, or pressed since the last query.
class FakeKeys final : public KeyStates {
public:
    std::set<std::int32_t> down;
    std::set<std::int32_t> pressed;  // forgotten by the next query of the key
    std::vector<std::int32_t> queries;

    void Hold(std::int32_t code) {
        down.insert(code);
        pressed.insert(code);
    }
    void Release(std::int32_t code) { down.erase(code); }
    // Pressed and released again before anyone asked.
    void Tap(std::int32_t code) { pressed.insert(code); }

    std::int16_t Query(std::int32_t code) override {
        queries.push_back(code);
        const bool wasPressed = pressed.erase(code) != 0;
        return static_cast<std::int16_t>((down.count(code) ? 0x8000 : 0) | (wasPressed ? 1 : 0));
    }
    // Complete runs of the codes 0 to 255 in order among the queries.
    int Flushes() const {
        int runs = 0;
        std::int32_t next = 0;
        for (std::int32_t code : queries) {
            next = code == next ? next + 1 : (code == 0 ? 1 : 0);
            if (next == 256) {
                ++runs;
                next = 0;
            }
        }
        return runs;
    }
};
using CountingKeys = FakeKeys;

// A program folder with its own storage, clock and key states.
struct SettingsRig {
    static constexpr const char* kFolder = "C:\\Tools\\Quillet";
    static constexpr const char* kIni = "C:\\Tools\\Quillet\\Quillet.ini";

    MemoryStorage storage;
    ProfileTextCodec codec;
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
