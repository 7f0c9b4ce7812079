#include "win32/window/MainWindow.h"
#include "core/settings/SettingReadings.h"

#include <algorithm>
#include <utility>

#include "core/clock/Stopwatch.h"
#include "core/clock/TitleText.h"
#include "core/settings/MainWindowDesign.h"
#include "win32/window/MainWindowIds.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "resource.h"
#include "core/settings/SettingText.h"
#include "core/layout/Appearance.h"
#include "win32/window/PlaceControl.h"
#include "core/layout/ControlLayout.h"
#include "core/layout/Twips.h"
#include "win32/kit/WindowRect.h"
#include "win32/kit/WindowStyle.h"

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
    : context_(context), instance_(instance) {
    // Room for any caption a tick writes, so that writing one allocates nothing.
    caption_.reserve(64);
    nextCaption_.reserve(64);
}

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
    // Made on the primary monitor, at the system's DPI; the start placement follows
    // the monitor it lands on.
    dpi_ = systemDpi_ = ScreenDpi();
    startUp_ = StartWithWindows::ThisProgram(options.programName);
    settings_.trayIconByDefault = !options.taskbarButton;
    if (options.wall) wall_ = options.wall;
    TimerHost& timerHost = *this;
    timer_.emplace(settings_, context_.ticks, *wall_, timerHost, options.alarm);
    ClockWindowHost& lapsHost = *this;
    laps_.emplace(settings_, context_, *wall_, lapsHost);
    // A tool window has no taskbar button of its own; WS_EX_APPWINDOW gives it one.
    const DWORD exStyle = WS_EX_TOOLWINDOW | (options.taskbarButton ? WS_EX_APPWINDOW : 0);
    RECT rc{0, 0, TwipsToPixels(design::kClientWidthTwips), TwipsToPixels(design::kClientHeightTwips)};
    AdjustWindowRectEx(&rc, kFramedStyle, FALSE, exStyle);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateWindowExW(exStyle, ids::kWindowClass, Utf8ToWide(design::kCaption).c_str(), kFramedStyle, x, y, width, height,
                    nullptr, nullptr, instance, this);
    if (!hwnd_) return false;
    tray_.emplace(options.shell, hwnd_, ids::kTrayMessage, ids::kTrayRetryTimer);
    return true;
}

LRESULT MainWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: return OnCreate() ? 0 : -1;
        case WM_TIMER: OnTimer(wp); return 0;
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return 0;
        case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp)) ? TRUE : FALSE;
        case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wp)) ? 1 : 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: OnLeftButtonDown(PointOf(lp), msg == WM_LBUTTONDBLCLK); return 0;
        case WM_MOUSEMOVE: OnMouseMove(PointOf(lp), wp); return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd_) ReleaseCapture();
            return 0;
        // A second right click soon after the first is a double click to the system;
        // to the user it is one more right click.
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: OnRightButtonDown(); return 0;
        case WM_SIZE:
            // A new size: the layout, and on coming back from the taskbar the
            // readings at once rather than at the next tick.
            ApplyLayout();
            if (started_ && wp != SIZE_MINIMIZED && IsWindowVisible(hwnd_)) ClockTick();
            return 0;
        case WM_DPICHANGED: OnDpiChanged(LOWORD(wp), reinterpret_cast<const RECT*>(lp)); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (OnKeyDown(msg == WM_SYSKEYDOWN, wp)) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_CONTEXTMENU:
            // The keyboard's (-1, -1); the mouse's menu opened at the press already.
            if (static_cast<std::uint32_t>(lp) == 0xFFFFFFFFu) {
                OpenContextMenuAtWindow();
                return 0;
            }
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) == SC_KEYMENU && lp == ' ' && OpenSystemMenuAtWindow()) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_CLOSE: OnClose(); return 0;
        case WM_SHOWWINDOW:
            // Shown again after being hidden: the labels held their texts meanwhile; the
            // tick that follows the show rewrites them at once.
            if (wp && started_) PostMessageW(hwnd_, WM_TIMER, ids::kClockTimer, 0);
            return DefWindowProcW(hwnd_, msg, wp, lp);
        case WM_TIMECHANGE:
            // The clock was set: show it now, and the next ticks follow the new seconds.
            ClockTick();
            CaptionTick();
            if (clockTimers_) clockTimers_->FollowNewTime(settings_);
            timer_->WallClockChanged();
            return 0;
        case WM_POWERBROADCAST:
            // Back from sleep: a due instant passed meanwhile rings now.
            if (wp == PBT_APMRESUMEAUTOMATIC || wp == PBT_APMRESUMESUSPEND) timer_->ResumedFromSleep();
            return TRUE;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
        case WM_SETTINGCHANGE: OnSystemColours(); return 0;
        case ids::kOpenLapList:
        case ids::kDropLapList: laps_->OnMessage(msg); return 0;
        case ids::kOpenTimer:
        case ids::kDropTimer: timer_->OnMessage(msg); return 0;
        case WM_QUERYENDSESSION: return TRUE;  // never hold up logging off
        case WM_ENDSESSION: OnEndSession(wp != FALSE); return 0;
        case ids::kTrayMessage: OnTrayMessage(static_cast<UINT>(LOWORD(lp))); return 0;
        case WM_DESTROY:
            if (tray_) tray_->Remove();
            laps_->ClockClosing();  // an owned window goes before its owner
            timer_->ClockClosing();
            menus_.reset();  // unhooks while the window still exists
            for (UINT id : {ids::kClockTimer, ids::kCaptionTimer, ids::kShortcutTimer, ids::kExitTimer,
                            ids::kSizeReadTimer, ids::kSizeApplyTimer}) {
                KillTimer(hwnd_, id);
            }
            PostQuitMessage(0);
            return 0;
        default:
            if (msg == bringForwardMessage_ && msg != 0) {
                BringForward();
                return 0;
            }
            if (tray_ && tray_->OnMessage(msg, caption_, context_.ticks.NowMs())) return 0;
            return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

