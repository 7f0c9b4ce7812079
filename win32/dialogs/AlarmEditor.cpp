/*
 * Builds a modal dialog from a table of child controls and lets the user edit a private copy of
 * one alarm. Each accepted change goes straight into that copy, so OK has nothing left to gather
 * or check, and closing any other way simply drops it. Number and name fields are checked on every
 * change: text that fails is replaced by the value the copy holds. The dialog's own writes to
 * those fields raise the same notifications as typing, so a shared flag must be set around them.
 */
#include "win32/dialogs/AlarmEditor.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/settings/MainWindowDesign.h"
#include "win32/dialogs/AlarmEditorIds.h"
#include "win32/kit/FileDialog.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

namespace ids = AlarmEditorIds;
using namespace std::string_view_literals;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;
// Client area, not window size: PlaceWindow scales it and then adds the frame that kDialogStyle
// and kDialogExStyle give.
constexpr SIZE kClient{388, 250};  // at 96 dpi
// Pairs of label and pattern, each ended by a NUL. The sv suffix keeps the embedded NULs in the
// length; converted from a plain literal, the view would stop at the first one.
constexpr std::string_view kSoundFilter = "WAVEファイル (*.wav)\0*.wav\0すべてのファイル (*.*)\0*.*\0\0"sv;
constexpr std::string_view kNotificationSound = "（Windowsの通知音）";

// One child: its class, text, style and place at 96 dpi; 0 wide for an up-down,
// which takes the right end of the edit before it.
struct Child {
    int id;
    const wchar_t* cls;
    std::string_view text;
    DWORD style;
    int x, y, width, height;
};

constexpr DWORD kLabel = SS_LEFT | SS_CENTERIMAGE;  // with its access key, which moves to the field after it
// ES_NUMBER stops only typed characters, not a paste, so OnNumberChange still has to check the
// text.
constexpr DWORD kNumber = WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
// UDS_AUTOBUDDY pairs an up-down with the window before it in z order, so each one must directly
// follow its edit in kChildren. UDS_WRAP is added for hour and minute only: 23 steps on to 0,
// while snooze stops at its ends.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_AUTOBUDDY;

// In tab and z order: each field right after its label.
constexpr Child kChildren[] = {
    {ids::hourLabel, L"STATIC", "時(&H)", kLabel, 12, 12, 40, 24},
    {ids::hourEdit, L"EDIT", "", kNumber, 56, 12, 56, 24},
    {ids::hourSpin, UPDOWN_CLASSW, "", kSpin | UDS_WRAP, 0, 0, 0, 0},
    {ids::minuteLabel, L"STATIC", "分(&M)", kLabel, 128, 12, 40, 24},
    {ids::minuteEdit, L"EDIT", "", kNumber, 172, 12, 56, 24},
    {ids::minuteSpin, UPDOWN_CLASSW, "", kSpin | UDS_WRAP, 0, 0, 0, 0},
    {ids::dayCheck0 + 0, L"BUTTON", "日(&1)", kCheck, 12, 46, 52, 24},
    {ids::dayCheck0 + 1, L"BUTTON", "月(&2)", kCheck, 64, 46, 52, 24},
    {ids::dayCheck0 + 2, L"BUTTON", "火(&3)", kCheck, 116, 46, 52, 24},
    {ids::dayCheck0 + 3, L"BUTTON", "水(&4)", kCheck, 168, 46, 52, 24},
    {ids::dayCheck0 + 4, L"BUTTON", "木(&5)", kCheck, 220, 46, 52, 24},
    {ids::dayCheck0 + 5, L"BUTTON", "金(&6)", kCheck, 272, 46, 52, 24},
    {ids::dayCheck0 + 6, L"BUTTON", "土(&7)", kCheck, 324, 46, 52, 24},
    {ids::nameLabel, L"STATIC", "名前(&N)", kLabel, 12, 80, 60, 24},
    {ids::nameEdit, L"EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 76, 80, 300, 24},
    {ids::snoozeLabel, L"STATIC", "スヌーズ(&Z)", kLabel, 12, 112, 72, 24},
    {ids::snoozeEdit, L"EDIT", "", kNumber, 88, 112, 56, 24},
    {ids::snoozeSpin, UPDOWN_CLASSW, "", kSpin, 0, 0, 0, 0},
    {ids::snoozeUnit, L"STATIC", "分", SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 150, 112, 30, 24},
    {ids::soundCheck, L"BUTTON", "音を鳴らす(&O)", kCheck, 12, 144, 120, 24},
    {ids::chooseSoundButton, L"BUTTON", "音を選ぶ(&C)...", WS_TABSTOP | BS_PUSHBUTTON, 140, 144, 100, 24},
    {ids::soundName, L"STATIC", "", SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 12, 172, 364, 18},
    {ids::why, L"STATIC", "", SS_LEFT | SS_NOPREFIX, 12, 192, 364, 18},
    {IDOK, L"BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 200, 216, 84, 26},
    {IDCANCEL, L"BUTTON", "キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 292, 216, 84, 26},
};

// The number fields: their up-downs' ranges and how each reads its text.
struct NumberField {
    int edit, spin, low, high;
    // Gives no value for text the field must refuse.
    std::optional<int> (*read)(std::string_view);
    // A pointer to the member, so the same code serves hour, minute and snooze.
    int Alarm::*value;
    // True shows 7 as "07", false as "7".
    bool twoFigures;
};
constexpr std::array<NumberField, 3> kNumbers{{
    {ids::hourEdit, ids::hourSpin, 0, 23, &HourFromText, &Alarm::hour, true},
    {ids::minuteEdit, ids::minuteSpin, 0, 59, &MinuteFromText, &Alarm::minute, true},
    {ids::snoozeEdit, ids::snoozeSpin, kSnoozeMinMinutes, kSnoozeMaxMinutes, &SnoozeFromText, &Alarm::snoozeMinutes,
     false},
}};

// Null for any other control, which OnCommand also uses as its test for a number field.
const NumberField* NumberOf(int edit) {
    for (const NumberField& f : kNumbers) {
        if (f.edit == edit) return &f;
    }
    return nullptr;
}

std::string NumberText(const NumberField& f, int value) {
    char text[16];
    std::snprintf(text, sizeof text, f.twoFigures ? "%02d" : "%d", value);
    return text;
}

}  // namespace

std::optional<Alarm> AlarmEditor::Show(HWND owner, const Alarm& alarm, const ProfileCodec& codec, int dpi) {
    AlarmEditor editor(WithinRanges(alarm), codec);
    // Needed before ShowModal, since OnInitDialog sizes the font and the controls by it.
    editor.dpi_ = OpeningDpi(owner, dpi);
    editor.ShowModal(owner, kDialogStyle, kDialogExStyle);
    if (!editor.accepted_) return std::nullopt;
    return editor.alarm_;
}

INT_PTR AlarmEditor::HandleMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            // A dialog that could not be built closes with accepted_ still false, so the caller
            // sees the same result as after Cancel.
            if (!OnInitDialog()) {
                EndModal();
                return FALSE;
            }
            PlaceWindow(GetWindow(hwnd_, GW_OWNER));
            SetFocus(GetDlgItem(hwnd_, ids::hourEdit));
            // Selects the whole hour, so the first digit typed replaces it.
            SendDlgItemMessageW(hwnd_, ids::hourEdit, EM_SETSEL, 0, -1);
            return FALSE;  // the focus is set
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return TRUE;
        default: return FALSE;
    }
}

