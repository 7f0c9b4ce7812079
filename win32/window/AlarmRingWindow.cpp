#include "win32/window/AlarmRingWindow.h"

#include <algorithm>

#include "core/settings/MainWindowDesign.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/WinText.h"
#include "win32/window/AlarmWindowIds.h"

namespace quillet {
namespace {

namespace ids = AlarmWindowIds;

constexpr int kWidth = 320, kMargin = 8, kTimeHeight = 18, kNameHeight = 34, kButtonHeight = 28, kButtonWidth = 120;
constexpr float kNamePoints = 18.0f;

int ClientHeight(std::size_t lines) {
    return kMargin + static_cast<int>(lines) * (kTimeHeight + kNameHeight + kMargin) + kButtonHeight + kMargin;
}

OwnedWindowShape ShapeFor(std::size_t lines) {
    return {
        ids::kRingClass, "アラーム", WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, false, {kWidth, ClientHeight(lines)},
        {0, 0}};
}

HWND MakeChild(HWND parent, std::string_view text, const wchar_t* cls, DWORD style, int id, HFONT font) {
    const HWND child = CreateWindowExW(0, cls, Utf8ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                       parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace

AlarmRingWindow::AlarmRingWindow(AlarmRingActions& actions, std::size_t lines)
    : OwnedWindow(actions, ShapeFor(std::clamp<std::size_t>(lines, 1, kRingLinesShown))),
      actions_(actions),
      room_(std::clamp<std::size_t>(lines, 1, kRingLinesShown)) {}

AlarmRingWindow::~AlarmRingWindow() { DestroyOwnedWindow(); }

bool AlarmRingWindow::Create(HWND owner, const std::optional<PixelRect>& place, int dpi) {
    if (!Open(owner, place, dpi)) return false;
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

void AlarmRingWindow::MakeNameFont() {
    if (UniqueFont font = CreatePointFont(MainWindowDesign::kFontName, kNamePoints, Dpi(), true)) {
        nameFont_ = std::move(font);
    }
}

bool AlarmRingWindow::OnCreate() {
    MakeNameFont();
    for (std::size_t i = 0; i < room_; ++i) {
        const int line = static_cast<int>(i);
        if (!MakeChild(hwnd_, "", L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, ids::lineTime0 + line,
                       ControlFont()) ||
            !MakeChild(hwnd_, "", L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, ids::lineName0 + line,
                       nameFont_ ? nameFont_.get() : ControlFont())) {
            return false;
        }
    }
    if (!MakeChild(hwnd_, kStopButtonText, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, ids::stopButton, ControlFont()) ||
        !MakeChild(hwnd_, "", L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, ids::snoozeButton, ControlFont())) {
        return false;
    }
    Layout();
    return true;
}

void AlarmRingWindow::Layout() {
    const int margin = DpiScaled(kMargin), width = DpiScaled(kWidth) - 2 * margin;
    int top = margin;
    for (std::size_t i = 0; i < room_; ++i) {
        const int line = static_cast<int>(i);
        MoveWindow(GetDlgItem(hwnd_, ids::lineTime0 + line), margin, top, width, DpiScaled(kTimeHeight), TRUE);
        top += DpiScaled(kTimeHeight);
        MoveWindow(GetDlgItem(hwnd_, ids::lineName0 + line), margin, top, width, DpiScaled(kNameHeight), TRUE);
        top += DpiScaled(kNameHeight) + margin;
    }
    const int buttonWidth = DpiScaled(kButtonWidth), buttonHeight = DpiScaled(kButtonHeight);
    const int right = DpiScaled(kWidth) - margin;
    MoveWindow(GetDlgItem(hwnd_, ids::snoozeButton), right - buttonWidth, top, buttonWidth, buttonHeight, TRUE);
    MoveWindow(GetDlgItem(hwnd_, ids::stopButton), right - 2 * buttonWidth - margin, top, buttonWidth, buttonHeight,
               TRUE);
}

void AlarmRingWindow::DpiChanged() {
    MakeNameFont();
    for (std::size_t i = 0; i < room_; ++i) {
        SendDlgItemMessageW(hwnd_, ids::lineName0 + static_cast<int>(i), WM_SETFONT,
                            reinterpret_cast<WPARAM>(nameFont_ ? nameFont_.get() : ControlFont()), TRUE);
    }
    Layout();
}

void AlarmRingWindow::Show(const std::vector<RingLine>& lines, const std::string& snoozeText, bool snoozeAllowed) {
    for (std::size_t i = 0; i < room_; ++i) {
        const int id = static_cast<int>(i);
        std::string time, name;
        if (i < lines.size()) {
            time = lines[i].note.empty() ? lines[i].time : lines[i].time + "  " + lines[i].note;
            // Without a name, the time is what it says large.
            name = lines[i].name.empty() ? lines[i].time : lines[i].name;
        }
        SetText(GetDlgItem(hwnd_, ids::lineTime0 + id), time);
        SetText(GetDlgItem(hwnd_, ids::lineName0 + id), name);
    }
    SetText(GetDlgItem(hwnd_, ids::snoozeButton), snoozeText);
    EnableWindow(GetDlgItem(hwnd_, ids::snoozeButton), snoozeAllowed);
}

LRESULT AlarmRingWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            if (HIWORD(wp) != BN_CLICKED) return 0;
            switch (LOWORD(wp)) {
                case IDOK:  // Enter: 停止 unless the focus is on the snooze button
                    if (GetFocus() == GetDlgItem(hwnd_, ids::snoozeButton)) {
                        actions_.SnoozeAlarms();
                    } else {
                        actions_.StopAlarms();
                    }
                    return 0;
                case ids::stopButton:
                case IDCANCEL: actions_.StopAlarms(); return 0;
                case ids::snoozeButton: actions_.SnoozeAlarms(); return 0;
                default: return 0;
            }
        case WM_CLOSE: actions_.StopAlarms(); return 0;
        default: return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

}  // namespace quillet
