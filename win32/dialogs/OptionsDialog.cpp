#include "win32/dialogs/OptionsDialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cmath>

#include "core/alarms/Alarm.h"
#include "core/dialogs/OptionsDialogIds.h"
#include "core/dialogs/SpokenNames.h"
#include "win32/kit/AccessibleName.h"
#include "win32/kit/FileDialog.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/SystemLibrary.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "core/settings/MainWindowDesign.h"
#include "core/settings/SettingText.h"
#include "core/layout/Twips.h"
#include "core/layout/Appearance.h"
#include "win32/kit/WindowStyle.h"

namespace quillet {
namespace {

namespace ids = OptionsDialogIds;
using namespace std::string_view_literals;

constexpr float kDialogFontPoints = 9.0f;
constexpr int kClientWidthTwips = 6360;
constexpr int kClientHeightTwips = 4335;
constexpr std::int32_t kSystemWindowColour = static_cast<std::int32_t>(0x80000009);
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::array<std::string_view, ids::kTabCount> kTabs = {
    "フォント・色", "ウィンドウ", "ショートカットキー", "オプション画面", "ストップウォッチ", "時計", "時報"};
// The lap is a stopwatch key: its row follows reset; the timer's comes after the
// stopwatch's group, and the options row last.
constexpr std::array<int, kShortcutCount> kShortcutRows = {960, 1800, 2130, 3150, 2460, 2820};

enum class Kind {
    Button,
    DefButton,
    OwnerButton,
    Check,
    FirstRadio,
    Radio,
    Label,
    RowLabel,
    BorderLabel,
    GroupBox,
    List,
    Sample,
    Slider,
    Number,  // a time's hour or minute; its up-down follows it
    Spin,
    PathLabel
};

// One child control: the tab it lives on (-1: outside the tabs) and its place in
// twips from the tab control's corner, group boxes already added in.
struct Control {
    // Ids of repeated controls run on from a base, as in shortcutButton0 + 4, and the handlers
    // subtract the base to get the entry's index. Such a run must stay unbroken.
    int id;
    int tab;
    Kind kind;
    // Empty for the samples, the list and the slider. CreateControls gives sampleText the clock's
    // text in its place.
    std::string_view text;
    int x, y, width, height;
};

constexpr int kLayoutGroupX = 3000, kLayoutGroupY = 720, kClockFormatGroupX = 240, kClockFormatGroupY = 840;
// The quiet span's row: "[22]時[00]分から [07]時[00]分まで".
constexpr int kQuietRowY = 1980, kQuietToX = 2400;

// In tab order, which is also the order from top to bottom: a group box comes after the
// radio buttons it holds, or it would paint over them, and a note comes after the controls it
// touches, as the dialog's notes lie under every control. A field's label comes right before
// the field, which is how a screen reader finds its name; it touches nothing. A long
// choice breaks where its words do, not wherever its line is full.
constexpr Control kControls[] = {
    {ids::fontButton, 0, Kind::Button, "文字フォント", 120, 960, 1215, 375},
    {ids::fontColourButton, 0, Kind::Button, "文字色", 1440, 960, 1215, 375},
    {ids::backColourButton, 0, Kind::Button, "背景色", 2760, 960, 1215, 375},
    {ids::seeThroughCheck, 0, Kind::Check, "背景を透明にする\r\n(Win2000,XP専用)", 4080, 840, 1935, 495},
    {ids::sampleText, 0, Kind::Sample, "", 120, 1440, 5775, 1815},  // resized into sampleBack below
    {ids::sampleBack, 0, Kind::Sample, "", 120, 1440, 5775, 1815},

    {ids::topmostCheck, 1, Kind::Check, "常に手前に表示", 120, 960, 2175, 255},
    {ids::hideButtonsCheck, 1, Kind::Check, "ボタンを非表示", 120, 1320, 2775, 255},
    {ids::framelessCheck, 1, Kind::Check, "ウィンドウ枠を非表示", 120, 1680, 2415, 375},
    {ids::titleListLabel, 1, Kind::Label, "タイトルバーに表示する項目", 360, 2160, 2415, 240},
    {ids::titleList, 1, Kind::List, "", 360, 2400, 2415, 300},
    {ids::layoutChoice0, 1, Kind::FirstRadio, "時計・ストップウォッチを\r\n切り替えて表示", kLayoutGroupX + 240,
     kLayoutGroupY + 360, 2535, 375},
    {ids::layoutChoice0 + 1, 1, Kind::Radio, "時計・ストップウォッチの\r\n順番で表示", kLayoutGroupX + 240,
     kLayoutGroupY + 840, 2535, 375},
    {ids::layoutChoice0 + 2, 1, Kind::Radio, "ストップウォッチ・時計の\r\n順番で表示", kLayoutGroupX + 240,
     kLayoutGroupY + 1320, 2535, 375},
    {ids::layoutGroup, 1, Kind::GroupBox, "表示レイアウト", kLayoutGroupX, kLayoutGroupY, 2895, 1935},
    // The window's behaviour under the title list, its opacity under the layout.
    {ids::clickThroughCheck, 1, Kind::Check, "クリック透過", 120, 2790, 2415, 255},
    {ids::opacityLabel, 1, Kind::RowLabel, "不透明度", 3000, 2790, 780, 255},
    {ids::opacitySlider, 1, Kind::Slider, "", 3780, 2745, 1530, 345},
    {ids::opacityValue, 1, Kind::RowLabel, "100%", 5340, 2790, 555, 255},
    {ids::secondCopyCheck, 1, Kind::Check, "２重起動を許可する(次回起動時に有効)", 120, 3120, 3615, 255},
    {ids::trayIconCheck, 1, Kind::Check, "通知領域にアイコンを表示", 3840, 3120, 2415, 255},
    {ids::startUpCheck, 1, Kind::Check, "Windowsの起動時に開始", 120, 3420, 3615, 255},

    {ids::shortcutLabel0, 2, Kind::BorderLabel, kShortcutLabels[0], 120, kShortcutRows[0], 1335, 255},
    {ids::shortcutDelete0, 2, Kind::Button, "削除", 1440, kShortcutRows[0], 735, 255},
    {ids::shortcutButton0, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[0], 3735, 255},
    {ids::shortcutLabel0 + 1, 2, Kind::BorderLabel, kShortcutLabels[1], 120, kShortcutRows[1], 1335, 255},
    {ids::shortcutDelete0 + 1, 2, Kind::Button, "削除", 1440, kShortcutRows[1], 735, 255},
    {ids::shortcutButton0 + 1, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[1], 3735, 255},
    {ids::shortcutLabel0 + 2, 2, Kind::BorderLabel, kShortcutLabels[2], 120, kShortcutRows[2], 1335, 255},
    {ids::shortcutDelete0 + 2, 2, Kind::Button, "削除", 1440, kShortcutRows[2], 735, 255},
    {ids::shortcutButton0 + 2, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[2], 3735, 255},
    {ids::shortcutLabel0 + 4, 2, Kind::BorderLabel, kShortcutLabels[4], 120, kShortcutRows[4], 1335, 255},
    {ids::shortcutDelete0 + 4, 2, Kind::Button, "削除", 1440, kShortcutRows[4], 735, 255},
    {ids::shortcutButton0 + 4, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[4], 3735, 255},
    {ids::shortcutLabel0 + 5, 2, Kind::BorderLabel, kShortcutLabels[5], 120, kShortcutRows[5], 1335, 255},
    {ids::shortcutDelete0 + 5, 2, Kind::Button, "削除", 1440, kShortcutRows[5], 735, 255},
    {ids::shortcutButton0 + 5, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[5], 3735, 255},
    {ids::shortcutLabel0 + 3, 2, Kind::BorderLabel, kShortcutLabels[3], 120, kShortcutRows[3], 1335, 255},
    {ids::shortcutDelete0 + 3, 2, Kind::Button, "削除", 1440, kShortcutRows[3], 735, 255},
    {ids::shortcutButton0 + 3, 2, Kind::OwnerButton, "無し", 2160, kShortcutRows[3], 3735, 255},
    {ids::modeKeyNote, 2, Kind::Label, "時計とストップウォッチが同時表示されている場合は無効です。", 240, 1260, 5655,
     255},
    {ids::stopwatchKeysLabel, 2, Kind::Label, "ストップウォッチ", 240, 1560, 2535, 255},
    {ids::shortcutsAtOnceNote, 2, Kind::Label, "※ショートカットキーは変更した時点で有効になります。", 120, 3450, 5295,
     255},

    {ids::optionsClickChoice0, 3, Kind::FirstRadio, "文字を左クリックで呼び出す", 240, 780, 3735, 375},
    {ids::optionsClickChoice0 + 1, 3, Kind::Radio, "文字をダブルクリックで呼び出す", 240, 1140, 3735, 375},

    {ids::keepStopwatchCheck, 4, Kind::Check, "終了時に状態を保存", 360, 960, 3015, 255},
    {ids::keepStopwatchNote, 4, Kind::Label, "ストップウォッチの記録を保持します。", 720, 1320, 3855, 255},

    {ids::clockFormatChoice0, 5, Kind::FirstRadio, "時：分：秒", kClockFormatGroupX + 240, kClockFormatGroupY + 360,
     1215, 255},
    {ids::clockFormatChoice0 + 1, 5, Kind::Radio, "時：分", kClockFormatGroupX + 240, kClockFormatGroupY + 720, 1215,
     255},
    {ids::hour12Check, 5, Kind::Check, "12時間制（午前/午後）", kClockFormatGroupX + 240, kClockFormatGroupY + 1080,
     2775, 255},
    {ids::clockFormatGroup, 5, Kind::GroupBox, "時間の表示", kClockFormatGroupX, kClockFormatGroupY, 3255, 1575},

    // Each number's label reads after it, as Japanese says a time, and comes right before it.
    {ids::chimeCheck, 6, Kind::Check, "時報を鳴らす(&C)", 240, 840, 2775, 255},
    {ids::chimeEveryChoice0, 6, Kind::FirstRadio, "毎正時(&H)", 480, 1200, 1455, 255},
    {ids::chimeEveryChoice0 + 1, 6, Kind::Radio, "30分ごと(&3)", 2040, 1200, 1695, 255},
    {ids::quietCheck, 6, Kind::Check, "鳴らさない時間帯(&Q)", 240, 1620, 2775, 255},
    {ids::quietFromHourLabel, 6, Kind::RowLabel, "時", 1080, kQuietRowY, 240, 315},
    {ids::quietFromHourEdit, 6, Kind::Number, "", 480, kQuietRowY, 600, 315},
    {ids::quietFromHourSpin, 6, Kind::Spin, "", 0, 0, 0, 0},
    {ids::quietFromMinuteLabel, 6, Kind::RowLabel, "分", 1920, kQuietRowY, 240, 315},
    {ids::quietFromMinuteEdit, 6, Kind::Number, "", 1320, kQuietRowY, 600, 315},
    {ids::quietFromMinuteSpin, 6, Kind::Spin, "", 0, 0, 0, 0},
    {ids::quietFromNote, 6, Kind::RowLabel, "から", 2160, kQuietRowY, 420, 315},
    {ids::quietToHourLabel, 6, Kind::RowLabel, "時", kQuietToX + 1080, kQuietRowY, 240, 315},
    {ids::quietToHourEdit, 6, Kind::Number, "", kQuietToX + 480, kQuietRowY, 600, 315},
    {ids::quietToHourSpin, 6, Kind::Spin, "", 0, 0, 0, 0},
    {ids::quietToMinuteLabel, 6, Kind::RowLabel, "分", kQuietToX + 1920, kQuietRowY, 240, 315},
    {ids::quietToMinuteEdit, 6, Kind::Number, "", kQuietToX + 1320, kQuietRowY, 600, 315},
    {ids::quietToMinuteSpin, 6, Kind::Spin, "", 0, 0, 0, 0},
    {ids::quietToNote, 6, Kind::RowLabel, "まで", kQuietToX + 2160, kQuietRowY, 420, 315},
    {ids::chimeSoundLabel, 6, Kind::RowLabel, "音", 240, 2580, 480, 255},
    {ids::chimeSoundName, 6, Kind::PathLabel, "", 720, 2580, 5175, 255},
    {ids::chimeSoundButton, 6, Kind::Button, "音を選ぶ(&S)...", 720, 2940, 1935, 375},
    {ids::chimeSystemSoundButton, 6, Kind::Button, "通知音に戻す(&N)", 2760, 2940, 1935, 375},

    {ids::okButton, -1, Kind::DefButton, "OK", 240, 3840, 2535, 375},
    {ids::cancelButton, -1, Kind::Button, "キャンセル", 3360, 3840, 2535, 375},
};

// What CreateWindowExW needs to make one kind of control.
struct ClassAndStyle {
    const wchar_t* cls;
    DWORD style;
    DWORD exStyle;
};

ClassAndStyle StyleOf(Kind kind) {
    constexpr DWORD kBase = WS_CHILD | WS_CLIPSIBLINGS;
    switch (kind) {
        case Kind::Button: return {L"BUTTON", kBase | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case Kind::DefButton: return {L"BUTTON", kBase | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0};
        case Kind::OwnerButton: return {L"BUTTON", kBase | WS_TABSTOP | BS_OWNERDRAW, 0};
        case Kind::Check: return {L"BUTTON", kBase | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX | BS_MULTILINE, 0};
        case Kind::FirstRadio: return {L"BUTTON", kBase | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON | BS_MULTILINE, 0};
        case Kind::Radio: return {L"BUTTON", kBase | BS_AUTORADIOBUTTON | BS_MULTILINE, 0};
        case Kind::Label: return {L"STATIC", kBase | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0};
        case Kind::RowLabel: return {L"STATIC", kBase | WS_GROUP | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0};
        case Kind::BorderLabel: return {L"STATIC", kBase | WS_GROUP | SS_CENTER | SS_NOPREFIX | WS_BORDER, 0};
        case Kind::GroupBox: return {L"BUTTON", kBase | WS_GROUP | BS_GROUPBOX, 0};
        case Kind::List: return {L"COMBOBOX", kBase | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case Kind::Sample: return {L"STATIC", kBase | WS_GROUP | SS_OWNERDRAW | SS_NOPREFIX, 0};
        case Kind::Slider: return {TRACKBAR_CLASSW, kBase | WS_TABSTOP | WS_GROUP | TBS_HORZ | TBS_NOTICKS, 0};
        case Kind::Number:
            return {L"EDIT", kBase | WS_TABSTOP | WS_GROUP | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Kind::Spin:
            return {UPDOWN_CLASSW,
                    kBase | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_WRAP, 0};
        case Kind::PathLabel: return {L"STATIC", kBase | WS_GROUP | SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 0};
    }
    return {L"STATIC", kBase, 0};
}

bool Checked(HWND hwnd) { return SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void Check(HWND hwnd, bool on) { SendMessageW(hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

// Uses the stock DC brush, whose colour is set per DC, so there is no brush to create or delete
// for a fill.
void FillSolid(HDC dc, const RECT& rc, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Gives the position of the checked option in a run of count ids from firstId. With none checked
// the answer is 0, the first option.
int RadioIndex(HWND dialog, int firstId, int count) {
    for (int k = 0; k < count; ++k) {
        if (Checked(GetDlgItem(dialog, firstId + k))) return k;
    }
    return 0;
}

// BM_SETCHECK does not clear the other options of a group as a click does, so each one is set
// here. An index outside the run leaves them all clear, and RadioIndex would then read 0.
void SelectRadio(HWND dialog, int firstId, int count, int index) {
    for (int k = 0; k < count; ++k) Check(GetDlgItem(dialog, firstId + k), k == index);
}

constexpr std::string_view kSoundFilter = "WAVEファイル (*.wav)\0*.wav\0すべてのファイル (*.*)\0*.*\0\0"sv;
constexpr std::string_view kSystemSound = "（Windowsの通知音）";

// The quiet span's four numbers: which end, and whether the hour or the minute.
struct QuietField {
    int edit, spin;
    bool from, hour;
};
constexpr QuietField kQuietFields[] = {
    {ids::quietFromHourEdit, ids::quietFromHourSpin, true, true},
    {ids::quietFromMinuteEdit, ids::quietFromMinuteSpin, true, false},
    {ids::quietToHourEdit, ids::quietToHourSpin, false, true},
    {ids::quietToMinuteEdit, ids::quietToMinuteSpin, false, false},
};

const QuietField* QuietFieldOf(int edit) {
    for (const QuietField& f : kQuietFields) {
        if (f.edit == edit) return &f;
    }
    return nullptr;
}

int QuietValue(const ChimeSetup& chime, const QuietField& f) {
    const int minuteOfDay = f.from ? chime.quietFrom : chime.quietTo;
    return f.hour ? minuteOfDay / 60 : minuteOfDay % 60;
}

void StoreQuietValue(ChimeSetup& chime, const QuietField& f, int value) {
    int& minuteOfDay = f.from ? chime.quietFrom : chime.quietTo;
    minuteOfDay = f.hour ? value * 60 + minuteOfDay % 60 : minuteOfDay / 60 * 60 + value;
}

}  // namespace

bool OptionsDialog::Show(HWND owner, AppSettings& settings, ShortcutArrays& keys, const OpenKeyCapture& capture,
                         std::string_view clockText, const StartWithWindows* startUp, int dpi) {
    OptionsDialog dialog(settings, keys, capture, clockText, startUp, OpeningDpi(owner, dpi));
    return dialog.Run(owner);
}

OptionsDialog::OptionsDialog(AppSettings& settings, ShortcutArrays& keys, const OpenKeyCapture& capture,
                             std::string_view clockText, const StartWithWindows* startUp, int dpi)
    : settings_(settings), keys_(keys), capture_(capture), clockText_(clockText), startUp_(startUp), dpi_(dpi) {}

int OptionsDialog::FromTwips(int twips) const noexcept { return TwipsToPixels(twips, dpi_); }

// False covers both a dialog that could not be shown and one that was cancelled; ok_ tells the
// second from an OK once the modal loop has ended.
bool OptionsDialog::Run(HWND owner) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    if (!ShowModal(owner, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0)) return false;
    return ok_;
}

// The tab control comes last in the tab order, so it has to be given the focus by name. From there
// the arrow keys turn the pages at once.
void OptionsDialog::ModalShown() { SetFocus(Item(ids::tabs)); }

// Ctrl+Tab and Ctrl+PageDown turn the pages, as in every tabbed dialog.
bool OptionsDialog::PreTranslateModal(const MSG& msg) {
    // GetKeyState is negative while a key is down. Keys meant for a window outside this dialog are
    // passed on untouched.
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 ||
        (msg.wParam != VK_TAB && msg.wParam != VK_NEXT && msg.wParam != VK_PRIOR) ||
        (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) {
        return false;
    }
    // Shift reverses Tab only; PageUp goes back by itself.
    const bool back = msg.wParam == VK_PRIOR || (msg.wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
    const int current = static_cast<int>(SendMessageW(Item(ids::tabs), TCM_GETCURSEL, 0, 0));
    // Adding one less than the count steps back without a negative remainder. With six pages, back
    // from 0 is (0 + 5) % 6 = 5, and forward from 5 is (5 + 1) % 6 = 0.
    const int next = (current + (back ? ids::kTabCount - 1 : 1)) % ids::kTabCount;
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page has to be switched by hand on the next
    // line.
    SendMessageW(Item(ids::tabs), TCM_SETCURSEL, static_cast<WPARAM>(next), 0);
    ShowTab(next);
    SetFocus(Item(ids::tabs));
    return true;
}

INT_PTR OptionsDialog::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            if (!OnInitDialog()) {
                DestroyWindow(hwnd_);
                return FALSE;
            }
            return FALSE;  // the focus is set once the window shows
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return TRUE;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lp);
            if (header.idFrom == static_cast<UINT_PTR>(ids::tabs) && header.code == TCN_SELCHANGE) {
                ShowTab(static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
            }
            return TRUE;
        }
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            // The page's colour and the sample's system colours follow at once.
            if (HBRUSH brush = CreateSolidBrush(PageColour())) pageBrush_.reset(brush);
            RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // Texts on a page lie on the page's colour, not the dialog's.
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
            if (id == ids::okButton || id == ids::cancelButton || !pageBrush_) return FALSE;
            SetBkColor(reinterpret_cast<HDC>(wp), pageColour_);
            return reinterpret_cast<INT_PTR>(pageBrush_.get());
        }
        case WM_ERASEBKGND:
            // The inside of a group box is nobody's but the dialog's: the page's colour shows there.
            EraseBackground(reinterpret_cast<HDC>(wp));
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp)) ? TRUE : FALSE;
        case WM_DESTROY: {
            std::array<HWND, kShortcutCount> buttons{};
            for (int i = 0; i < kShortcutCount; ++i)
                buttons[static_cast<std::size_t>(i)] = Item(ids::shortcutDelete0 + i);
            ClearAccessibleNames(buttons);
            return FALSE;
        }
        case WM_HSCROLL:
            // Dragged, clicked or moved by the keys: the number follows at once.
            if (reinterpret_cast<HWND>(lp) == Item(ids::opacitySlider)) ShowOpacity();
            return TRUE;
        default: return FALSE;
    }
}

bool OptionsDialog::OnInitDialog() {
    font_ = CreatePointFont(MainWindowDesign::kFontName, kDialogFontPoints, dpi_);
    if (!font_) return false;

    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE));
    RECT rc{0, 0, FromTwips(kClientWidthTwips), FromTwips(kClientHeightTwips)};
    AdjustWindowRectForDpi(rc, style, exStyle, dpi_);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    // On the clock's monitor, whose DPI the dialog has; the primary one without an owner.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(hwnd_, GW_OWNER), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(hwnd_, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    if (!CreateControls()) return false;
    NameDeleteButtons();
    AddClickThroughTip();
    ShowSettings();
    SendMessageW(hwnd_, DM_SETDEFID, ids::okButton, 0);
    ShowTab(0);
    return true;
}