bool AlarmEditor::OnInitDialog() {
    font_ = CreatePointFont(MainWindowDesign::kFontName, 9.0f, dpi_);
    if (!font_) return false;
    SetText(hwnd_, kAlarmEditorCaption);
    // Filling the fields below raises EN_CHANGE; until this is cleared at the end, the handlers
    // ignore it.
    settingText_ = true;
    for (const Child& c : kChildren) {
        const HWND child = CreateWindowExW(0, c.cls, Utf8ToWide(c.text).c_str(), WS_CHILD | WS_VISIBLE | c.style,
                                           Scaled(c.x), Scaled(c.y), Scaled(c.width), Scaled(c.height), hwnd_,
                                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
        if (!child) return false;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    }
    for (const NumberField& f : kNumbers) {
        // Limits typing and pasting to two characters; text set by the program is not limited.
        SendDlgItemMessageW(hwnd_, f.edit, EM_LIMITTEXT, 2, 0);
        SendDlgItemMessageW(hwnd_, f.spin, UDM_SETRANGE32, f.low, f.high);
        SendDlgItemMessageW(hwnd_, f.spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(hwnd_, f.edit)), 0);
        ShowNumber(f.edit);
    }
    for (int day = 0; day < 7; ++day) {
        CheckDlgButton(hwnd_, ids::dayCheck0 + day, alarm_.days.test(static_cast<std::size_t>(day)) ? BST_CHECKED : 0);
    }
    SetText(GetDlgItem(hwnd_, ids::nameEdit), alarm_.name);
    CheckDlgButton(hwnd_, ids::soundCheck, alarm_.sound ? BST_CHECKED : BST_UNCHECKED);
    ShowSound();
    settingText_ = false;
    return true;
}

