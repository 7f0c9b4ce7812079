/*
 * Shows a month calendar over a line of text that reads the selected day. A selection comes either
 * from the control's notifications or from keys taken ahead of it, and both end in Select, which
 * keeps selected_ and the line in step. Holidays are bold through day-state masks: the control
 * asks for them with MCN_GETDAYSTATE, and RefreshDayStates pushes them where it does not ask.
 * Closing only hides the window and tells the actions object, which has it destroyed later.
 */
#include "win32/window/CalendarWindow.h"

#include <algorithm>

#include "core/calendar/DateTexts.h"
#include "core/calendar/JapaneseHolidays.h"
#include "win32/kit/WinText.h"
#include "win32/window/CalendarWindowIds.h"

namespace quillet {
namespace {

namespace ids = CalendarWindowIds;

// Its client 280 x 240 at 96 dpi: the month calendar above, the day's line below.
constexpr OwnedWindowShape kShape{
    ids::kWindowClass, kCalendarCaption, WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, false, {280, 240}, {0, 0}};
constexpr int kMargin = 8, kLineHeight = 20;

SYSTEMTIME SystemTimeOf(CivilDate d) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(d.year);
    st.wMonth = static_cast<WORD>(d.month);
    st.wDay = static_cast<WORD>(d.day);
    st.wDayOfWeek = static_cast<WORD>(WeekdayOf(d));
    return st;
}

CivilDate DateOf(const SYSTEMTIME& st) { return {st.wYear, st.wMonth, st.wDay}; }

}  // namespace

CalendarWindow::CalendarWindow(CalendarActions& actions) : OwnedWindow(actions, kShape), actions_(actions) {}

// Destroyed here and not left to the base, while OnMessage and the members it uses still exist.
CalendarWindow::~CalendarWindow() { DestroyOwnedWindow(); }

bool CalendarWindow::Create(HWND owner, const std::optional<PixelRect>& place, int dpi, CivilDate today) {
    today_ = selected_ = today;
    return Open(owner, place, dpi);
}

bool CalendarWindow::OnCreate() {
    // The day states make the holidays bold; the window asks for each month it shows.
    month_ = CreateWindowExW(0, MONTHCAL_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | MCS_DAYSTATE, 0, 0, 0, 0,
                             hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::month)), nullptr, nullptr);
    line_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX | SS_CENTERIMAGE, 0, 0,
                            0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::dayLine)), nullptr, nullptr);
    if (!month_ || !line_) return false;
    for (HWND child : {month_, line_}) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    }
    // Today as the clock's wall clock says, not the control's own reading of the system's.
    const SYSTEMTIME today = SystemTimeOf(today_);
    SendMessageW(month_, MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&today));
    SendMessageW(month_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&today));
    Layout();
    // Asked for at the control's creation, before it showed the month of today.
    RefreshDayStates();
    Select(today_);
    monthKeys_.SetHandler([this](bool systemKey, WPARAM key) { return OnMonthKey(systemKey, key); });
    monthKeys_.Add(month_);
    return true;
}

// The month calendar at the size it needs in the control font, centred in the
// room above the day's line; the client's size is the shape's, at the window's DPI.
void CalendarWindow::Layout() {
    const int width = DpiScaled(kShape.size.cx), height = DpiScaled(kShape.size.cy);
    const int margin = DpiScaled(kMargin), lineHeight = DpiScaled(kLineHeight);
    // Three margins: above the month, between it and the line, and below the line. At 96 dpi the
    // room is 264 by 240 - 20 - 24 = 196, so a control that needs 220 by 160 sits at x 30, y 26,
    // and the line at y 212.
    const int roomWidth = width - 2 * margin, roomHeight = height - lineHeight - 3 * margin;
    RECT need{};
    SendMessageW(month_, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need));
    // An empty rectangle, as when the message fails, gives the control the whole room; a need
    // beyond the room is cut to it.
    const int monthWidth =
        need.right > need.left ? std::min(static_cast<int>(need.right - need.left), roomWidth) : roomWidth;
    const int monthHeight =
        need.bottom > need.top ? std::min(static_cast<int>(need.bottom - need.top), roomHeight) : roomHeight;
    MoveWindow(month_, (width - monthWidth) / 2, margin + (roomHeight - monthHeight) / 2, monthWidth, monthHeight,
               TRUE);
    MoveWindow(line_, margin, height - lineHeight - margin, roomWidth, lineHeight, TRUE);
}

void CalendarWindow::DpiChanged() { Layout(); }