// Six buttons say 「削除」: each is named by the entry of its row, as the row shows it.
void OptionsDialog::NameDeleteButtons() {
    std::array<std::string, kShortcutCount> texts;
    std::array<AccessibleName, kShortcutCount> names{};
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto j = static_cast<std::size_t>(i);
        texts[j] = ShortcutDeleteSpokenName(i);
        names[j] = {Item(ids::shortcutDelete0 + i), texts[j]};
    }
    SetAccessibleNames(names);  // where the system cannot, they stay 「削除」
}

// A greyed box tells nothing by itself: a tip over it says what it waits for. It
// is the dialog's own tool, over the box's place, because a disabled box gets no
// mouse messages of its own.
void OptionsDialog::AddClickThroughTip() {
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                           hwnd_, nullptr, nullptr, nullptr);
    if (!tip_) return;
    RECT box{};
    GetWindowRect(Item(ids::clickThroughCheck), &box);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&box), 2);
    std::wstring text = Utf8ToWide(kClickThroughTip);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = static_cast<UINT_PTR>(ids::clickThroughCheck);
    tool.rect = box;
    tool.lpszText = text.data();
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, FromTwips(4500));
}

bool OptionsDialog::CreateControls() {
    HWND previous = HWND_TOP;
    const auto make = [&](const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle, int id, int x, int y,
                          int w, int h) {
        HWND child = CreateWindowExW(exStyle, cls, Utf8ToWide(text).c_str(), style, x, y, w, h, hwnd_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        if (!child) return false;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        // The order of the table is the tab order, whatever the system does with new children.
        SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
        return true;
    };

    for (const Control& c : kControls) {
        const ClassAndStyle cs = StyleOf(c.kind);
        int height = FromTwips(c.height);
        if (c.kind == Kind::List) height += FromTwips(1800);  // room for the open list
        const std::string_view text = c.id == ids::sampleText ? std::string_view(clockText_) : c.text;
        const DWORD exStyle = c.id == ids::sampleBack ? WS_EX_CLIENTEDGE : cs.exStyle;
        if (!make(cs.cls, text, cs.style, exStyle, c.id, FromTwips(c.x), FromTwips(c.y), FromTwips(c.width), height))
            return false;
    }

    // Each up-down takes the right end of the number before it.
    for (const QuietField& f : kQuietFields) {
        SendMessageW(Item(f.edit), EM_LIMITTEXT, 2, 0);
        SendMessageW(Item(f.spin), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(f.edit)), 0);
        SendMessageW(Item(f.spin), UDM_SETRANGE32, 0, f.hour ? 23 : 59);
    }

    // sampleText covers the inside of sampleBack's border, as large as the picture.
    RECT inside{};
    GetClientRect(Item(ids::sampleBack), &inside);
    MapWindowPoints(Item(ids::sampleBack), hwnd_, reinterpret_cast<POINT*>(&inside), 2);
    SetWindowPos(Item(ids::sampleText), nullptr, inside.left, inside.top, inside.right - inside.left,
                 inside.bottom - inside.top, SWP_NOZORDER | SWP_NOACTIVATE);

    // The tab control lies under every page control and comes last in the tab order.
    constexpr DWORD kTabStyle =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP | TCS_MULTILINE | TCS_FIXEDWIDTH;
    if (!make(WC_TABCONTROLW, "", kTabStyle, 0, ids::tabs, 0, 0, FromTwips(6375), FromTwips(3735))) {
        return false;
    }
    HWND tab = Item(ids::tabs);
    for (int t = 0; t < ids::kTabCount; ++t) {
        std::wstring caption = Utf8ToWide(kTabs[static_cast<std::size_t>(t)]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        if (SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item)) != t) {
            return false;
        }
    }
    // Four tabs to a row where the system fills rows in turn (Wine shares them out evenly).
    RECT first{};
    SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    RECT whole{};
    GetClientRect(tab, &whole);
    const int tabWidth = (whole.right - whole.left - 12) / 4;
    SendMessageW(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(tabWidth, first.bottom - first.top));
    pageBrush_.reset(CreateSolidBrush(PageColour()));
    if (!pageBrush_) return false;

    for (std::string_view item : kTitleItems) {
        SendMessageW(Item(ids::titleList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
    }
    return true;
}

// Sets pageColour_ as well as returning it, because the colour messages need the number beside the
// brush. When nothing can be painted, the button face colour stands in.
COLORREF OptionsDialog::PageColour() {
    // The page's colour is whatever the tab control paints inside: ask it to paint into memory.
    pageColour_ = GetSysColor(COLOR_BTNFACE);
    HWND tab = Item(ids::tabs);
    RECT rc{};
    GetClientRect(tab, &rc);
    RECT page = rc;
    // FALSE turns the control's whole rectangle into the area inside, below the rows of tabs.
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    const WindowDC screen(tab);
    // Compatible with the screen DC, not the memory DC: a fresh memory DC holds a one-pixel
    // monochrome bitmap and would give a black and white one.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), rc.right, rc.bottom));
    const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    if (!memory || !bitmap) return pageColour_;
    // Declared after the bitmap and the DC, so it is destroyed before them.
    const SelectedObject selected(memory.get(), bitmap.get());
    // Gives the bitmap a known colour first, so that a tab control which paints nothing inside
    // still yields the button face.
    FillSolid(memory.get(), rc, pageColour_);
    SendMessageW(tab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
    // The middle of the page is well away from the tabs and the border lines, so the pixel shows
    // the plain inside.
    const COLORREF inside = GetPixel(memory.get(), (page.left + page.right) / 2, (page.top + page.bottom) / 2);
    if (inside != CLR_INVALID) pageColour_ = inside;
    return pageColour_;
}

// Paints the button face over everything, then the page's colour over the inside of the tab
// control, so that gaps between controls match the texts beside them.
void OptionsDialog::EraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    HWND tab = Item(ids::tabs);
    // An erase can come before CreateControls has finished; the plain dialog colour will do until
    // then.
    if (!tab || !pageBrush_) return;
    RECT page{};
    GetClientRect(tab, &page);
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    MapWindowPoints(tab, hwnd_, reinterpret_cast<POINT*>(&page), 2);
    FillRect(dc, &page, pageBrush_.get());
}

void OptionsDialog::ShowSettings() {
    const OptionsValues v = OptionsValuesFrom(settings_, keys_);
    sample_ = v.sample;
    SampleChanged();
    Check(Item(ids::topmostCheck), v.topmostCheck);
    Check(Item(ids::hideButtonsCheck), v.hideButtonsCheck);
    Check(Item(ids::framelessCheck), v.framelessCheck);
    SendMessageW(Item(ids::titleList), CB_SETCURSEL, static_cast<WPARAM>(v.titleList), 0);
    Check(Item(ids::clickThroughCheck), v.clickThroughCheck);
    Check(Item(ids::trayIconCheck), v.trayIconCheck);
    HWND slider = Item(ids::opacitySlider);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(kMinOpacity, kMaxOpacity));
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, 10);
    SendMessageW(slider, TBM_SETPOS, TRUE, v.opacitySlider);
    ShowOpacity();
    captions_ = v.shortcutCaptions;
    for (int j = 0; j < kShortcutCount; ++j) {
        SetText(Item(ids::shortcutButton0 + j), captions_[static_cast<std::size_t>(j)]);
        SetShortcutBack(j, static_cast<COLORREF>(kSystemWindowColour));
    }
    Check(Item(ids::seeThroughCheck), v.seeThroughCheck);
    SelectRadio(hwnd_, ids::optionsClickChoice0, 2, v.optionsClickChoice);
    SelectRadio(hwnd_, ids::layoutChoice0, 3, v.layoutChoice);
    Check(Item(ids::keepStopwatchCheck), v.keepStopwatchCheck);
    Check(Item(ids::hour12Check), v.hour12Check);
    SetText(hwnd_, OptionsDialogCaption());
    Check(Item(ids::secondCopyCheck), v.secondCopyCheck);
    SelectRadio(hwnd_, ids::clockFormatChoice0, 2, v.clockFormatChoice);
    chime_ = v.chime;
    Check(Item(ids::chimeCheck), chime_.on);
    SelectRadio(hwnd_, ids::chimeEveryChoice0, 2, chime_.halfHours ? 1 : 0);
    Check(Item(ids::quietCheck), chime_.quiet);
    for (const QuietField& f : kQuietFields) ShowQuietField(f.edit);
    ShowChimeSound();
    EnableChimeFields();
    // What the registry holds now, not what some earlier run meant it to.
    startUpShown_ = startUp_ && startUp_->IsOn();
    Check(Item(ids::startUpCheck), startUpShown_);
    EnableWindow(Item(ids::startUpCheck), startUp_ ? TRUE : FALSE);
}

