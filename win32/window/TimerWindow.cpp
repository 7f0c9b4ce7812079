#include "win32/window/TimerWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/settings/SettingText.h"
#include "core/timer/TimerText.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowStyle.h"
#include "win32/window/TimerWindowIds.h"

namespace quillet {
namespace {

namespace ids = TimerWindowIds;
using namespace std::string_view_literals;

constexpr float kDisplayPoints = 24.0f;
// Its client 320 x 272 at 96 dpi, as everything below; the user cannot size it.
constexpr OwnedWindowShape kShape{ids::kWindowClass, kTimerCaption, WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, false,
                                  {320, 272},        {0, 0}};
// The filter is pairs of strings with a zero after each and one more at the end. The sv suffix
// keeps the full length; made from a plain pointer, the view would stop at the first zero.
constexpr std::string_view kSoundFilter = "WAVEファイル (*.wav)\0*.wav\0すべてのファイル (*.*)\0*.*\0\0"sv;
constexpr std::string_view kNotificationSound = "（Windowsの通知音）";

// One child: its class, text, style and place at 96 dpi.
struct Child {
    int id;
    const wchar_t* cls;
    std::string_view text;
    DWORD style;
    // Width 0 marks an up-down: Layout skips it, because its edit decides where it goes.
    int x, y, width, height;
};

// ES_NUMBER stops typed letters but not pasted ones, so FieldValue still has to check the whole
// text.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE;

// In tab and z order. Each field follows its label, which a screen reader names it
// by, and is followed by its up-down, which takes the field's right end.
constexpr Child kChildren[] = {
    {ids::label0 + 0, L"STATIC", "時間", kLabel, 68, 72, 36, 24},
    {ids::hourEdit, L"EDIT", "", kEdit, 8, 72, 56, 24},
    {ids::hourSpin, UPDOWN_CLASSW, "", 0, 0, 0, 0, 0},
    {ids::label0 + 1, L"STATIC", "分", kLabel, 168, 72, 36, 24},
    {ids::minuteEdit, L"EDIT", "", kEdit, 108, 72, 56, 24},
    {ids::minuteSpin, UPDOWN_CLASSW, "", 0, 0, 0, 0, 0},
    {ids::label0 + 2, L"STATIC", "秒", kLabel, 268, 72, 36, 24},
    {ids::secondEdit, L"EDIT", "", kEdit, 208, 72, 56, 24},
    {ids::secondSpin, UPDOWN_CLASSW, "", 0, 0, 0, 0, 0},
    {ids::preset0, L"BUTTON", "1分(&1)", kButton, 8, 104, 56, 24},
    {ids::preset0 + 1, L"BUTTON", "3分(&3)", kButton, 70, 104, 56, 24},
    {ids::preset0 + 2, L"BUTTON", "5分(&5)", kButton, 132, 104, 56, 24},
    {ids::preset0 + 3, L"BUTTON", "10分(&T)", kButton, 194, 104, 56, 24},
    {ids::preset0 + 4, L"BUTTON", "30分(&H)", kButton, 256, 104, 56, 24},
    {ids::atTimeCheck, L"BUTTON", "時刻で鳴らす(&A)", kCheck, 8, 138, 120, 24},
    {ids::label0 + 3, L"STATIC", "時", kLabel, 192, 138, 20, 24},
    {ids::alarmHourEdit, L"EDIT", "", kEdit, 132, 138, 56, 24},
    {ids::alarmHourSpin, UPDOWN_CLASSW, "", 0, 0, 0, 0, 0},
    {ids::label0 + 4, L"STATIC", "分", kLabel, 276, 138, 20, 24},
    {ids::alarmMinuteEdit, L"EDIT", "", kEdit, 216, 138, 56, 24},
    {ids::alarmMinuteSpin, UPDOWN_CLASSW, "", 0, 0, 0, 0, 0},
    {ids::soundCheck, L"BUTTON", "音を鳴らす(&O)", kCheck, 8, 168, 120, 24},
    {ids::chooseSoundButton, L"BUTTON", "音を選ぶ(&C)...", kButton, 132, 168, 96, 24},
    {ids::soundName, L"STATIC", "", SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 8, 196, 304, 18},
    {ids::status, L"STATIC", "", SS_LEFT | SS_NOPREFIX, 8, 216, 304, 18},
    {ids::startButton, L"BUTTON", "", WS_TABSTOP | BS_DEFPUSHBUTTON, 144, 240, 80, 26},  // the phase's text
    {ids::resetButton, L"BUTTON", "リセット(&R)", kButton, 232, 240, 80, 26},
};

// Each field's range.
struct Field {
    int edit, spin, low, high;
    bool countdown;  // the countdown's length, not the alarm's time of day
};
constexpr Field kFields[] = {
    {ids::hourEdit, ids::hourSpin, 0, 99, true},
    {ids::minuteEdit, ids::minuteSpin, 0, 59, true},
    {ids::secondEdit, ids::secondSpin, 0, 59, true},
    {ids::alarmHourEdit, ids::alarmHourSpin, 0, 23, false},
    {ids::alarmMinuteEdit, ids::alarmMinuteSpin, 0, 59, false},
};

// Null for an id that is not one of the edits; the notification handlers use that to ignore other
// controls.
const Field* FieldOf(int edit) {
    for (const Field& f : kFields) {
        if (f.edit == edit) return &f;
    }
    return nullptr;
}

// The field's value: a whole number within its range; nothing for anything else.
std::optional<int> FieldValue(std::string_view text, const Field& f) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "5a" yields 5 but stops at the letter, so it is
    // refused, just as 60 is for minutes.
    if (error != std::errc() || end != text.data() + text.size() || value < f.low || value > f.high)
        return std::nullopt;
    return value;
}

// The value the timer holds for the field.
int SetupValue(const TimerSetup& s, int edit) {
    switch (edit) {
        case ids::hourEdit: return s.seconds / 3600;
        // The whole hours are dropped by the remainder: 3725 seconds are 62 minutes, 62 % 60 = 2,
        // so the fields read 1, 2 and 5.
        case ids::minuteEdit: return s.seconds / 60 % 60;
        case ids::secondEdit: return s.seconds % 60;
        case ids::alarmHourEdit: return s.hour;
        case ids::alarmMinuteEdit: return s.minute;
        default: return 0;
    }
}

// Replaces one part of the setup and keeps the others. With 3725 seconds (1:02:05) and 10 stored
// as minutes, the sum is 3600 + 600 + 5 = 4205.
void StoreValue(TimerSetup& s, int edit, int value) {
    const int h = s.seconds / 3600, m = s.seconds / 60 % 60, sec = s.seconds % 60;
    switch (edit) {
        case ids::hourEdit: s.seconds = value * 3600 + m * 60 + sec; break;
        case ids::minuteEdit: s.seconds = h * 3600 + value * 60 + sec; break;
        case ids::secondEdit: s.seconds = h * 3600 + m * 60 + value; break;
        case ids::alarmHourEdit: s.hour = value; break;
        case ids::alarmMinuteEdit: s.minute = value; break;
        default: break;
    }
}

}  // namespace