bool MainWindow::OnCreate() {
    FrameHost& frameHost = *this;
    frame_.emplace(settings_, frameHost, hwnd_, ids::kSizeReadTimer, ids::kSizeApplyTimer, kSizeMs);
    // An empty record reads as the window's design: black, green, ＭＳ Ｐゴシック 12 pt.
    appearance_.Update(AppearanceFrom(AppSettings{}), dpi_);
    buttonFont_ = CreatePointFont(design::kFontName, design::kButtonFontPoints, dpi_);
    if (!appearance_.BackBrush() || !appearance_.LabelFont() || !buttonFont_ || !CreateControls()) return false;
    HookButtonKeys();
    clockTimers_.emplace(hwnd_, ids::kClockTimer, ids::kCaptionTimer, ids::kShortcutTimer, kShortcutMs);
    // The shortcut poll starts once the settings say which keys to ask.
    StartClockTick();
    return true;
}

bool MainWindow::CreateControls() {
    const auto px = [this](int left, int top, int width, int height) {
        return RECT{TwipsToPixels(static_cast<float>(left)), TwipsToPixels(static_cast<float>(top)),
                    TwipsToPixels(static_cast<float>(left + width)), TwipsToPixels(static_cast<float>(top + height))};
    };
    // Rectangles in twips as designed; the layout moves them once the settings are known.
    bool ok = timeLabels_[0].Create(hwnd_, ids::clockLabel, design::kClockText, px(0, 120, 1800, 240),
                                    appearance_.LabelFont());
    ok = timeLabels_[1].Create(hwnd_, ids::stopwatchLabel, design::kWatchText, px(0, 360, 1800, 240),
                               appearance_.LabelFont()) &&
         ok;

    struct Button {
        HWND* hwnd;
        int id;
        std::string_view text;
        RECT twips;  // left, top, width, height
        bool visible;
    };
    const Button buttons[] = {
        {&optionsButton_,
         ids::optionsButton,
         design::kOptionsCaption,
         {0, 660, 1095, design::kButtonHeightTwips},
         true},
        {&modeButton_, ids::modeButton, design::kModeCaption, {0, 915, 1815, design::kButtonHeightTwips}, true},
        {&startStopButton_,
         ids::startStopButton,
         design::kStartStopCaption,
         {1050, 660, design::kSmallButtonWidthTwips, design::kButtonHeightTwips},
         false},
        {&resetButton_,
         ids::resetButton,
         design::kResetCaption,
         {1425, 660, design::kSmallButtonWidthTwips, design::kButtonHeightTwips},
         false},
    };
    for (const Button& b : buttons) {
        const RECT rc = px(b.twips.left, b.twips.top, b.twips.right, b.twips.bottom);
        *b.hwnd = CreateWindowExW(0, L"BUTTON", Utf8ToWide(b.text).c_str(),
                                  WS_CHILD | BS_PUSHBUTTON | (b.visible ? WS_VISIBLE : 0), rc.left, rc.top,
                                  rc.right - rc.left, rc.bottom - rc.top, hwnd_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), nullptr, nullptr);
        if (!*b.hwnd) return false;
        SendMessageW(*b.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_.get()), FALSE);
    }
    return ok;
}

