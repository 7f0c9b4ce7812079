#include "win32/window/MainWindow.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <array>

#include "core/clock/Stopwatch.h"
#include "core/keys/ShortcutEvents.h"
#include "core/clock/TitleText.h"
#include "core/layout/Appearance.h"
#include "core/layout/Twips.h"
#include "core/settings/MainWindowDesign.h"
#include "core/settings/SettingText.h"
#include "resource.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowStyle.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;
namespace design = MainWindowDesign;

using ids::kEndMs;
using ids::kShortcutMs;
using ids::kSizeMs;

// Framed at creation: a sizable tool window without a maximise box.
const DWORD kFramedStyle = FrameStyleBits(false);

POINT PointOf(LPARAM lp) {
    // Signed: a captured pointer left or above the window gives negative values.
    return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

}  // namespace

MainWindow::MainWindow(const SettingsContext& context, const SingleInstance& instance)
    : context_(context), instance_(instance) {}

MainWindow::~MainWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

bool MainWindow::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &MainWindow::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUILLET));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUILLET), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = ids::kWindowClass;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool MainWindow::Create(HINSTANCE instance, const Options& options) {
    startUp_ = StartWithWindows::ThisProgram(options.programName);
    settings_.trayIconByDefault = !options.taskbarButton;
    static const SystemWallClock systemWall;
    wall_ = options.wall ? options.wall : &systemWall;
    TimerHost& timerHost = *this;
    timer_.emplace(settings_, context_.ticks, *wall_, timerHost, options.alarm);
    ClockWindowHost& ownedHost = *this;
    laps_.emplace(settings_, context_, *wall_, ownedHost);
    calendar_.emplace(settings_, *wall_, ownedHost);
    AlarmsHost& alarmsHost = *this;
    alarms_.emplace(settings_, context_.ticks, *wall_, context_.profile.codec, ownedHost, alarmsHost, options.alarm);
    chime_.emplace(settings_, *wall_, ownedHost, options.alarm);
    // Made on the primary monitor, at the system's DPI; the start placement follows
    // the monitor it lands on. A tool window has no taskbar button of its own;
    // WS_EX_APPWINDOW gives it one.
    const int dpi = ScreenDpi();
    const DWORD exStyle = WS_EX_TOOLWINDOW | (options.taskbarButton ? WS_EX_APPWINDOW : 0);
    RECT rc{0, 0, TwipsToPixels(design::kClientWidthTwips, dpi), TwipsToPixels(design::kClientHeightTwips, dpi)};
    AdjustWindowRectEx(&rc, kFramedStyle, FALSE, exStyle);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateWindowExW(exStyle, ids::kWindowClass, Utf8ToWide(design::kCaption).c_str(), kFramedStyle, x, y, width, height,
                    nullptr, nullptr, instance, this);
    if (!hwnd_) return false;
    if (options.keyEvents) rawKeys_.Start(hwnd_);
    tray_.emplace(options.shell, hwnd_, ids::kTrayMessage, ids::kTrayRetryTimer);
    return true;
}

