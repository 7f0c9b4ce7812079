#include "win32/window/AlarmListWindow.h"

#include <array>
#include <string>

#include "win32/kit/WinText.h"
#include "win32/window/AlarmWindowIds.h"

namespace quillet {
namespace {

namespace ids = AlarmWindowIds;

// Its client 360 x 260 at 96 dpi: the list above, the buttons below it.
constexpr OwnedWindowShape kShape{ids::kListClass, kAlarmsCaption, WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  false,           {360, 260},     {0, 0}};
constexpr int kMargin = 8, kButtonWidth = 96, kButtonHeight = 26;

struct Column {
    std::string_view caption;
    int width;  // at 96 dpi
};
constexpr std::array<Column, 3> kColumns{{{"時刻", 64}, {"繰り返し", 110}, {"名前", 160}}};

struct ButtonSpec {
    int id;
    std::string_view text;
};
constexpr std::array<ButtonSpec, 3> kButtons{
    {{ids::addButton, "追加(&A)..."}, {ids::editButton, "編集(&E)..."}, {ids::removeButton, "削除(&D)"}}};

HWND MakeChild(HWND parent, const wchar_t* cls, std::string_view text, DWORD style, int id, HFONT font) {
    const HWND child = CreateWindowExW(cls == std::wstring_view(WC_LISTVIEWW) ? WS_EX_CLIENTEDGE : 0, cls,
                                       Utf8ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 0,
                                       parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void SetCell(HWND list, int row, int column, const std::string& text) {
    std::wstring wide = Utf8ToWide(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

AlarmListWindow::AlarmListWindow(const AlarmClock& alarms, AlarmListActions& actions)
    : OwnedWindow(actions, kShape), alarms_(alarms), actions_(actions) {}

AlarmListWindow::~AlarmListWindow() { DestroyOwnedWindow(); }

bool AlarmListWindow::Create(HWND owner, const std::optional<PixelRect>& place, int dpi) {
    return Open(owner, place, dpi);
}

bool AlarmListWindow::OnCreate() {
    list_ =
        MakeChild(hwnd_, WC_LISTVIEWW, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, ids::list, ControlFont());
    if (!list_) return false;
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        std::wstring caption = Utf8ToWide(kColumns[c].caption);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = caption.data();
        column.cx = DpiScaled(kColumns[c].width);
        column.iSubItem = static_cast<int>(c);
        SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    for (const ButtonSpec& b : kButtons) {
        if (!MakeChild(hwnd_, L"BUTTON", b.text, BS_PUSHBUTTON, b.id, ControlFont())) return false;
    }
    Layout();
    Refresh(alarms_.Count() > 0 ? std::optional<std::size_t>(0) : std::nullopt);
    return true;
}

void AlarmListWindow::Layout() {
    const int width = DpiScaled(kShape.size.cx), height = DpiScaled(kShape.size.cy);
    const int margin = DpiScaled(kMargin), buttonWidth = DpiScaled(kButtonWidth),
              buttonHeight = DpiScaled(kButtonHeight);
    const int buttonsTop = height - margin - buttonHeight;
    MoveWindow(list_, margin, margin, width - 2 * margin, buttonsTop - 2 * margin, TRUE);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const int left = margin + static_cast<int>(i) * (buttonWidth + margin);
        MoveWindow(GetDlgItem(hwnd_, kButtons[i].id), left, buttonsTop, buttonWidth, buttonHeight, TRUE);
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, DpiScaled(kColumns[c].width));
    }
}

void AlarmListWindow::DpiChanged() { Layout(); }

void AlarmListWindow::BringForward() {
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    SetFocus(list_);
}

void AlarmListWindow::Refresh(std::optional<std::size_t> selected) {
    if (!selected) selected = Selected();
    filling_ = true;
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t row = 0; row < alarms_.Count(); ++row) {
        const Alarm& alarm = alarms_.At(row);
        std::wstring time = Utf8ToWide(AlarmTimeText(alarm));
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.pszText = time.data();
        const auto at = static_cast<int>(SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        SetCell(list_, at, 1, RepeatText(alarm.days));
        SetCell(list_, at, 2, alarm.name);
        ListView_SetCheckState(list_, at, alarm.on ? TRUE : FALSE);
    }
    if (selected && *selected >= alarms_.Count() && alarms_.Count() > 0) selected = alarms_.Count() - 1;
    if (selected && *selected < alarms_.Count()) {
        const int row = static_cast<int>(*selected);
        ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list_, row, FALSE);
    }
    filling_ = false;
    EnableButtons();
}

std::optional<std::size_t> AlarmListWindow::Selected() const {
    const auto row = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0 || static_cast<std::size_t>(row) >= alarms_.Count()) return std::nullopt;
    return static_cast<std::size_t>(row);
}

bool AlarmListWindow::ConfirmRemoveOn() {
    return ShowMessage(kRemoveOnQuestion, kAlarmsCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void AlarmListWindow::EnableButtons() {
    const bool any = Selected().has_value();
    EnableWindow(GetDlgItem(hwnd_, ids::addButton), alarms_.CanAdd());
    EnableWindow(GetDlgItem(hwnd_, ids::editButton), any);
    EnableWindow(GetDlgItem(hwnd_, ids::removeButton), any);
}

void AlarmListWindow::EditSelected() {
    if (const std::optional<std::size_t> row = Selected()) actions_.EditAlarm(*row);
}

void AlarmListWindow::RemoveSelected() {
    if (const std::optional<std::size_t> row = Selected()) actions_.RemoveAlarm(*row);
}

void AlarmListWindow::OnNotify(const NMHDR& header, LPARAM lp) {
    if (header.hwndFrom != list_) return;
    switch (header.code) {
        case LVN_ITEMCHANGED: {
            const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lp);
            if (filling_ || change.iItem < 0) return;
            if ((change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_STATEIMAGEMASK) != 0 &&
                (change.uNewState & LVIS_STATEIMAGEMASK) != (change.uOldState & LVIS_STATEIMAGEMASK)) {
                // State image 2 is the checked box, 1 the empty one.
                const bool on = (change.uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
                const auto row = static_cast<std::size_t>(change.iItem);
                if (row < alarms_.Count() && alarms_.At(row).on != on) actions_.SetAlarmOn(row, on);
            }
            EnableButtons();
            return;
        }
        case NM_DBLCLK:
        case NM_RETURN: EditSelected(); return;
        case LVN_KEYDOWN:
            if (reinterpret_cast<const NMLVKEYDOWN*>(lp)->wVKey == VK_DELETE) RemoveSelected();
            return;
        default: return;
    }
}

void AlarmListWindow::OnCommand(int id) {
    switch (id) {
        case ids::addButton: actions_.AddAlarm(); break;
        case ids::editButton: EditSelected(); break;
        case ids::removeButton: RemoveSelected(); break;
        case IDOK: {
            // Enter: the push button with the focus is pressed, elsewhere the row is edited.
            const HWND focus = GetFocus();
            const int focused = focus && IsChild(hwnd_, focus) ? GetDlgCtrlID(focus) : 0;
            if (focused == ids::addButton || focused == ids::editButton || focused == ids::removeButton) {
                OnCommand(focused);
            } else {
                EditSelected();
            }
            break;
        }
        case IDCANCEL: PostMessageW(hwnd_, WM_CLOSE, 0, 0); break;  // Esc
        default: break;
    }
}

LRESULT AlarmListWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(lp), lp); return 0;
        case WM_COMMAND:
            if (HIWORD(wp) == BN_CLICKED) OnCommand(LOWORD(wp));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE) SetFocus(list_);
            return 0;
        case WM_CLOSE:
            ShowWindow(hwnd_, SW_HIDE);
            actions_.AlarmListClosed();
            return 0;
        default: return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

}  // namespace quillet
