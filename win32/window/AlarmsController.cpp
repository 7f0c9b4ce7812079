/*
 * Joins the alarm clock's state to what the user sees and hears: the wake-up timer, the alarm
 * list, the ring window, and the sound, flash and label swapping. Timers and posted messages come
 * in through OnTimer and OnMessage, the user's actions through the callbacks of the two windows.
 * Once clock_ has changed, Follow arms the timer again, brings both windows up to date and starts
 * or stops the signals; Load leaves that to a posted message. Windows that close are hidden first
 * and destroyed later by kDropAlarms.
 */
#include "win32/window/AlarmsController.h"

#include <algorithm>

#include "core/alarms/AlarmSettings.h"
#include "core/layout/Placement.h"
#include "win32/dialogs/AlarmEditor.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;
constexpr UINT kRingStepMs = 500;  // the labels swap their colours twice a second

}  // namespace

// signals_ points either at the caller's signals or at this object's own systemSignals_, so it is
// never null and the other methods use it untested.
AlarmsController::AlarmsController(AppSettings& settings, const TickSource& ticks, const WallClock& wall,
                                   const ProfileCodec& codec, ClockWindowHost& window, AlarmsHost& host,
                                   AlarmSignals* signals)
    : settings_(settings),
      ticks_(ticks),
      wall_(wall),
      codec_(codec),
      window_(window),
      host_(host),
      signals_(signals ? signals : &systemSignals_) {}

AlarmsController::~AlarmsController() = default;

HWND AlarmsController::ListHandle() const noexcept { return list_ ? list_->Window() : nullptr; }

// A hidden ring window may still be held until kDropAlarms comes, so visibility decides, not the
// pointer alone.
HWND AlarmsController::RingHandle() const noexcept {
    return ring_ && IsWindowVisible(ring_->Window()) ? ring_->Window() : nullptr;
}

TimerNow AlarmsController::Now() const { return {ticks_.NowMs(), wall_.UtcMs(), wall_.LocalMs()}; }

void AlarmsController::Load() {
    clock_.Restore(KeptAlarmsFrom(settings_), Now());
    ArmWake();
    // Posted, not opened here, so windows and sound wait until messages are handled. A list left
    // open or a restored line is enough to post; OnMessage then sorts out what to open.
    if (!clock_.RingLines().empty() || settings_.AlarmsShow == "1") {
        PostMessageW(window_.ClockWindow(), ids::kOpenAlarms, 0, 0);
    }
}

void AlarmsController::Store() {
    StoreKeptAlarms(clock_.ForKeeping(), settings_);
    StorePlace();
}

void AlarmsController::StorePlace() {
    if (list_ && IsWindowVisible(list_->Window())) {
        StoreCorner(settings_.AlarmsX, settings_.AlarmsY, WindowPixels(list_->Window()), window_.PlacesDpi());
    }
}

void AlarmsController::Show() {
    if (list_ || OpenList()) {
        settings_.AlarmsShow = "1";
        list_->BringForward();
    }
}

bool AlarmsController::OpenList() {
    AlarmListActions& actions = *this;
    auto list = std::make_unique<AlarmListWindow>(clock_, actions);
    if (!list->Create(window_.ClockWindow(), KeptCorner(settings_.AlarmsX, settings_.AlarmsY, window_.PlacesDpi()),
                      window_.ClockDpi())) {
        return false;
    }
    list_ = std::move(list);
    settings_.AlarmsShow = "1";
    return true;
}

void AlarmsController::AlarmListClosed() {
    if (list_) {
        StoreCorner(settings_.AlarmsX, settings_.AlarmsY, WindowPixels(list_->Window()), window_.PlacesDpi());
    }
    settings_.AlarmsShow = "0";
    PostMessageW(window_.ClockWindow(), ids::kDropAlarms, 0, 0);
}

