// The lap list: a window of its own beside the clock, owned by the main window,
// showing the laps in a virtual report list so that any count stays fast.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "core/clock/Laps.h"
#include "core/platform/Platform.h"
#include "win32/window/OwnedWindow.h"
#include "core/settings/SettingsFile.h"
#include "core/layout/Placement.h"

namespace quillet {

// What the list asks of the main window; a question or the save dialog of the
// list's open (ModalLoop) makes a close of the clock wait.
class LapListActions : public ModalLoopNotice {
public:
    virtual void OnLap() = 0;          // the "ラップ" button
    virtual void ClearLaps() = 0;      // the "クリア" button
    virtual void LapListClosed() = 0;  // the user closed the list; it is destroyed after this returns

protected:
    ~LapListActions() = default;
};

class LapListWindow final : public OwnedWindow {
public:
    // `laps`, `actions` and `storage` outlive the window; CSV files are offered in `folder`.
    LapListWindow(const LapList& laps, LapListActions& actions, ProfileStorage& storage, std::string folder);
    ~LapListWindow() override;

    // Made and shown, not activated, at `place`, the one kept for it (fitted onto its
    // monitor), or beside the clock without one.
    [[nodiscard]] bool Create(HWND owner, const std::optional<PixelRect>& place, int dpi);

    // The laps changed: the list shows their count, the newest lap and the marks.
    void LapsChanged();
    // "ラップ" is there only while the stopwatch runs.
    void SetRunning(bool running);
    void BringForward();

    // The list's texts for the clipboard: the selected rows, or every row when none is.
    std::string SelectedText() const;
    void Copy();
    void SaveCsv();
    // "クリア": asks before every lap goes.
    void AskAndClear();

private:
    bool OnCreate() override;
    void DpiChanged() override;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void Layout();
    void OnCommand(int id);
    LRESULT OnNotify(const NMHDR& header);
    void GetDispInfo(NMLVDISPINFOW& info);
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw) const;
    void EnableButtons();

    const LapList& laps_;
    LapListActions& actions_;
    ProfileStorage& storage_;
    std::string folder_;
    bool running_ = false;
    HWND list_ = nullptr;
    HWND lapButton_ = nullptr, copyButton_ = nullptr, saveCsvButton_ = nullptr, clearButton_ = nullptr;
    std::wstring cell_;  // the text GetDispInfo hands out, alive until the next ask
    // What the list shows now: its count and the rows that carry the marks.
    std::size_t shownCount_ = 0;
    std::optional<std::size_t> shownFastest_, shownSlowest_;
};

inline constexpr std::string_view kLapListCaption = "ラップ一覧";

}  // namespace quillet
