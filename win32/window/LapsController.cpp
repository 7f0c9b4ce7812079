#include "win32/window/LapsController.h"

#include "core/clock/Stopwatch.h"
#include "core/layout/Placement.h"
#include "core/settings/SettingReadings.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {

namespace ids = MainWindowIds;

LapsController::LapsController(AppSettings& settings, const SettingsContext& context, const WallClock& wall,
                               ClockWindowHost& host)
    : settings_(settings), context_(context), wall_(wall), host_(host) {}

LapsController::~LapsController() = default;

HWND LapsController::WindowHandle() const noexcept { return window_ ? window_->Window() : nullptr; }

void LapsController::Load() { laps_.Assign(store_.Open(settings_, context_.profile.storage, context_.programFolder)); }

void LapsController::ReopenIfLeftOpen() {
    if (LapListWas(settings_) == LapListAtExit::Open) PostMessageW(host_.ClockWindow(), ids::kOpenLapList, 0, 0);
}

// Hidden or shown, the list stands where the user left it.
void LapsController::StorePlace() {
    if (window_) StoreLapListRect(settings_, WindowPixels(window_->Window()), host_.PlacesDpi(), window_->Dpi());
}

KeepResult LapsController::Save(SaveResult settingsSaved) {
    return store_.Save(settings_, settingsSaved, laps_.Laps(), context_.profile.storage, context_.programFolder);
}

// The reading of the same clock the stopwatch shows, at this instant; the
// stopwatch itself is never touched.
void LapsController::OnLap() {
    const std::int32_t reading = WatchReading(settings_, context_.ticks.NowMs());
    if (!laps_.Record(settings_, reading, ClockText(settings_, LocalTimeAt(wall_.LocalMs())))) {
        // A full list drops no lap it holds; the user hears once that no more are recorded.
        if (laps_.Full() && StopwatchRunning(settings_) && !limitTold_) {
            limitTold_ = true;
            MessageBoxW(host_.ClockWindow(), Utf8ToWide(LapLimitText()).c_str(), Utf8ToWide(kLapListCaption).c_str(),
                        MB_OK | MB_ICONINFORMATION);
        }
        return;
    }
    // The list opens by itself unless the user closed it.
    if (!window_ && LapListWas(settings_) != LapListAtExit::ClosedByUser) OpenWindow();
    if (window_) window_->LapsChanged();
}

void LapsController::Show() {
    if (window_ || OpenWindow()) window_->BringForward();
}

void LapsController::SetRunning(bool running) {
    if (window_) window_->SetRunning(running);
}

bool LapsController::OpenWindow() {
    const HWND clockWindow = host_.ClockWindow();
    const int dpi = host_.ClockDpi();
    LapListActions& actions = *this;
    auto list = std::make_unique<LapListWindow>(laps_, actions, context_.profile.storage, context_.programFolder);
    if (!list->Create(clockWindow, LapListRect(settings_, host_.PlacesDpi(), dpi), dpi)) return false;
    list->SetRunning(StopwatchRunning(settings_));
    window_ = std::move(list);
    settings_.LapListShow = "1";
    return true;
}

void LapsController::Clear() {
    laps_.Clear();
    if (window_) window_->LapsChanged();
}

// The list is hidden by now; it goes once its close message has returned. Its
// place is kept so that it opens again where the user left it.
void LapsController::LapListClosed() {
    StorePlace();
    settings_.LapListShow = "0";
    PostMessageW(host_.ClockWindow(), ids::kDropLapList, 0, 0);
}

bool LapsController::OnMessage(UINT msg) {
    switch (msg) {
        case ids::kOpenLapList:
            if (!window_) OpenWindow();
            return true;
        case ids::kDropLapList: DropIfClosed(window_); return true;
        default: return false;
    }
}

void LapsController::ClockClosing() { window_.reset(); }

}  // namespace quillet