LRESULT MainWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: return OnCreate() ? 0 : -1;
        case WM_INPUT:
            if (const unsigned fired = rawKeys_.OnInput(lp, shortcuts_)) RunShortcuts(fired, settings_, *this);
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_TIMER: OnTimer(wp); return 0;
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return 0;
        case WM_DRAWITEM:
            // A ringing alarm swaps text and background.
            return face_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp),
                              timer_->LabelsSwapped() || alarms_->LabelsSwapped())
                       ? TRUE
                       : FALSE;
        case WM_ERASEBKGND: face_.EraseBackground(reinterpret_cast<HDC>(wp)); return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: OnLeftButtonDown(PointOf(lp), msg == WM_LBUTTONDBLCLK); return 0;
        case WM_MOUSEMOVE: OnMouseMove(PointOf(lp), wp); return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd_) ReleaseCapture();
            return 0;
        // A second right click soon after the first is a double click to the system;
        // to the user it is one more right click.
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: OpenContextMenu(); return 0;
        case WM_SIZE:
            // A new size: the layout, and on coming back from the taskbar the
            // readings at once rather than at the next tick.
            LayOut();
            if (Started() && wp != SIZE_MINIMIZED && IsWindowVisible(hwnd_)) ClockTick();
            return 0;
        case WM_DPICHANGED: place_->OnDpiChanged(LOWORD(wp), reinterpret_cast<const RECT*>(lp)); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (keyboard_->OnKeyDown(msg == WM_SYSKEYDOWN, wp)) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_CONTEXTMENU:
            // The keyboard's (-1, -1); the mouse's menu opened at the press already.
            if (static_cast<std::uint32_t>(lp) == 0xFFFFFFFFu) {
                keyboard_->OpenRightClickMenuAtWindow();
                return 0;
            }
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) == SC_KEYMENU && lp == ' ' && keyboard_->OpenSystemMenuAtWindow()) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_CLOSE: OnClose(); return 0;
        case WM_SHOWWINDOW:
            // Shown again after being hidden: the labels held their texts meanwhile; the
            // tick that follows the show rewrites them at once.
            if (wp && Started()) PostMessageW(hwnd_, WM_TIMER, ids::kClockTimer, 0);
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_TIMECHANGE:
            // The clock was set: show it now, and the next ticks follow the new seconds.
            ClockTick();
            CaptionTick();
            if (clockTimers_) clockTimers_->FollowNewTime(readings_);
            timer_->WallClockChanged();
            alarms_->ClockChanged();
            chime_->ClockChanged();
            return 0;
        case WM_POWERBROADCAST:
            // Back from sleep: a due instant passed meanwhile rings now.
            if (wp == PBT_APMRESUMEAUTOMATIC || wp == PBT_APMRESUMESUSPEND) {
                timer_->ResumedFromSleep();
                alarms_->ClockChanged();
                chime_->ClockChanged();
            }
            return TRUE;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
        case WM_SETTINGCHANGE: OnSystemColours(); return 0;
        case ids::kOpenLapList:
        case ids::kDropLapList: laps_->OnMessage(msg); return 0;
        case ids::kOpenTimer:
        case ids::kDropTimer: timer_->OnMessage(msg); return 0;
        case ids::kOpenCalendar:
        case ids::kDropCalendar: calendar_->OnMessage(msg); return 0;
        case ids::kOpenAlarms:
        case ids::kDropAlarms: alarms_->OnMessage(msg); return 0;
        case WM_QUERYENDSESSION: return TRUE;  // never hold up logging off
        case WM_ENDSESSION: OnEndSession(wp != FALSE); return 0;
        case ids::kTrayMessage: OnTrayMessage(static_cast<UINT>(LOWORD(lp))); return 0;
        case WM_DESTROY:
            if (tray_) tray_->Remove();
            laps_->ClockClosing();  // an owned window goes before its owner
            timer_->ClockClosing();
            calendar_->ClockClosing();
            alarms_->ClockClosing();
            chime_->ClockClosing();
            menus_.reset();  // unhooks while the window still exists
            rawKeys_.Stop();
            for (UINT id : {ids::kClockTimer, ids::kCaptionTimer, ids::kShortcutTimer, ids::kExitTimer,
                            ids::kSizeReadTimer, ids::kSizeApplyTimer}) {
                KillTimer(hwnd_, id);
            }
            PostQuitMessage(0);
            return 0;
        default: {
            static const UINT bringForward = BringForwardMessage();
            if (msg == bringForward && msg != 0) {
                BringForward();
                return 0;
            }
            if (tray_ && tray_->OnMessage(msg, caption_.Text(), context_.ticks.NowMs())) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
        }
    }
}

bool MainWindow::OnCreate() {
    PlacementHost& placementHost = *this;
    place_.emplace(settings_, placementHost, hwnd_, ScreenDpi(),
                   ClockPlacement::Timers{ids::kSizeReadTimer, ids::kSizeApplyTimer, kSizeMs});
    caption_.Attach(hwnd_);
    if (!face_.Create(hwnd_, place_->Dpi())) return false;
    keyboard_.emplace(hwnd_, shortcuts_, menus_);
    const std::array<HWND, 4> buttons = face_.Buttons();
    keyboard_->TakeKeysOf(buttons);
    clockTimers_.emplace(hwnd_, ids::kClockTimer, ids::kCaptionTimer, ids::kShortcutTimer, kShortcutMs);
    // The shortcut poll starts once the settings say which keys to ask.
    StartClockTick();
    return true;
}