bool AlarmsController::OnMessage(UINT msg) {
    switch (msg) {
        case ids::kOpenAlarms:
            if (settings_.AlarmsShow == "1" && !list_) OpenList();
            // Begins the signals for a ringing that Load restored; when they already run, false
            // keeps a second message from starting the sound over.
            Follow(clock_.Ringing() && !signalling_);
            return true;
        case ids::kDropAlarms:
            retired_.clear();
            DropIfClosed(list_);
            DropIfClosed(ring_);
            return true;
        default: return false;
    }
}

bool AlarmsController::OnTimer(UINT_PTR id) {
    switch (id) {
        case ids::kAlarmWakeTimer: Follow(clock_.Wake(Now())); return true;
        case ids::kAlarmRingTimer: OnRingTick(); return true;
        default: return false;
    }
}

void AlarmsController::ClockChanged() { Follow(clock_.ClockChanged(Now())); }

void AlarmsController::ClockClosing() {
    // Destroyed at once instead of by a posted kDropAlarms, as the clock window that would take
    // that message is going.
    list_.reset();  // an owned window goes before its owner
    ring_.reset();
    retired_.clear();
    const HWND clockWindow = window_.ClockWindow();
    if (signalling_) {
        signals_->Silence();
        signals_->Flash(clockWindow, false);
        signalling_ = false;
    }
    KillTimer(clockWindow, ids::kAlarmWakeTimer);
    KillTimer(clockWindow, ids::kAlarmRingTimer);
}

// The editor is modal to the alarm window, and the clock hears of its loop.
std::optional<Alarm> AlarmsController::Edit(const Alarm& alarm) {
    const ModalGuard modal(window_);
    const HWND owner = list_ ? list_->Window() : window_.ClockWindow();
    return AlarmEditor::Show(owner, alarm, codec_, list_ ? list_->Dpi() : window_.ClockDpi());
}

void AlarmsController::AddAlarm() {
    if (!clock_.CanAdd()) return;
    const std::optional<Alarm> added = Edit(Alarm{});
    if (!added || !clock_.Add(*added, Now())) return;
    Follow(false);
    if (list_) list_->Refresh(clock_.Count() - 1);
}

void AlarmsController::EditAlarm(std::size_t row) {
    if (row >= clock_.Count()) return;
    const std::optional<Alarm> edited = Edit(clock_.At(row));
    // The list may have changed meanwhile: a once alarm that rang turned itself off.
    if (!edited || row >= clock_.Count()) return;
    clock_.Replace(row, *edited, Now());
    Follow(false);
    if (list_) list_->Refresh(row);
}

void AlarmsController::RemoveAlarm(std::size_t row) {
    if (row >= clock_.Count()) return;
    if (clock_.At(row).on && list_ && !list_->ConfirmRemoveOn()) return;
    if (row >= clock_.Count()) return;
    clock_.Remove(row);
    Follow(false);
    if (list_) list_->Refresh(row);
}

void AlarmsController::SetAlarmOn(std::size_t row, bool on) {
    clock_.SetOn(row, on, Now());
    Follow(false);
}

void AlarmsController::StopAlarms() {
    clock_.Stop();
    Follow(false);
}

void AlarmsController::SnoozeAlarms() {
    clock_.Snooze(Now());
    Follow(false);
}

// `began` asks for the signals to start, and starts the sound anew even if an earlier one still
// runs. Callers that edit, stop or snooze pass false, which can end the signals but not start
// them. Both tests read clock_, so the caller must change it first.
void AlarmsController::Follow(bool began) {
    ArmWake();
    ShowRing();
    if (list_) list_->Refresh();
    if (began && clock_.Ringing()) {
        StartSignals();
    } else if (signalling_ && !clock_.Ringing()) {
        StopSignals();
    }
}