TimerWindow::TimerWindow(CountdownTimer& timer, TimerWindowActions& actions)
    : OwnedWindow(actions, kShape), timer_(timer), actions_(actions) {
    // Room for every caption, so that the display's tick allocates nothing.
    caption_.reserve(64);
    nextCaption_.reserve(64);
    startText_.reserve(32);
}

TimerWindow::~TimerWindow() { DestroyOwnedWindow(); }

bool TimerWindow::Create(HWND owner, const std::optional<PixelRect>& place, int dpi, const ClockLook& look) {
    look_ = look;
    return Open(owner, place, dpi);
}

LRESULT TimerWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            if (item.CtlID != static_cast<UINT>(ids::display)) return FALSE;
            display_.Paint(item.hDC, item.rcItem, displayFont_.get(), PaintedColor(look_.fontColor),
                           PaintedColor(look_.backColor));
            return TRUE;
        }
        case WM_TIMER:
            if (wp == ids::kDisplayTimer) Refresh();
            return 0;
        case WM_ACTIVATE: OnActivate(LOWORD(wp) != WA_INACTIVE, HIWORD(wp) != 0); return 0;
        case WM_CLOSE:
            KillTimer(hwnd_, ids::kDisplayTimer);
            ShowWindow(hwnd_, SW_HIDE);
            actions_.TimerWindowClosed();
            return 0;
        case WM_DESTROY: KillTimer(hwnd_, ids::kDisplayTimer); return 0;
        default: return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

