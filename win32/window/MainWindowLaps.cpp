// MainWindow: the laps of the running stopwatch, their list and their store.
#include "win32/window/MainWindow.h"
#include "core/settings/SettingReadings.h"

#include "core/clock/LapStore.h"
#include "core/clock/Stopwatch.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"
#include "win32/kit/WindowRect.h"

namespace quillet {

namespace ids = MainWindowIds;

HWND MainWindow::LapListHandle() const noexcept { return lapList_ ? lapList_->Window() : nullptr; }

// The reading of the same clock the stopwatch shows, at this instant; the
// stopwatch itself is never touched.
void MainWindow::OnLap() {
    const std::int32_t reading = WatchReading(settings_, context_.ticks.NowMs());
    if (!laps_.Record(settings_, reading, ClockText(settings_, LocalTimeAt(timer_->Wall().LocalMs())))) {
        // A full list drops no lap it holds; the user hears once that no more are recorded.
        if (laps_.Full() && StopwatchRunning(settings_) && !lapLimitTold_) {
            lapLimitTold_ = true;
            MessageBoxW(hwnd_, Utf8ToWide(LapLimitText()).c_str(), Utf8ToWide(kLapListCaption).c_str(),
                        MB_OK | MB_ICONINFORMATION);
        }
        return;
    }
    // The list opens by itself unless the user closed it.
    if (!lapList_ && LapListWas(settings_) != LapListAtExit::ClosedByUser) OpenLapList();
    if (lapList_) lapList_->LapsChanged();
}

void MainWindow::ShowLapList() {
    if (lapList_ || OpenLapList()) lapList_->BringForward();
}

bool MainWindow::OpenLapList() {
    const PixelRect clock = WindowPixels(hwnd_);
    const int gap = MulDiv(8, dpi_, 96);
    const PixelRect beside{clock.right + gap, clock.top, clock.right + gap, clock.top};  // the list's own size
    LapListActions& actions = *this;
    auto list = std::make_unique<LapListWindow>(laps_, actions, context_.profile.storage, context_.programFolder);
    if (!list->Create(hwnd_, LapListRect(settings_, beside, systemDpi_, dpi_), dpi_)) return false;
    list->SetRunning(StopwatchRunning(settings_));
    lapList_ = std::move(list);
    settings_.LapListShow = "1";
    return true;
}

void MainWindow::ModalLoop(bool open) {
    if (open) {
        ++dialogsOpen_;
    } else {
        LeaveDialog();
    }
}

void MainWindow::ClearLaps() {
    laps_.Clear();
    if (lapList_) lapList_->LapsChanged();
}

// The list is hidden by now; it goes once its close message has returned. Its
// place is kept so that it opens again where the user left it.
void MainWindow::LapListClosed() {
    StoreLapListPlace();
    settings_.LapListShow = "0";
    PostMessageW(hwnd_, ids::kDropLapList, 0, 0);
}

// Hidden or shown, the list stands where the user left it.
void MainWindow::StoreLapListPlace() {
    if (lapList_) StoreLapListRect(settings_, WindowPixels(lapList_->Window()), systemDpi_, lapList_->Dpi());
}

void MainWindow::LoadLaps() {
    laps_.Assign(lapStore_.Open(settings_, context_.profile.storage, context_.programFolder));
}

KeepResult MainWindow::SaveLaps(SaveResult settingsSaved) {
    return lapStore_.Save(settings_, settingsSaved, laps_.Laps(), context_.profile.storage, context_.programFolder);
}

}  // namespace quillet
