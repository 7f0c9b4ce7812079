/*
 * Shows the laps in a list control that stores no rows: it knows a count and asks for each visible
 * text through WM_NOTIFY, which is answered from laps_. LapsChanged therefore has to follow each
 * change of the laps, to correct the count and redraw the marks. Copying and the CSV file are
 * handled here, while a new lap, a clear and the closing go to the owner through actions_; the
 * laps themselves are only read.
 */
#include "win32/window/LapListWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock/LapStore.h"
#include "win32/window/LapListWindowIds.h"
#include "win32/kit/Clipboard.h"
#include "win32/kit/LocalNow.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

namespace ids = LapListWindowIds;
using namespace std::string_view_literals;

// At 96 dpi; everything scales with the screen.
constexpr int kMargin = 6;
constexpr int kButtonHeight = 24;
// The time column holds the 12-hour form too ("午後 10:30:01").
constexpr int kColumnWidths[] = {48, 132, 100, 96};
constexpr COLORREF kFastestColour = RGB(0, 128, 0);
constexpr COLORREF kSlowestColour = RGB(192, 0, 0);
constexpr std::string_view kCopyProblemText = "クリップボードにコピーできませんでした。";
// The sv suffix takes the length from the literal, so the embedded NULs stay; a view built from a
// plain pointer would end at the first one.
constexpr std::string_view kCsvFilter = "CSVファイル (*.csv)\0*.csv\0すべてのファイル (*.*)\0*.*\0\0"sv;
// 400 x 320 where no place gives its size, never less than 300 x 160.
constexpr OwnedWindowShape kShape{
    ids::kWindowClass, kLapListCaption, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, true,
    {400, 320},        {300, 160}};

// The member pointer lets one loop make the buttons and store each handle in its own field.
struct ButtonSpec {
    int id;
    std::string_view text;
    HWND LapListWindow::*hwnd;
};

// The high bit of the state is set while the key is down, which makes the signed result negative.
bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }

}  // namespace

LapListWindow::LapListWindow(const LapList& laps, LapListActions& actions, ProfileStorage& storage, std::string folder)
    : OwnedWindow(actions, kShape), laps_(laps), actions_(actions), storage_(storage), folder_(std::move(folder)) {}

// Called here because virtual calls no longer reach this class once a base destructor runs.
LapListWindow::~LapListWindow() { DestroyOwnedWindow(); }

bool LapListWindow::Create(HWND owner, const std::optional<PixelRect>& place, int dpi) {
    if (!Open(owner, place, dpi)) return false;
    // Laps recorded before the window was opened get their rows here.
    LapsChanged();
    return true;
}

LRESULT LapListWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_SIZE: Layout(); return 0;
        case WM_COMMAND:
            // Esc passes this test too: IsDialogMessage sends IDCANCEL with a notification code of
            // 0, the value of BN_CLICKED.
            if (HIWORD(wp) == BN_CLICKED) OnCommand(LOWORD(wp));
            return 0;
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lp));
        case WM_CLOSE:
            // Hidden now, destroyed by the owner after this message.
            ShowWindow(hwnd_, SW_HIDE);
            actions_.LapListClosed();
            return 0;
        default: return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

// The columns and the buttons follow the font.
void LapListWindow::DpiChanged() {
    for (std::size_t c = 0; c < std::size(kColumnWidths); ++c) {
        SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, DpiScaled(kColumnWidths[c]));
    }
    Layout();
}

