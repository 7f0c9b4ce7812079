// The laps' side of the program: the laps of the running stopwatch, the file
// that keeps them across runs, their list window and the notice of a full list.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "core/clock/LapStore.h"
#include "core/clock/Laps.h"
#include "core/platform/Platform.h"
#include "core/settings/SettingsFile.h"
#include "win32/window/ClockWindowHost.h"
#include "win32/window/LapListWindow.h"

namespace quillet {

class LapsController final : private LapListActions {
public:
    // All of them outlive it.
    LapsController(AppSettings& settings, const SettingsContext& context, const WallClock& wall, ClockWindowHost& host);
    ~LapsController();
    LapsController(const LapsController&) = delete;
    LapsController& operator=(const LapsController&) = delete;

    const LapList& Laps() const noexcept { return laps_; }
    // The list window while it is open, for the message loop's keyboard handling.
    HWND WindowHandle() const noexcept;

    // The laps kept from the last run, under the settings' rule.
    void Load();
    // Left open at the last exit: it opens again once the clock shows.
    void ReopenIfLeftOpen();
    // For the closing save: the list's place into the settings, then the laps
    // into their file, under the same rule as the settings' own save.
    void StorePlace();
    KeepResult Save(SaveResult settingsSaved);

    // A lap at this instant: the shortcut, the menus and the list's button.
    void OnLap() override;
    // The menu's 「ラップ一覧...」.
    void Show();
    // The stopwatch was reset or given another reading: its laps mean nothing now.
    void Clear();
    // The stopwatch started or stopped: the list's button follows.
    void SetRunning(bool running);
    // The clock's window messages that are the laps'; true when it took it.
    bool OnMessage(UINT msg);
    // The clock's window goes: the list goes first.
    void ClockClosing();

private:
    void ClearLaps() override { Clear(); }
    void LapListClosed() override;
    void ModalLoop(bool open) override { host_.ModalLoop(open); }
    bool OpenWindow();

    AppSettings& settings_;
    const SettingsContext& context_;
    const WallClock& wall_;
    ClockWindowHost& host_;
    LapList laps_;
    LapStore store_;
    std::unique_ptr<LapListWindow> window_;  // while the list is open
    bool limitTold_ = false;
};

}  // namespace quillet