void MainWindow::RunStartSequence() {
    // From here on every field of the settings holds a value.
    LoadSettings(settings_, context_, place_->CreationGeometry());
    ReadSettings();
    // The window may show in any step that follows: never with placeholder texts.
    ClockTick();
    CaptionTick();

    // One copy only, unless the profile allows more.
    if (OneCopyOnly(settings_) && instance_.AnotherCopyRuns()) {
        // The copy that runs owns the files: this one saves nothing, neither now nor
        // when it is closed, and ends. (Reading the profile, which says whether a
        // second copy may run, has tidied what an interrupted save left beside it.)
        stage_ = Stage::Refused;
        ExitSave(SaveProblems::Quiet);
        return;
    }

    laps_->Load();
    timer_->Load();
    alarms_->Load();
    chime_->Load();
    place_->RestoreSaved();
    // The settings are in: the same re-apply as after every change of them.
    ReapplySettings({.mode = true});
    // The readings and the caption as the settings now make them, before the window shows.
    ClockTick();
    CaptionTick();
    // The context menu and the system menu; building them hooks the window's messages.
    MainMenuCommands& commands = *this;
    menus_ = std::make_unique<MainMenus>(hwnd_, settings_, context_.programFolder, commands);
    // Without a frame the window was just shrunk by removing it: put it back.
    place_->RestoreFramelessSize();
    ShowStopwatchState();  // a stopwatch saved running shows as running
    StartShortcuts();
    // Left open at the last exit: it opens again once the clock shows.
    laps_->ReopenIfLeftOpen();
    calendar_->ReopenIfLeftOpen();
    // The caller shows the window.
    stage_ = Stage::Started;
}

void MainWindow::OnTimer(UINT_PTR id) {
    switch (id) {
        case ids::kClockTimer: {
            ClockTick();
            const ClockTimers::Riders riders =
                clockTimers_ ? clockTimers_->ClockTicked(readings_) : ClockTimers::Riders{};
            if (riders.caption) CaptionTick();
            if (riders.shortcuts) PollShortcuts(settings_, shortcuts_, context_.keys, *this);
            timer_->ClockTicked();
            break;
        }
        case ids::kCaptionTimer:
            CaptionTick();
            if (clockTimers_) clockTimers_->CaptionTicked(readings_);
            break;
        case ids::kShortcutTimer:
            // Polled, so the shortcuts work whatever window has the focus, and
            // other programs still get the keys.
            PollShortcuts(settings_, shortcuts_, context_.keys, *this);
            break;
        case ids::kExitTimer:
            // The closing save has run: end without raising anything more.
            KillTimer(hwnd_, ids::kExitTimer);
            PostQuitMessage(0);
            break;
        default:
            if (place_->OnTimer(id)) break;
            if (tray_ && tray_->OnTimer(id, caption_.Text(), context_.ticks.NowMs())) break;
            if (timer_->OnTimer(id) || alarms_->OnTimer(id) || id != ids::kChimeTimer) break;
            // An alarm or a countdown due at the same instant rings first, and the chime keeps quiet.
            timer_->ClockTicked();
            alarms_->OnTimer(ids::kAlarmWakeTimer);
            chime_->Wake(timer_->Ringing() || alarms_->Ringing());
            break;
    }
}

void MainWindow::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return;
    switch (id) {
        case ids::startStopButton: OnStartStop(); break;
        case ids::resetButton: OnReset(); break;
        case ids::modeButton: OnMode(); break;
        case ids::optionsButton: OnOptions(); break;
        default: break;
    }
}

// Every change of the settings' texts that the ticks read ends here.
void MainWindow::ReadSettings() { readings_ = ClockReadingsOf(settings_); }

// Both labels are rewritten on every tick; a label repaints only when its text
// changed, and not at all while the window cannot be seen: the caption, which
// shows on the taskbar, still follows the stopwatch.
void MainWindow::ClockTick() {
    // Before start-up ends the window is not shown yet, and must show the right texts when it is.
    face_.Hold(Started() && (!IsWindowVisible(hwnd_) || IsIconic(hwnd_)));
    face_.Clock().SetText(ClockText(readings_, LocalTimeAt(wall_->LocalMs())));
    const std::int32_t reading = WatchReading(readings_.watch, context_.ticks.NowMs());
    const bool stoppedAtLimit = StopAtLimit(settings_, reading);
    face_.Watch().SetText(WatchFormat(reading));
    if (stoppedAtLimit) ShowStopwatchState();
}

void MainWindow::CaptionTick() {
    caption_.Follow(readings_, LocalTimeAt(wall_->LocalMs()), face_.Watch().Text());
    // The icon's tip follows here at its own pace, whoever wrote the caption.
    if (tray_) tray_->FollowCaption(timer_->TrayTip(caption_.Text()), context_.ticks.NowMs());
}