// One wake-up for the next thing due, never a poll for it.
void AlarmsController::ArmWake() {
    const std::optional<std::int64_t> until = clock_.UntilWake(Now());
    if (!until) {
        KillTimer(window_.ClockWindow(), ids::kAlarmWakeTimer);
        return;
    }
    // A time already due becomes USER_TIMER_MINIMUM. A wait of 3,000,000,000 ms is cut to
    // 2,147,483,647; when that tick comes, Follow arms the timer again for what is left, about
    // 852,516,353 ms. Setting the same timer id replaces the earlier timer, so at most one wake-up
    // is pending.
    const auto ms = static_cast<UINT>(std::clamp<std::int64_t>(*until, USER_TIMER_MINIMUM, 0x7FFF'FFFF));
    SetTimer(window_.ClockWindow(), ids::kAlarmWakeTimer, ms, nullptr);
}

// The ring window shows the lines, as tall as they need; with none it goes.
// A window is never destroyed inside its own message: it hides, and goes later.
void AlarmsController::ShowRing() {
    const std::vector<RingLine> lines = clock_.RingLines();
    const HWND clockWindow = window_.ClockWindow();
    if (lines.empty()) {
        if (ring_ && IsWindowVisible(ring_->Window())) {
            ShowWindow(ring_->Window(), SW_HIDE);
            PostMessageW(clockWindow, ids::kDropAlarms, 0, 0);
        }
        return;
    }
    // The room is fixed when the window is made, so another room needs another window: going from
    // 2 lines to 3 retires the old one and makes a new one at its place, while going from 7 to 8
    // keeps it, as both have room for 6.
    const std::size_t room = std::min(lines.size(), kRingLinesShown);
    std::optional<PixelRect> place;
    if (ring_ && (ring_->Room() != room || !IsWindowVisible(ring_->Window()))) {
        if (IsWindowVisible(ring_->Window())) place = WindowPixels(ring_->Window());
        ShowWindow(ring_->Window(), SW_HIDE);
        // A snooze can reach this point from the ring window's own message, so the old window
        // stays alive in retired_ until kDropAlarms clears it.
        retired_.push_back(std::move(ring_));
        PostMessageW(clockWindow, ids::kDropAlarms, 0, 0);
    }
    if (!ring_) {
        AlarmRingActions& actions = *this;
        auto ring = std::make_unique<AlarmRingWindow>(actions, room);
        if (!ring->Create(clockWindow, place, window_.ClockDpi())) return;
        ring_ = std::move(ring);
    }
    // Lines can outlast the ringing, as those of missed alarms do; snoozing is then not allowed.
    ring_->Show(lines, clock_.SnoozeButtonText(), clock_.Ringing());
}

void AlarmsController::StartSignals() {
    const HWND clockWindow = window_.ClockWindow();
    SetTimer(clockWindow, ids::kAlarmRingTimer, kRingStepMs, nullptr);
    SwapLabelColours(true);
    // Without a RingSound nothing is played, but the labels, the flash and the balloon still call.
    if (const std::optional<std::string> sound = clock_.RingSound()) signals_->StartSound(Utf8ToWide(*sound));
    signals_->Flash(clockWindow, true);
    host_.AlarmBalloon(clock_.BalloonText());
    signalling_ = true;
}

void AlarmsController::StopSignals() {
    const HWND clockWindow = window_.ClockWindow();
    KillTimer(clockWindow, ids::kAlarmRingTimer);
    SwapLabelColours(false);
    signals_->Silence();
    signals_->Flash(clockWindow, false);
    signalling_ = false;
}

void AlarmsController::OnRingTick() {
    // A tick another program posted, or one left over from a ringing that ended.
    if (!signalling_ || !clock_.Ringing()) {
        if (signalling_) {
            StopSignals();
        } else {
            KillTimer(window_.ClockWindow(), ids::kAlarmRingTimer);
        }
        return;
    }
    SwapLabelColours(!swapped_);
    if (clock_.RingSound()) signals_->Ring();
}

void AlarmsController::SwapLabelColours(bool swapped) {
    if (swapped_ == swapped) return;
    // Set before the host is called, so that LabelsSwapped already gives the new state if the host
    // reads it from there.
    swapped_ = swapped;
    host_.LabelColoursSwapped();
}

}  // namespace quillet