void MainWindow::RunStartSequence() {
    // From here on every field of the settings holds a value.
    LoadSettings(settings_, context_, CreationGeometry());
    // The window may show in any step that follows: never with placeholder texts.
    ClockTick();
    CaptionTick();

    // One copy only, unless the profile allows more.
    if (OneCopyOnly(settings_) && instance_.AnotherCopyRuns()) {
        // The copy that runs owns the files: this one saves nothing, neither now nor
        // when it is closed, and ends. (Reading the profile, which says whether a
        // second copy may run, has tidied what an interrupted save left beside it.)
        refused_ = true;
        ExitSave(SaveProblems::Quiet);
        return;
    }

    laps_->Load();
    timer_->Load();
    RestorePlacement();
    // The settings are in: the same re-apply as after every change of them.
    ReapplySettings({.mode = true});
    // The readings and the caption as the settings now make them, before the window shows.
    ClockTick();
    CaptionTick();
    // The context menu and the system menu; building them hooks the window's messages.
    MainMenuCommands& commands = *this;
    menus_ = std::make_unique<MainMenus>(hwnd_, settings_, context_.programFolder, commands);
    // Without a frame the window was just shrunk by removing it: put it back.
    frame_->RestoreFramelessSize();
    ShowStopwatchState();  // a stopwatch saved running shows as running
    StartShortcuts();
    // Left open at the last exit: it opens again once the clock shows.
    laps_->ReopenIfLeftOpen();
    // The caller shows the window.
    started_ = true;
}

void MainWindow::OnTimer(UINT_PTR id) {
    switch (id) {
        case ids::kClockTimer: {
            ClockTick();
            const ClockTimers::Riders riders =
                clockTimers_ ? clockTimers_->ClockTicked(settings_) : ClockTimers::Riders{};
            if (riders.caption) CaptionTick();
            if (riders.shortcuts) PollShortcuts(settings_, shortcuts_, context_.keys, *this);
            timer_->ClockTicked();
            break;
        }
        case ids::kCaptionTimer:
            CaptionTick();
            if (clockTimers_) clockTimers_->CaptionTicked(settings_);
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
            if (frame_->OnTimer(id)) break;
            if (!(tray_ && tray_->OnTimer(id, caption_, context_.ticks.NowMs()))) timer_->OnTimer(id);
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

// Both labels are rewritten on every tick; a label repaints only when its text
// changed, and not at all while the window cannot be seen: the caption, which
// shows on the taskbar, still follows the stopwatch.
void MainWindow::ClockTick() {
    // Before start-up ends the window is not shown yet, and must show the right texts when it is.
    const bool unseen = started_ && (!IsWindowVisible(hwnd_) || IsIconic(hwnd_));
    for (TimeLabel& label : timeLabels_) label.Hold(unseen);
    timeLabels_[0].SetText(ClockText(settings_, LocalTimeAt(wall_->LocalMs())));
    const std::int32_t reading = WatchReading(settings_, context_.ticks.NowMs());
    const bool stoppedAtLimit = StopAtLimit(settings_, reading);
    timeLabels_[1].SetText(WatchFormat(reading));
    if (stoppedAtLimit) ShowStopwatchState();
}

void MainWindow::CaptionTick() {
    TitleText(ClockReadingsOf(settings_), LocalTimeAt(wall_->LocalMs()), timeLabels_[1].Text(), nextCaption_);
    // An unchanged caption is not written again: the title bar would only repaint.
    if (nextCaption_ != caption_) SetCaption(nextCaption_);
    // The icon's tip follows here at its own pace, whoever wrote the caption.
    if (tray_) tray_->FollowCaption(caption_, context_.ticks.NowMs());
}

// Every caption write goes through here, so the title tick knows what is shown.
void MainWindow::SetCaption(std::string_view caption) {
    caption_.assign(caption);
    SetText(hwnd_, caption_);
}

void MainWindow::OnStartStop() {
    const StResult r = quillet::OnStartStop(settings_, context_.ticks.NowMs());
    if (r == StResult::Ignored) return;
    ShowStopwatchState();
    if (r == StResult::Stopped) ClockTick();  // the display shows the reading at this moment
}

void MainWindow::OnReset() {
    if (!quillet::OnReset(settings_)) return;
    timeLabels_[1].SetText(kWatchZero);
    laps_->Clear();
}

void MainWindow::OnMode() {
    context_.keys.Flush();
    quillet::OnMode(settings_);
    ApplyMode();
    ClockTick();
    CaptionTick();
    ApplyLayout();
    RetimeClock();
}

void MainWindow::ApplyMode() {
    const auto buttons = quillet::ApplyMode(settings_);
    if (!buttons) return;
    SetText(modeButton_, buttons->modeCaption);
    if (buttons->stopwatchButtonsVisible) {
        const int show = *buttons->stopwatchButtonsVisible ? SW_SHOWNA : SW_HIDE;
        ShowWindow(startStopButton_, show);
        ShowWindow(resetButton_, show);
    }
}

// "■" and reset disabled while running; "●" and reset enabled while stopped.
void MainWindow::ShowStopwatchState() {
    const bool running = StopwatchRunning(settings_);
    SetText(startStopButton_, running ? kStRunning : kStStopped);
    EnableWindow(resetButton_, running ? FALSE : TRUE);
    laps_->SetRunning(running);
    RetimeClock();
}

void MainWindow::RetimeClock() {
    if (clockTimers_) clockTimers_->Retime(settings_);
}

void MainWindow::StartClockTick() {
    if (clockTimers_) clockTimers_->Start(settings_);
    // The readings as of now, not as of when the clock stood still.
    if (started_) ClockTick();
}

void MainWindow::StopClockTick() {
    if (clockTimers_) clockTimers_->Stop();
}

// No key set, nothing to poll: the poll runs only when a shortcut can fire.
void MainWindow::StartShortcuts() {
    const bool any = std::any_of(shortcuts_.ShortcutKeyCode.begin(), shortcuts_.ShortcutKeyCode.end(),
                                 [](std::int32_t code) { return code != 0; });
    if (clockTimers_) clockTimers_->SetShortcuts(any);
}

// While a dialog or the closing message is up, no shortcut fires.
void MainWindow::StopShortcuts() {
    if (clockTimers_) clockTimers_->SetShortcuts(false);
}

void MainWindow::ApplyLayout() {
    if (!optionsButton_) return;  // WM_SIZE during creation, before the controls exist
    RECT client{};
    GetClientRect(hwnd_, &client);
    const LayoutSizes sizes{static_cast<float>(client.right),
                            static_cast<float>(client.bottom),
                            static_cast<float>(timeLabels_[0].LineHeight()),
                            static_cast<float>(timeLabels_[1].LineHeight()),
                            static_cast<float>(WindowHeight(optionsButton_)),
                            static_cast<float>(WindowWidth(startStopButton_)),
                            static_cast<float>(WindowWidth(resetButton_))};
    const Layout layout = quillet::LayOutControls(settings_, sizes);
    struct Placed {
        HWND control;
        const ControlPlace& place;
        int height;  // < 0: the control keeps its height
    };
    const Placed placed[] = {{timeLabels_[0].Window(), layout.clock, timeLabels_[0].LineHeight()},
                             {timeLabels_[1].Window(), layout.stop, timeLabels_[1].LineHeight()},
                             {optionsButton_, layout.optionsButton, -1},
                             {modeButton_, layout.modeButton, -1},
                             {startStopButton_, layout.startStopButton, -1},
                             {resetButton_, layout.resetButton, -1}};
    // What goes hidden goes first, so nothing shows in a place about to be taken.
    for (const Placed& p : placed) HideIfAsked(p.control, p.place);
    for (const Placed& p : placed) PlaceControl(p.control, p.place, p.height);
}

bool MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != static_cast<UINT>(ids::clockLabel) && item.CtlID != static_cast<UINT>(ids::stopwatchLabel)) {
        return false;
    }
    // A ringing alarm swaps text and background.
    const bool swapped = timer_->LabelsSwapped();
    const COLORREF text = swapped ? appearance_.BackColor() : appearance_.TextColor();
    const COLORREF back = swapped ? appearance_.TextColor() : appearance_.BackColor();
    TimeLabel::Paint(item.hDC, item.rcItem, item.hwndItem, appearance_.LabelFont(), text, back);
    return true;
}