bool LapListWindow::OnCreate() {
    // LVS_OWNERDATA makes the list ask for its texts, and LVS_SHOWSELALWAYS keeps the selection
    // visible when the focus moves to a button. The size stays zero until Layout runs.
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0,
                            0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::lapView)), nullptr, nullptr);
    if (!list_) return false;
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    const DWORD ex = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP;
    // The first argument is the mask: only these style bits are changed.
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, ex, ex);
    for (std::size_t c = 0; c < std::size(kLapColumns); ++c) {
        // LVCOLUMNW takes a writable pointer, so the title sits in a local string that outlives
        // the insert.
        std::wstring title = Utf8ToWide(kLapColumns[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = LVCFMT_LEFT;
        column.cx = DpiScaled(kColumnWidths[c]);
        column.pszText = title.data();
        SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    const ButtonSpec buttons[] = {{ids::lapButton, "ラップ", &LapListWindow::lapButton_},
                                  {ids::copyButton, "コピー", &LapListWindow::copyButton_},
                                  {ids::saveCsvButton, "CSV保存...", &LapListWindow::saveCsvButton_},
                                  {ids::clearButton, "クリア", &LapListWindow::clearButton_}};
    for (const ButtonSpec& b : buttons) {
        HWND button = CreateWindowExW(0, L"BUTTON", Utf8ToWide(b.text).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, hwnd_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), nullptr, nullptr);
        if (!button) return false;
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
        this->*b.hwnd = button;
    }
    return true;
}

// The list fills the window above one row of four equal buttons.
void LapListWindow::Layout() {
    // WM_SIZE can arrive before the children exist. clearButton_ is made last, so once it is set
    // the list and the other buttons are there too.
    if (!clearButton_) return;
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int m = DpiScaled(kMargin), height = DpiScaled(kButtonHeight);
    const int right = static_cast<int>(client.right), bottom = static_cast<int>(client.bottom);
    // Five margins surround four buttons: at 96 dpi a client 400 wide gives (400 - 30) / 4 = 92,
    // and the rounding leaves two spare pixels at the right. A very narrow client gives 0, not a
    // negative width.
    const int width = std::max(0, (right - 5 * m) / 4);
    const int buttonsTop = bottom - m - height;
    MoveWindow(list_, m, m, std::max(0, right - 2 * m), std::max(0, buttonsTop - 2 * m), TRUE);
    int x = m;
    for (HWND button : {lapButton_, copyButton_, saveCsvButton_, clearButton_}) {
        MoveWindow(button, x, buttonsTop, width, height, TRUE);
        x += width + m;
    }
}

void LapListWindow::OnCommand(int id) {
    switch (id) {
        case ids::lapButton: actions_.OnLap(); break;
        case ids::copyButton: Copy(); break;
        case ids::saveCsvButton: SaveCsv(); break;
        case ids::clearButton: AskAndClear(); break;
        // Posted, so that Esc takes the same way out as the close box, after this command has
        // returned.
        case IDCANCEL: PostMessageW(hwnd_, WM_CLOSE, 0, 0); break;  // Esc
        default: break;
    }
}

LRESULT LapListWindow::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != list_) return 0;
    switch (header.code) {
        case LVN_GETDISPINFOW: GetDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))); return 0;
        case NM_CUSTOMDRAW: return CustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
        case LVN_KEYDOWN: {
            const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
            if (CtrlHeld() && key.wVKey == 'C') Copy();
            if (CtrlHeld() && key.wVKey == 'A') {
                LVITEMW all{};
                all.stateMask = all.state = LVIS_SELECTED;
                // Index -1 addresses all rows in one message; the mask leaves the other states,
                // such as the focus, as they are.
                SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all));
            }
            return 0;
        }
        case LVN_ODFINDITEMW: return -1;  // typing finds nothing: every row starts with a number
        default: return 0;
    }
}

// Only the rows in view are asked for, whatever the count.
void LapListWindow::GetDispInfo(NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0 || item.iItem < 0) return;
    const auto row = static_cast<std::size_t>(item.iItem);
    std::string text = LapCell(laps_.Laps(), row, static_cast<std::size_t>(item.iSubItem));
    // The second column also carries the mark, set off by a space that is left out when the row
    // has none.
    if (item.iSubItem == 1) {
        const std::string_view mark = LapMark(laps_, row);
        if (!mark.empty()) text += " " + std::string(mark);
    }
    cell_ = Utf8ToWide(text);
    // cchTextMax counts the terminator: a buffer of 260 takes 259 characters and the rest is cut.
    // The check at the top keeps the subtraction from going below zero.
    const std::size_t n = std::min(cell_.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    std::copy_n(cell_.c_str(), n, item.pszText);
    item.pszText[n] = L'\0';
}