// Centred on the owner, kept on the owner's screen.
void AlarmEditor::PlaceWindow(HWND owner) {
    // At 144 dpi the 388 by 250 client becomes 582 by 375 before the frame is added.
    RECT rc{0, 0, Scaled(kClient.cx), Scaled(kClient.cy)};
    AdjustWindowRectForDpi(rc, kDialogStyle, kDialogExStyle, dpi_);
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    // With no owner, or a hidden one, the dialog is centred on the work area instead.
    if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &around);
    // With a work area from 0 to 1920, an owner from 1700 to 2100 and a dialog 400 wide, the
    // centred 1700 is pulled back to 1520. The inner max keeps clamp's upper bound from falling
    // below its lower one when the dialog is wider than the work area; the left edge then stays on
    // screen.
    const int x = std::clamp<int>((around.left + around.right - width) / 2, work.left,
                                  std::max<int>(work.left, work.right - width));
    const int y = std::clamp<int>((around.top + around.bottom - height) / 2, work.top,
                                  std::max<int>(work.top, work.bottom - height));
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void AlarmEditor::OnCommand(int id, int code) {
    if (NumberOf(id)) {
        if (code == EN_CHANGE) OnNumberChange(id);
        if (code == EN_KILLFOCUS) ShowNumber(id);
        return;
    }
    if (id == ids::nameEdit) {
        if (code == EN_CHANGE) OnNameChange();
        return;
    }
    // BN_CLICKED is 0, the code that Enter, Esc and the close box also arrive with as IDOK or
    // IDCANCEL.
    if (code != BN_CLICKED) return;
    if (id >= ids::dayCheck0 && id < ids::dayCheck0 + 7) {
        // The id's offset is the day's bit: 412 is bit 2, Tuesday.
        alarm_.days.set(static_cast<std::size_t>(id - ids::dayCheck0), IsDlgButtonChecked(hwnd_, id) == BST_CHECKED);
        return;
    }
    switch (id) {
        case ids::soundCheck: alarm_.sound = IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; break;
        case ids::chooseSoundButton: ChooseSound(); break;
        case IDOK:
            accepted_ = true;
            EndModal();
            break;
        case IDCANCEL: EndModal(); break;
        default: break;
    }
}

// Typed, pasted or stepped: what is no number in range is refused at once and
// the field shows what it held. An empty field waits for the next key.
void AlarmEditor::OnNumberChange(int id) {
    const NumberField* f = NumberOf(id);
    if (!f || settingText_) return;
    const std::string text = GetText(GetDlgItem(hwnd_, id));
    // The alarm keeps its last accepted number meanwhile, and OK returns that one.
    if (text.empty()) return;
    if (const std::optional<int> value = f->read(text)) {
        alarm_.*(f->value) = *value;
        SetText(GetDlgItem(hwnd_, ids::why), "");
        return;
    }
    // If the reader turns down "25" while the hour is 2, the field goes back to "02". No reason is
    // shown, only the beep.
    Refuse(id, NumberText(*f, alarm_.*(f->value)), "");
}

// Left, or set: what it holds, the time in two figures; left empty, what it held.
void AlarmEditor::ShowNumber(int id) {
    const NumberField* f = NumberOf(id);
    if (!f) return;
    // Saved rather than cleared afterwards: OnInitDialog calls this with the flag already set and
    // still has the name to fill in.
    const bool setting = settingText_;
    settingText_ = true;
    // The up-down writes its buddy's number as it likes; the field's own form goes last.
    SendDlgItemMessageW(hwnd_, f->spin, UDM_SETPOS32, 0, alarm_.*(f->value));
    SetText(GetDlgItem(hwnd_, id), NumberText(*f, alarm_.*(f->value)));
    settingText_ = setting;
}

void AlarmEditor::OnNameChange() {
    if (settingText_) return;
    const std::string text = GetText(GetDlgItem(hwnd_, ids::nameEdit));
    // Checked on every change, so alarm_.name holds the last accepted text for Refuse to put back.
    if (const std::optional<std::string> why = WhyNotKept(text, codec_)) {
        Refuse(ids::nameEdit, alarm_.name, *why);
        return;
    }
    alarm_.name = text;
    SetText(GetDlgItem(hwnd_, ids::why), "");
}

// The field shows what it held, typing goes on at its end, and the line below says why.
void AlarmEditor::Refuse(int id, std::string_view shown, std::string_view why) {
    MessageBeep(MB_OK);
    const HWND field = GetDlgItem(hwnd_, id);
    // SetText raises EN_CHANGE before it returns. Unflagged, the restored text would be checked as
    // new input, and a held name that itself fails the check would be refused again without end.
    settingText_ = true;
    SetText(field, shown);
    // Plain false is enough here: both callers return early when the flag is set.
    settingText_ = false;
    // EM_SETSEL counts UTF-16 units, not UTF-8 bytes: "月" is three bytes but one unit.
    const auto end = static_cast<LPARAM>(Utf8ToWide(shown).size());
    SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(end), end);
    SetText(GetDlgItem(hwnd_, ids::why), why);
}

void AlarmEditor::ChooseSound() {
    const std::optional<std::string> chosen = ChooseFile(hwnd_, {false, kSoundFilter, L"wav", alarm_.soundFile, {}});
    if (!chosen) return;  // cancelled: the sound stays
    // A path the profile cannot keep leaves both the stored sound and the name on show unchanged.
    if (const std::optional<std::string> why = WhyNotKept(*chosen, codec_)) {
        MessageBeep(MB_OK);
        SetText(GetDlgItem(hwnd_, ids::why), *why);
        return;
    }
    alarm_.soundFile = *chosen;
    ShowSound();
}

void AlarmEditor::ShowSound() {
    // An empty path stands for the Windows notification sound.
    SetText(GetDlgItem(hwnd_, ids::soundName),
            alarm_.soundFile.empty() ? kNotificationSound : std::string_view(alarm_.soundFile));
}

}  // namespace quillet