void OptionsDialog::ShowOpacity() {
    const auto percent = static_cast<int>(SendMessageW(Item(ids::opacitySlider), TBM_GETPOS, 0, 0));
    SetText(Item(ids::opacityValue), OpacityText(percent));
}

// Shows one page and hides the others. It does not move the tab control's selection, so a caller
// that turns the page itself must do that first.
void OptionsDialog::ShowTab(int tab) {
    for (const Control& c : kControls) {
        const bool visible = c.tab < 0 || c.tab == tab;
        HWND child = Item(c.id);
        // A hidden window can keep the keyboard focus, and the keys would then go to a control the
        // user cannot see. The focus moves to the tabs before the control is hidden.
        if (!visible && GetFocus() == child) SetFocus(Item(ids::tabs));
        // SW_SHOWNA shows the control without activating it, so turning a page does not disturb
        // the focus.
        ShowWindow(child, visible ? SW_SHOWNA : SW_HIDE);
    }
    // The options shortcut is the way back from a window the mouse passes through:
    // as it may have changed on its page, the box follows whenever a page shows.
    EnableWindow(Item(ids::clickThroughCheck), OptionsShortcutSet(settings_) ? TRUE : FALSE);
    // A group box paints only its line and caption: what the last page drew inside it
    // would stay there. The whole page is painted anew, the dialog's part too.
    RECT page{};
    const HWND tabs = Item(ids::tabs);
    GetWindowRect(tabs, &page);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&page), 2);
    // The message only moves the edges inward, so it works on a rectangle already in the dialog's
    // coordinates.
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    RedrawWindow(hwnd_, &page, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void OptionsDialog::OnCommand(int id, int code) {
    if (code == EN_CHANGE) return OnQuietFieldChange(id);
    if (code == EN_KILLFOCUS) {
        if (QuietFieldOf(id)) ShowQuietField(id);
        return;
    }
    if (code != BN_CLICKED) return;
    if (id == ids::chimeCheck || id == ids::quietCheck) return EnableChimeFields();
    if (id == ids::chimeSoundButton) return ChooseChimeSound();
    if (id == ids::chimeSystemSoundButton) {
        chime_.soundFile.clear();
        return ShowChimeSound();
    }
    if (id == ids::okButton) return OnOk();
    if (id == ids::cancelButton) return Finish(false);
    if (id == ids::fontButton) return OnFont();
    if (id == ids::fontColourButton) return EditColour(true);
    if (id == ids::backColourButton) return EditColour(false);
    if (id >= ids::shortcutButton0 && id < ids::shortcutButton0 + kShortcutCount) {
        return OnShortcutButton(id - ids::shortcutButton0);
    }
    if (id >= ids::shortcutDelete0 && id < ids::shortcutDelete0 + kShortcutCount) {
        return OnShortcutDelete(id - ids::shortcutDelete0);
    }
}

bool OptionsDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const int id = static_cast<int>(item.CtlID);
    if (id == ids::sampleBack) {
        FillSolid(dc, rc, PaintedColor(sample_.backColor));
        return true;
    }
    if (id == ids::sampleText) {
        // A transparent label on the picture: the picture's colour behind centred text.
        FillSolid(dc, rc, PaintedColor(sample_.backColor));
        const SelectedObject selected(dc, sampleFont_.get());
        SetTextColor(dc, PaintedColor(sample_.fontColor));
        SetBkMode(dc, TRANSPARENT);
        std::wstring text = Utf8ToWide(clockText_);
        RECT box = rc;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return true;
    }
    if (id >= ids::shortcutButton0 && id < ids::shortcutButton0 + kShortcutCount) {
        const bool pressed = (item.itemState & ODS_SELECTED) != 0;
        FillSolid(dc, rc, shortcutBacks_[static_cast<std::size_t>(id - ids::shortcutButton0)]);
        RECT edge = rc;
        DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        wchar_t text[128];
        const int n = GetWindowTextW(item.hwndItem, text, 128);
        const SelectedObject selected(dc, font_.get());
        SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        SetBkMode(dc, TRANSPARENT);
        RECT box = rc;
        if (pressed) OffsetRect(&box, 1, 1);
        DrawTextW(dc, text, n, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (item.itemState & ODS_FOCUS) {
            RECT focus = rc;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
        return true;
    }
    return false;
}

// Must follow every change to sample_. If the new font cannot be made, the one in use stays, and
// the sample goes on showing text.
void OptionsDialog::SampleChanged() {
    UniqueFont font =
        CreatePointFont(sample_.fontName, sample_.fontSize, dpi_, sample_.bold, sample_.italic, sample_.underline);
    if (font) sampleFont_ = std::move(font);
    for (int id : {ids::sampleBack, ids::sampleText}) InvalidateRect(Item(id), nullptr, TRUE);
}

void OptionsDialog::SetShortcutBack(int i, COLORREF colour) {
    HWND button = Item(ids::shortcutButton0 + i);
    // The colour number rides with the button, so that a test can read what it shows.
    SetWindowLongPtrW(button, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    // The design's number is index 9, the caption-text colour, which some schemes make
    // black under black text; the colour it is meant to be is the window colour.
    shortcutBacks_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(colour) == kSystemWindowColour
                                                      ? GetSysColor(COLOR_WINDOW)
                                                      : PaintedColor(static_cast<std::int32_t>(colour));
    InvalidateRect(button, nullptr, TRUE);
}

void OptionsDialog::OnFont() {
    LOGFONTW lf = PointFont(sample_.fontName, sample_.fontSize, dpi_, sample_.bold, sample_.italic, sample_.underline);

    // Screen and printer fonts, no effects; the flags stay with the one common dialog.
    commonDialogFlags_ = CF_SCREENFONTS | CF_PRINTERFONTS;
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = hwnd_;
    cf.lpLogFont = &lf;
    cf.iPointSize = static_cast<INT>(std::lround(sample_.fontSize * 10.0f));
    // Printer fonts need a printer's DC, which a clock has none of: the screen's list it is.
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    const auto chooseFont = SystemFunction<decltype(ChooseFontW)>(L"comdlg32.dll", "ChooseFontW");
    if (!chooseFont || !chooseFont(&cf)) return;  // cancelled: the sample stays
    sample_.fontName = WideToUtf8(lf.lfFaceName);
    if (cf.iPointSize > 0) sample_.fontSize = static_cast<float>(cf.iPointSize) / 10.0f;
    sample_.bold = lf.lfWeight >= FW_BOLD;
    sample_.italic = lf.lfItalic != 0;
    sample_.underline = lf.lfUnderline != 0;
    SampleChanged();
}

std::int32_t OptionsDialog::ColorDialog(std::int32_t current) {
    commonDialogFlags_ |= CC_RGBINIT;  // after the font dialog's 3 this also opens the custom part
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = hwnd_;
    cc.rgbResult = PaintedColor(current);
    cc.lpCustColors = customColours_.data();
    cc.Flags = commonDialogFlags_;
    const auto chooseColor = SystemFunction<decltype(ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
    if (!chooseColor || !chooseColor(&cc)) return current;
    return static_cast<std::int32_t>(cc.rgbResult & 0xFFFFFFu);
}

// Edits the text colour or the back colour in place, through a reference into sample_. The loop
// ends only when the two no longer clash: cancelling after the message keeps the clashing colour,
// and the question comes again.
void OptionsDialog::EditColour(bool text) {
    std::int32_t& edited = text ? sample_.fontColor : sample_.backColor;
    for (;;) {
        edited = ColorDialog(edited);
        SampleChanged();
        // Paints the new colour now, so that the user sees the clash behind the message box.
        UpdateWindow(Item(ids::sampleText));
        if (!ColoursClash(sample_.fontColor, sample_.backColor)) return;
        MessageBoxW(hwnd_, Utf8ToWide("背景色と文字色を同じにすることはできません。").c_str(),
                    Utf8ToWide("エラー").c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

// Records a new combination and repeats until it is unique or the user cancels. The entry may
// already hold a duplicate when the message appears, so the old state is saved once, before the
// loop, and not per attempt.
void OptionsDialog::OnShortcutButton(int i) {
    if (!capture_) return;
    const auto j = static_cast<std::size_t>(i);
    HWND button = Item(ids::shortcutButton0 + i);
    // A cancel puts the entry back as it was before this click, also after a
    // duplicate was written meanwhile: the user leaves the loop that way.
    const std::int16_t shift = keys_.ShortcutShift[j];
    const std::int32_t keyCode = keys_.ShortcutKeyCode[j];
    const std::string stored = settings_.Shortcut[j];
    const std::string shown = captions_[j];
    // The number from the button, not the painted colour, so that a window-coloured button goes
    // back through the marker and keeps following the system.
    const auto back = static_cast<COLORREF>(GetWindowLongPtrW(button, GWLP_USERDATA));
    for (;;) {
        const std::string caption = "キー入力画面 " + std::string(kShortcutLabels[j]);
        std::optional<std::string> captured = capture_(hwnd_, i, caption);
        if (!captured) {
            // The entry lives in four places, the two key arrays, the stored setting and the
            // caption, and all of them go back together. If one were left out, the button would
            // show something other than what the key does.
            keys_.ShortcutShift[j] = shift;
            keys_.ShortcutKeyCode[j] = keyCode;
            settings_.Shortcut[j] = stored;
            captions_[j] = shown;
            SetText(button, shown);
            SetShortcutBack(i, back);
            return;
        }
        captions_[j] = std::move(*captured);
        SetText(button, captions_[j]);
        // The new caption is put into captions_ first, because the check compares entry i with the
        // others in that array.
        if (ShortcutUnique(captions_, i)) break;
        // Red marks the entry the message speaks of, and it stays red while the capture opens
        // again.
        SetShortcutBack(i, static_cast<COLORREF>(kRed));
        UpdateWindow(button);
        MessageBoxW(hwnd_, Utf8ToWide(DuplicateShortcutText(captions_, i)).c_str(), Utf8ToWide("入力エラー").c_str(),
                    MB_OK | MB_ICONEXCLAMATION);
    }
    // White marks an entry set in this session of the dialog; the others keep the window colour.
    SetShortcutBack(i, static_cast<COLORREF>(kWhite));
}

// Takes effect at once, like a capture. The returned text, which now stands for the empty entry,
// goes to both captions_ and the button; the background is left as it is.
void OptionsDialog::OnShortcutDelete(int i) {
    captions_[static_cast<std::size_t>(i)] = DeleteShortcut(settings_, keys_, i);
    SetText(Item(ids::shortcutButton0 + i), captions_[static_cast<std::size_t>(i)]);
}

void OptionsDialog::OnOk() {
    OptionsValues v;
    v.sample = sample_;
    v.seeThroughCheck = Checked(Item(ids::seeThroughCheck));
    v.topmostCheck = Checked(Item(ids::topmostCheck));
    v.hideButtonsCheck = Checked(Item(ids::hideButtonsCheck));
    v.framelessCheck = Checked(Item(ids::framelessCheck));
    const LRESULT selected = SendMessageW(Item(ids::titleList), CB_GETCURSEL, 0, 0);
    v.titleList = selected == CB_ERR ? -1 : static_cast<int>(selected);
    v.layoutChoice = RadioIndex(hwnd_, ids::layoutChoice0, 3);
    v.secondCopyCheck = Checked(Item(ids::secondCopyCheck));
    v.optionsClickChoice = RadioIndex(hwnd_, ids::optionsClickChoice0, 2);
    v.keepStopwatchCheck = Checked(Item(ids::keepStopwatchCheck));
    v.hour12Check = Checked(Item(ids::hour12Check));
    v.clockFormatChoice = RadioIndex(hwnd_, ids::clockFormatChoice0, 2);
    v.shortcutCaptions = captions_;
    v.opacitySlider = static_cast<int>(SendMessageW(Item(ids::opacitySlider), TBM_GETPOS, 0, 0));
    v.clickThroughCheck = Checked(Item(ids::clickThroughCheck));
    v.trayIconCheck = Checked(Item(ids::trayIconCheck));
    v.chime = chime_;
    v.chime.on = Checked(Item(ids::chimeCheck));
    v.chime.halfHours = RadioIndex(hwnd_, ids::chimeEveryChoice0, 2) == 1;
    v.chime.quiet = Checked(Item(ids::quietCheck));
    StoreOptionsValues(v, settings_);
    // The registry only when the user changed what the box showed.
    const bool startUp = Checked(Item(ids::startUpCheck));
    if (startUp_ && startUp != startUpShown_ && !startUp_->Set(startUp)) {
        // The other settings are taken all the same; the user hears that this one was not.
        MessageBoxW(hwnd_, Utf8ToWide(kStartUpProblemText).c_str(), Utf8ToWide(kStartUpCaption).c_str(),
                    MB_OK | MB_ICONEXCLAMATION);
    }
    Finish(true);
}

// Typed, pasted or stepped: no number or one out of range is refused at once and
// the field shows what it held; an empty field waits for the next key.
void OptionsDialog::OnQuietFieldChange(int id) {
    const QuietField* f = QuietFieldOf(id);
    if (!f || settingField_) return;
    const std::string text = GetText(Item(id));
    if (text.empty()) return;
    if (const std::optional<int> value = f->hour ? HourFromText(text) : MinuteFromText(text)) {
        StoreQuietValue(chime_, *f, *value);
        return;
    }
    MessageBeep(MB_OK);
    ShowQuietField(id);
}

// In two figures, the caret at the end.
void OptionsDialog::ShowQuietField(int id) {
    const QuietField* f = QuietFieldOf(id);
    if (!f) return;
    settingField_ = true;
    const int value = QuietValue(chime_, *f);
    // The up-down writes its number without the zero: it goes first.
    SendMessageW(Item(f->spin), UDM_SETPOS32, 0, value);
    SetText(Item(id), ZeroPadded(value, 2));
    SendMessageW(Item(id), EM_SETSEL, 0x7FFF, 0x7FFF);
    settingField_ = false;
}

void OptionsDialog::ShowChimeSound() {
    SetText(Item(ids::chimeSoundName), chime_.soundFile.empty() ? kSystemSound : std::string_view(chime_.soundFile));
}

// What the chime's boxes leave without effect is greyed.
void OptionsDialog::EnableChimeFields() {
    const bool on = Checked(Item(ids::chimeCheck));
    const bool quiet = on && Checked(Item(ids::quietCheck));
    for (int id : {ids::chimeEveryChoice0, ids::chimeEveryChoice0 + 1, ids::quietCheck, ids::chimeSoundLabel,
                   ids::chimeSoundName, ids::chimeSoundButton, ids::chimeSystemSoundButton}) {
        EnableWindow(Item(id), on ? TRUE : FALSE);
    }
    for (int id = ids::quietFromHourLabel; id <= ids::quietToNote; ++id) EnableWindow(Item(id), quiet ? TRUE : FALSE);
}

// A path the profile's code page cannot hold is refused with a word why; the sound stays.
void OptionsDialog::ChooseChimeSound() {
    const std::optional<std::string> chosen = ChooseFile(hwnd_, {false, kSoundFilter, L"wav", chime_.soundFile, {}});
    if (!chosen) return;
    if (const std::optional<std::string> why = WhyNotKept(*chosen, Cp932Codec{})) {
        MessageBoxW(hwnd_, Utf8ToWide(*why).c_str(), Utf8ToWide("入力エラー").c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    chime_.soundFile = *chosen;
    ShowChimeSound();
}

void OptionsDialog::Finish(bool ok) {
    ok_ = ok;
    EndModal();
}

}  // namespace quillet