LRESULT LapListWindow::CustomDraw(NMLVCUSTOMDRAW& draw) const {
    switch (draw.nmcd.dwDrawStage) {
        // Without this answer the list would send no notification for the single rows, and none
        // would be coloured.
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: {
            const std::size_t row = draw.nmcd.dwItemSpec;
            // An empty optional equals no row, so without a mark the default colour stays. A row
            // that is both counts as the fastest.
            if (laps_.Fastest() == row)
                draw.clrText = kFastestColour;
            else if (laps_.Slowest() == row)
                draw.clrText = kSlowestColour;
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

void LapListWindow::LapsChanged() {
    if (!list_) return;
    const std::size_t count = laps_.Laps().size();
    // A lap more: only the new row and the rows whose mark moved are drawn again,
    // so a lap costs the same with any number in the list. Anything else (a
    // clear, laps read back) draws every row in view.
    const bool oneMore = count == shownCount_ + 1;
    SendMessageW(list_, LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL | (oneMore ? LVSICF_NOINVALIDATEALL : 0));
    if (oneMore) {
        // Old and new marks both matter: when the fastest moves from row 2 to row 5, row 2 has to
        // lose its colour. Count is at least 1 here, so count - 1 cannot wrap.
        for (const std::optional<std::size_t> row :
             {shownFastest_, shownSlowest_, laps_.Fastest(), laps_.Slowest(), std::optional<std::size_t>(count - 1)}) {
            if (row) SendMessageW(list_, LVM_REDRAWITEMS, *row, *row);
        }
    }
    // Stored after the loop, which still needs the rows marked before this change.
    shownCount_ = count;
    shownFastest_ = laps_.Fastest();
    shownSlowest_ = laps_.Slowest();
    if (count > 0) SendMessageW(list_, LVM_ENSUREVISIBLE, count - 1, FALSE);
    EnableButtons();
}

void LapListWindow::SetRunning(bool running) {
    running_ = running;
    EnableButtons();
}

void LapListWindow::EnableButtons() {
    if (!clearButton_) return;
    // Copying, saving and clearing depend on there being laps, not on the stopwatch, so they stay
    // available after it stops.
    const BOOL any = laps_.Laps().empty() ? FALSE : TRUE;
    EnableWindow(lapButton_, running_ ? TRUE : FALSE);
    for (HWND button : {copyButton_, saveCsvButton_, clearButton_}) EnableWindow(button, any);
}

void LapListWindow::BringForward() {
    // SW_SHOW alone would leave a minimised window minimised.
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(list_);
}

std::string LapListWindow::SelectedText() const {
    std::vector<std::size_t> rows;
    // The search starts after the given index, so -1 includes row 0. With rows 1 and 3 selected, i
    // runs -1, 1, 3, and the final -1 ends the loop.
    for (int i = -1;
         (i = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0;) {
        rows.push_back(static_cast<std::size_t>(i));
    }
    return LapsClipboardText(laps_.Laps(), rows);
}

void LapListWindow::Copy() {
    // Ctrl+C gets here even while the copy button is disabled, so an empty list is turned away
    // again.
    if (laps_.Laps().empty()) return;
    if (!SetClipboardText(hwnd_, SelectedText()))
        ShowMessage(kCopyProblemText, kLapListCaption, MB_OK | MB_ICONEXCLAMATION);
}

void LapListWindow::SaveCsv() {
    if (laps_.Laps().empty()) return;
    const std::optional<std::string> chosen =
        ChooseFileHere({true, kCsvFilter, L"csv", LapsCsvFileName(LocalNow()), folder_});
    if (!chosen) return;  // cancelled
    const std::string& path = *chosen;
    // The laps are read after the dialog has closed, so the file gets what the list holds then.
    if (!WasKept(SaveLapsCsv(storage_, path, laps_.Laps()))) {
        ShowMessage(CsvSaveProblemText(path), kCsvSaveCaption, MB_OK | MB_ICONEXCLAMATION);
    }
}

// Every lap at once is too much to lose to a slip of the mouse: asked first, No by default.
void LapListWindow::AskAndClear() {
    if (laps_.Laps().empty()) return;
    const int answer = ShowMessage(ClearLapsQuestion(laps_.Laps().size()), kLapListCaption,
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // The owner empties the laps and calls LapsChanged, which takes the rows away and disables the
    // buttons.
    if (answer == IDYES) actions_.ClearLaps();
}

}  // namespace quillet