void MainWindow::OnStartStop() {
    const StResult r = quillet::OnStartStop(settings_, context_.ticks.NowMs());
    if (r == StResult::Ignored) return;
    ShowStopwatchState();
    if (r == StResult::Stopped) ClockTick();  // the display shows the reading at this moment
}

void MainWindow::OnReset() {
    if (!quillet::OnReset(settings_)) return;
    ReadSettings();
    face_.Watch().SetText(kWatchZero);
    laps_->Clear();
}

void MainWindow::OnMode() {
    context_.keys.Flush();
    quillet::OnMode(settings_);
    ReadSettings();
    face_.ShowMode(settings_);
    ClockTick();
    CaptionTick();
    LayOut();
    if (clockTimers_) clockTimers_->Retime(readings_);
}

// Started, stopped, or stopped at the limit: the buttons, the laps and the clock's pace follow.
void MainWindow::ShowStopwatchState() {
    ReadSettings();
    const bool running = StopwatchRunning(settings_);
    face_.ShowStopwatchRunning(running);
    laps_->SetRunning(running);
    if (clockTimers_) clockTimers_->Retime(readings_);
}

void MainWindow::StartClockTick() {
    if (clockTimers_) clockTimers_->Start(readings_);
    // The readings as of now, not as of when the clock stood still.
    if (Started()) ClockTick();
}

// No key set, nothing to poll: the poll runs only when a shortcut can fire.
void MainWindow::StartShortcuts() {
    const bool any = std::any_of(shortcuts_.ShortcutKeyCode.begin(), shortcuts_.ShortcutKeyCode.end(),
                                 [](std::int32_t code) { return code != 0; });
    rawKeys_.SetLive(any);
    // Taken as events, they need no timer to ask them.
    if (clockTimers_) clockTimers_->SetShortcuts(any && !rawKeys_.Active());
}

// While a dialog or the closing message is up, no shortcut fires.
void MainWindow::StopShortcuts() {
    rawKeys_.SetLive(false);
    if (clockTimers_) clockTimers_->SetShortcuts(false);
}

void MainWindow::ScaleTo(int dpi) { face_.ScaleTo(AppearanceFrom(settings_), dpi); }

// Every close request: the close box, the system menu, Alt+F4. A request that
// comes while a dialog is open (another program asking every window to close)
// waits for the dialog to end: the action that opened it still runs on this window.
void MainWindow::OnClose() {
    if (!dialogs_.MayClose()) return;
    ExitSave();
    DestroyWindow(hwnd_);
}

// Windows may end the process as soon as this returns: the profile is written
// first, and nothing may stop logging off.
void MainWindow::OnEndSession(bool ending) {
    if (!ending) return;
    ExitSave(SaveProblems::Quiet);
    // With a dialog open the window stays: Windows ends the process itself.
    if (!dialogs_.Open()) DestroyWindow(hwnd_);
}

void MainWindow::ExitSave() { ExitSave(SaveProblems::Tell); }

void MainWindow::ExitSave(SaveProblems problems) {
    if (stage_ == Stage::Refused) {
        SetTimer(hwnd_, ids::kExitTimer, kEndMs, nullptr);
        return;
    }
    const TwipsRect place = place_->SavedPlace();
    settings_.ScreenX = SingleText(place.left);
    settings_.ScreenY = SingleText(place.top);
    settings_.ScreenW = SingleText(place.width);
    settings_.ScreenH = SingleText(place.height);
    laps_->StorePlace();
    timer_->Store();
    calendar_->StorePlace();
    alarms_->Store();
    // A file that was not written keeps its bytes; the user hears once what was
    // not kept and why, before the end timer runs, whose tick would also end the
    // message box.
    const SaveResult saved = SaveSettings(settings_, context_);
    // The save folds a running stopwatch's segment into its stored reading.
    ReadSettings();
    const KeepResult lapsKept = laps_->Save(saved);
    const std::string problem = NotKeptText({{KeptKind::Settings, saved, settings_.ProfilePath},
                                             {KeptKind::Laps, lapsKept, LapStorePath(context_.programFolder)}});
    if (!problem.empty() && problems == SaveProblems::Tell && !saveProblemTold_) {
        saveProblemTold_ = true;
        // On the way out: no shortcut may open a dialog behind the message.
        StopShortcuts();
        MessageBoxW(hwnd_, Utf8ToWide(problem).c_str(), Utf8ToWide(kSaveProblemCaption).c_str(),
                    MB_OK | MB_ICONEXCLAMATION);
    }
    SetTimer(hwnd_, ids::kExitTimer, kEndMs, nullptr);
}

}  // namespace quillet