// The display's own font and the controls' places follow.
void TimerWindow::DpiChanged() {
    MakeDisplayFont();
    Layout();
}

bool TimerWindow::OnCreate() {
    static_assert(std::size(kChildren) == std::tuple_size_v<decltype(children_)>);
    MakeDisplayFont();
    if (!display_.Create(hwnd_, ids::display, "00:00:00", {0, 0, 0, 0}, displayFont_.get())) return false;
    for (std::size_t i = 0; i < std::size(kChildren); ++i) {
        const Child& c = kChildren[i];
        const DWORD spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_AUTOBUDDY;
        const bool isSpin = c.cls == std::wstring_view(UPDOWN_CLASSW);
        HWND child =
            CreateWindowExW(0, c.cls, Utf8ToWide(c.text).c_str(), WS_CHILD | WS_VISIBLE | (isSpin ? spin : c.style), 0,
                            0, 0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
        if (!child) return false;
        children_[i] = child;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    }
    for (const Field& f : kFields) {
        SendMessageW(Control(f.edit), EM_LIMITTEXT, 2, 0);
        SendMessageW(Control(f.spin), UDM_SETRANGE32, f.low, f.high);
    }
    Layout();
    ShowSetup();
    Refresh();
    return true;
}

// In the clock's face and style.
void TimerWindow::MakeDisplayFont() {
    UniqueFont display =
        CreatePointFont(look_.fontName, kDisplayPoints, Dpi(), look_.bold, look_.italic, look_.underline);
    if (display) displayFont_ = std::move(display);
    if (display_.Window()) {
        SendMessageW(display_.Window(), WM_SETFONT, reinterpret_cast<WPARAM>(displayFont_.get()), TRUE);
        display_.SetFont(displayFont_.get());
    }
}

void TimerWindow::Layout() {
    MoveWindow(display_.Window(), DpiScaled(8), DpiScaled(8), DpiScaled(304), DpiScaled(56), TRUE);
    for (std::size_t i = 0; i < std::size(kChildren); ++i) {
        const Child& c = kChildren[i];
        HWND child = children_[i];
        if (!child || c.width == 0) continue;
        MoveWindow(child, DpiScaled(c.x), DpiScaled(c.y), DpiScaled(c.width), DpiScaled(c.height), TRUE);
    }
    // Set again, each up-down takes the right end of its moved edit.
    for (const Field& f : kFields) {
        SendMessageW(Control(f.spin), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(f.edit)), 0);
    }
}

void TimerWindow::SetLook(const ClockLook& look) {
    if (look == look_) return;
    look_ = look;
    MakeDisplayFont();
    InvalidateRect(display_.Window(), nullptr, TRUE);
}