void CalendarWindow::Select(CivilDate day) {
    selected_ = day;
    SetText(line_, CalendarLineText(day));
}

// Moves on from selected_, not from the control's own state. System keys (with Alt) are not taken,
// and Ctrl matters only for Page Up and Page Down. A key handled here counts as taken even when
// MoveTo refuses the day.
bool CalendarWindow::OnMonthKey(bool systemKey, WPARAM key) {
    if (systemKey) return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const CivilDate d = selected_;
    switch (key) {
        case VK_LEFT: MoveTo(AddDays(d, -1)); return true;
        case VK_RIGHT: MoveTo(AddDays(d, 1)); return true;
        case VK_UP: MoveTo(AddDays(d, -7)); return true;
        case VK_DOWN: MoveTo(AddDays(d, 7)); return true;
        case VK_PRIOR: MoveTo(AddMonths(d, ctrl ? -12 : -1)); return true;
        case VK_NEXT: MoveTo(AddMonths(d, ctrl ? 12 : 1)); return true;
        case VK_HOME: MoveTo({d.year, d.month, 1}); return true;
        case VK_END: MoveTo({d.year, d.month, DaysInMonth(d.year, d.month)}); return true;
        default: return false;
    }
}

// The control scrolls to the day's month itself, but asks for no day states then.
void CalendarWindow::MoveTo(CivilDate day) {
    // Left on 1 January 1601 gives a day in 1600, so the selection stays where it is.
    if (!IsRealDate(day) || day.year < 1601 || day.year > 9999) return;
    const SYSTEMTIME st = SystemTimeOf(day);
    if (!SendMessageW(month_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st))) return;
    // Compared before Select overwrites selected_: 31 March to 1 April sends new masks, 1 to 2
    // April does not.
    if (day.year != selected_.year || day.month != selected_.month) RefreshDayStates();
    Select(day);
}

void CalendarWindow::RefreshDayStates() {
    SYSTEMTIME range[2] = {};
    const int months =
        static_cast<int>(SendMessageW(month_, MCM_GETMONTHRANGE, GMR_DAYSTATE, reinterpret_cast<LPARAM>(range)));
    // The count takes in months shown only in part, so a full year on show can give 12 + 2 = 14,
    // the size of `states`. A failed message gives 0 and leaves the bold days as they are.
    if (months <= 0 || months > 14) return;
    MONTHDAYSTATE states[14] = {};
    NMDAYSTATE ask{};
    ask.stStart = range[0];
    ask.cDayState = months;
    ask.prgDayState = states;
    FillDayStates(ask);
    SendMessageW(month_, MCM_SETDAYSTATE, static_cast<WPARAM>(months), reinterpret_cast<LPARAM>(states));
}

// One mask a month, from the first month shown (which may be the end of the one before).
void CalendarWindow::FillDayStates(NMDAYSTATE& state) {
    if (!state.prgDayState) return;
    CivilDate month = DateOf(state.stStart);
    for (int k = 0; k < state.cDayState; ++k) {
        state.prgDayState[k] = HolidayDaysOfMonth(month.year, month.month);
        // The day becomes 1, as only year and month count from here: three masks from 24 November
        // 2024 are for November, December and January 2025.
        month = month.month == 12 ? CivilDate{month.year + 1, 1, 1} : CivilDate{month.year, month.month + 1, 1};
    }
}

void CalendarWindow::BringForward() {
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    // A window hidden by WM_CLOSE is still held until the drop message comes, so it may need
    // showing again.
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(month_);
}

LRESULT CalendarWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lp);
            if (header.idFrom != static_cast<UINT_PTR>(ids::month)) return 0;
            if (header.code == MCN_GETDAYSTATE) {
                FillDayStates(*reinterpret_cast<NMDAYSTATE*>(lp));
            } else if (header.code == MCN_SELCHANGE || header.code == MCN_SELECT) {
                Select(DateOf(reinterpret_cast<const NMSELCHANGE*>(lp)->stSelStart));
            }
            return 0;
        }
        case WM_COMMAND:
            // Posted, so that Esc takes the same path as the close box.
            if (LOWORD(wp) == IDCANCEL) PostMessageW(hwnd_, WM_CLOSE, 0, 0);  // Esc
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE) SetFocus(month_);
            return 0;
        case WM_CLOSE:
            // Not passed on to DefWindowProcW, which would destroy the window inside its own
            // message while this object still uses hwnd_.
            ShowWindow(hwnd_, SW_HIDE);
            actions_.CalendarClosed();
            return 0;
        default: return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

}  // namespace quillet