void MainWindow::LabelColoursSwapped() {
    for (TimeLabel& label : timeLabels_) InvalidateRect(label.Window(), nullptr, FALSE);
}

bool MainWindow::OnEraseBackground(HDC dc) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    FillRect(dc, &rc, appearance_.BackBrush());
    return true;
}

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
    if (refused_) {
        SetTimer(hwnd_, ids::kExitTimer, kEndMs, nullptr);
        return;
    }
    const TwipsRect place = SavedPlace();
    settings_.ScreenX = SingleText(place.left);
    settings_.ScreenY = SingleText(place.top);
    settings_.ScreenW = SingleText(place.width);
    settings_.ScreenH = SingleText(place.height);
    laps_->StorePlace();
    timer_->Store();
    // A file that was not written keeps its bytes; the user hears once what was
    // not kept and why, before the end timer runs, whose tick would also end the
    // message box.
    const SaveResult saved = SaveSettings(settings_, context_);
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

int MainWindow::TwipsToPixels(float twips) const noexcept { return quillet::TwipsToPixels(twips, dpi_); }

float MainWindow::PixelsToTwips(int pixels) const noexcept { return quillet::PixelsToTwips(pixels, dpi_); }

StartGeometry MainWindow::CreationGeometry() const {
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    return StartGeometry{PixelsToTwips(GetSystemMetrics(SM_CXSCREEN)), PixelsToTwips(GetSystemMetrics(SM_CYSCREEN)),
                         PixelsToTwips(rc.right - rc.left), PixelsToTwips(rc.bottom - rc.top)};
}

}  // namespace quillet