void TimerWindow::OnCommand(int id, int code) {
    if (code == EN_CHANGE) return OnEditChange(id);
    if (code == EN_KILLFOCUS) return OnEditLeft(id);
    if (code != BN_CLICKED) return;
    if (id >= ids::preset0 && id < ids::preset0 + static_cast<int>(kTimerPresetMinutes.size())) {
        // A preset is a countdown of its length.
        timer_.setup.seconds = kTimerPresetMinutes[static_cast<std::size_t>(id - ids::preset0)] * 60;
        timer_.setup.atTime = false;
        ShowSetup();
        Refresh();
        return;
    }
    switch (id) {
        case IDOK: OnEnter(); break;
        case ids::startButton: actions_.OnTimerKey(); break;
        case ids::resetButton: actions_.ResetTimer(); break;
        case ids::atTimeCheck:
            timer_.setup.atTime = SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
            Refresh();
            break;
        case ids::soundCheck: timer_.setup.sound = SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; break;
        case ids::chooseSoundButton: ChooseSound(); break;
        case IDCANCEL: OnEscape(); break;
        default: break;
    }
}

// Typed, pasted or stepped: a value out of range or no number is refused at
// once and the field shows what it held. An empty field waits for the next key.
void TimerWindow::OnEditChange(int id) {
    const Field* f = FieldOf(id);
    if (!f || settingField_) return;
    const std::string text = GetText(Control(id));
    if (text.empty()) return;
    if (const std::optional<int> value = FieldValue(text, *f)) {
        StoreValue(timer_.setup, id, *value);
        Refresh();
        return;
    }
    MessageBeep(MB_OK);
    SetField(id, SetupValue(timer_.setup, id));
}

// Left, it shows what it holds in two figures; left empty, what it held before,
// never a zero of its own.
void TimerWindow::OnEditLeft(int id) {
    if (FieldOf(id)) SetField(id, SetupValue(timer_.setup, id));
}

// Enter presses the push button that has the focus, as in a dialog; anywhere else
// it is the start button's.
void TimerWindow::OnEnter() {
    const HWND focus = GetFocus();
    if (focus && IsChild(hwnd_, focus) &&
        (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_UNDEFPUSHBUTTON | DLGC_DEFPUSHBUTTON)) != 0) {
        OnCommand(GetDlgCtrlID(focus), BN_CLICKED);
        return;
    }
    actions_.OnTimerKey();
}

// Esc ends a ringing as 停止 does, and otherwise closes the window.
void TimerWindow::OnEscape() {
    if (timer_.Phase() == TimerPhase::Ringing) {
        actions_.OnTimerKey();
    } else {
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
    }
}

// A window that is not a dialog keeps no focus of its own: it gets back the
// control it had, as a dialog does, or the start button.
void TimerWindow::OnActivate(bool active, bool minimized) {
    if (!active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
        return;
    }
    if (!minimized) {
        const bool usable = lastFocus_ && IsChild(hwnd_, lastFocus_) && IsWindowEnabled(lastFocus_);
        SetFocus(usable ? lastFocus_ : UsableControl());
    }
    actions_.TimerLooked();
}

HWND TimerWindow::UsableControl() const {
    const HWND start = Control(ids::startButton);
    return IsWindowEnabled(start) ? start : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
}

// A control that was just disabled loses the focus to nothing, and then no key
// works: while the window is active, the focus goes on to the start button.
void TimerWindow::KeepFocusUsable() {
    const HWND focus = GetFocus();
    const bool inside = focus && IsChild(hwnd_, focus);
    if (inside ? IsWindowEnabled(focus) != FALSE : GetActiveWindow() != hwnd_) return;
    if (const HWND control = UsableControl()) SetFocus(control);
}

// A field is rewritten only when it reads otherwise; what it reads is the user's
// typing too, so it is asked, not remembered.
void TimerWindow::SetField(int id, int value) {
    settingField_ = true;
    HWND edit = Control(id);
    const std::string text = ZeroPadded(value, 2);
    if (GetText(edit) != text) SetText(edit, text);
    SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    settingField_ = false;
}

HWND TimerWindow::Control(int id) const {
    for (std::size_t i = 0; i < std::size(kChildren); ++i) {
        if (kChildren[i].id == id) return children_[i];
    }
    return nullptr;
}

// Each write repaints its control (a themed button fades again): only a change is written.
void TimerWindow::ShowText(int id, std::string& shown, std::string_view text) {
    if (text == shown) return;
    shown.assign(text);
    SetText(Control(id), shown);
}

bool TimerWindow::ShowEnabled(int id, bool& shown, bool enabled) {
    if (enabled == shown) return false;
    shown = enabled;
    EnableWindow(Control(id), enabled ? TRUE : FALSE);
    return true;
}

void TimerWindow::ShowSetup() {
    for (const Field& f : kFields) SetField(f.edit, SetupValue(timer_.setup, f.edit));
    SendMessageW(Control(ids::atTimeCheck), BM_SETCHECK, timer_.setup.atTime ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(Control(ids::soundCheck), BM_SETCHECK, timer_.setup.sound ? BST_CHECKED : BST_UNCHECKED, 0);
    const std::string& file = timer_.setup.soundFile;
    ShowText(ids::soundName, soundNameText_, file.empty() ? kNotificationSound : std::string_view(file));
}

void TimerWindow::Refresh() {
    if (!hwnd_) return;
    const TimerNow now = actions_.TimerClock();
    const TimerPhase phase = timer_.Phase();
    display_.SetText(TimerDisplayText(timer_, now));
    TimerCaption(timer_, now, nextCaption_);
    if (nextCaption_ != caption_) {
        caption_.assign(nextCaption_);
        SetText(hwnd_, caption_);
    }
    ShowText(ids::status, statusText_, TimerStatusText(timer_));
    ShowText(ids::startButton, startText_, StartButtonText(phase));
    const bool idle = phase == TimerPhase::Idle || phase == TimerPhase::TimeUp;
    bool changed =
        ShowEnabled(ids::startButton, startEnabled_, !(idle && !timer_.setup.atTime && timer_.setup.seconds == 0));
    changed |= ShowEnabled(ids::resetButton, resetEnabled_, phase != TimerPhase::Idle);
    changed |= ShowUsable({idle, idle && !timer_.setup.atTime});
    // Only a control just disabled can have taken the focus with it.
    if (changed) KeepFocusUsable();
    ArmDisplay(now);
}

// What is set is changed only while nothing counts, and the countdown's length
// not while the alarm at a time of day is chosen.
bool TimerWindow::ShowUsable(const Usable& usable) {
    if (usable == usable_) return false;
    usable_ = usable;
    for (const Field& f : kFields) {
        const BOOL on = (f.countdown ? usable.countdown : usable.setup) ? TRUE : FALSE;
        EnableWindow(Control(f.edit), on);
        EnableWindow(Control(f.spin), on);
    }
    for (int i = 0; i < static_cast<int>(kTimerPresetMinutes.size()); ++i) {
        EnableWindow(Control(ids::preset0 + i), usable.setup ? TRUE : FALSE);
    }
    EnableWindow(Control(ids::atTimeCheck), usable.setup ? TRUE : FALSE);
    return true;
}

// The display wakes just when it is to read otherwise, reckoned from the moment
// it shows, and not at all while it stands still.
void TimerWindow::ArmDisplay(const TimerNow& now) {
    if (const std::optional<std::int64_t> next = NextDisplayChangeMs(timer_, now)) {
        SetTimer(hwnd_, ids::kDisplayTimer, static_cast<UINT>(std::clamp<std::int64_t>(*next, 1, 1000)), nullptr);
    } else {
        KillTimer(hwnd_, ids::kDisplayTimer);
    }
}

void TimerWindow::ChooseSound() {
    const std::optional<std::string> chosen = ChooseFileHere({false, kSoundFilter, L"wav", timer_.setup.soundFile, {}});
    if (!chosen) return;  // cancelled: the sound stays
    timer_.setup.soundFile = *chosen;
    ShowSetup();
}

void TimerWindow::BringForward(bool activate) {
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, activate ? SW_RESTORE : SW_SHOWNOACTIVATE);
    if (activate) {
        ShowWindow(hwnd_, SW_SHOW);
        SetForegroundWindow(hwnd_);
        SetFocus(UsableControl());
    } else {
        SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
}

}  // namespace quillet
