#include "win32/window/OwnedWindow.h"

#include <vector>

#include "core/layout/BesideClock.h"
#include "core/layout/Twips.h"
#include "core/settings/MainWindowDesign.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/WorkArea.h"

namespace quillet {
namespace {

constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr float kControlFontPoints = 9.0f;
constexpr int kGapAt96 = 8;  // between the clock and a window opened beside it

bool RegisterClassOnce(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance, className, &wc)) return true;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The owner's icons, which its class keeps; the window only shows them.
void ShowOwnersIcons(HWND window, HWND owner) {
    if (!owner) return;
    SendMessageW(window, WM_SETICON, ICON_BIG, static_cast<LPARAM>(GetClassLongPtrW(owner, GCLP_HICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(GetClassLongPtrW(owner, GCLP_HICONSM)));
}

UniqueFont MakeControlFont(int dpi) { return CreatePointFont(MainWindowDesign::kFontName, kControlFontPoints, dpi); }

}  // namespace

// Left by a derived window that could not end it: ended without reaching the
// derived window, which is gone already.
OwnedWindow::~OwnedWindow() {
    if (!hwnd_) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void OwnedWindow::DestroyOwnedWindow() noexcept {
    if (hwnd_) DestroyWindow(hwnd_);
}

bool OwnedWindow::Open(HWND owner, const std::optional<PixelRect>& kept, int dpi) {
    dpi_ = dpi;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterClassOnce(instance, shape_.className, &OwnedWindow::WindowProc)) return false;
    controlFont_ = MakeControlFont(dpi_);
    CreateWindowExW(kExStyle, shape_.className, Utf8ToWide(shape_.caption).c_str(), shape_.style, 0, 0, 0, 0, owner,
                    nullptr, instance, this);
    if (!hwnd_) return false;
    // The clock's own icons, not the default window's: it is the clock's window.
    ShowOwnersIcons(hwnd_, owner);
    const PixelSize ownSize =
        shape_.sizable ? PixelSize{DpiScaled(shape_.size.cx), DpiScaled(shape_.size.cy)} : FrameSize();
    PixelRect wanted = kept ? *kept : BesideOwner(owner, ownSize);
    PixelSize minimum{DpiScaled(shape_.minimum.cx), DpiScaled(shape_.minimum.cy)};
    if (!shape_.sizable) {
        minimum = FrameSize();
        wanted.right = wanted.left + minimum.width;
        wanted.bottom = wanted.top + minimum.height;
    } else if (wanted.right <= wanted.left || wanted.bottom <= wanted.top) {
        wanted.right = wanted.left + ownSize.width;
        wanted.bottom = wanted.top + ownSize.height;
    }
    SetWindowPixels(hwnd_, FitInto(wanted, minimum, WorkAreaNearest(wanted)));
    // Its place may be on a monitor of another DPI than the clock's: it takes that
    // one's, and the size kept there comes back as large as it was.
    if (const int shown = WindowDpi(hwnd_); shown != dpi_) ChangeDpi(shown, nullptr);
    // Opened by a lap or a due timer, the user is busy elsewhere: it shows without taking the focus.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    return true;
}

// Beside the clock on the clock's monitor, a gap apart; without an owner, beside
// the primary screen's corner.
PixelRect OwnedWindow::BesideOwner(HWND owner, PixelSize size) const {
    const PixelRect clock = owner ? WindowPixels(owner) : PixelRect{};
    // The clock's other small windows that show: a new one opens clear of them too where it can.
    struct Search {
        HWND owner, self;
        std::vector<PixelRect> open;
    } search{owner, hwnd_, {}};
    if (owner) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM lp) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(lp);
                if (w != s.self && GetWindow(w, GW_OWNER) == s.owner && IsWindowVisible(w)) {
                    s.open.push_back(WindowPixels(w));
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    return PlaceBesideClock(clock, size, DpiScaled(kGapAt96), WorkAreaNearest(clock), search.open);
}

// Every such window has this procedure, whatever its class.
bool OwnedWindow::TakeDialogKeys(MSG& msg) noexcept {
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!root || GetClassLongPtrW(root, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&OwnedWindow::WindowProc)) {
        return false;
    }
    return IsDialogMessageW(root, &msg) != FALSE;
}

LRESULT OwnedWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: return OnCreate() ? 0 : -1;
        case WM_GETMINMAXINFO:
            if (!shape_.sizable) break;
            reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {DpiScaled(shape_.minimum.cx),
                                                                 DpiScaled(shape_.minimum.cy)};
            return 0;
        case WM_DPICHANGED: ChangeDpi(HIWORD(wp), reinterpret_cast<const RECT*>(lp)); return 0;
        default: break;
    }
    return OnMessage(msg, wp, lp);
}

// Moved onto a monitor of another DPI: the fonts and the layout follow, and the
// window takes the rectangle the system suggests (a window of fixed size only its
// corner), or without one keeps its corner.
void OwnedWindow::ChangeDpi(int dpi, const RECT* suggested) {
    const int before = dpi_;
    dpi_ = UsableDpi(dpi, dpi_);
    if (dpi_ == before) return;
    if (UniqueFont font = MakeControlFont(dpi_)) {
        for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        }
        controlFont_ = std::move(font);
    }
    DpiChanged();
    PixelRect at = suggested ? PixelRect{suggested->left, suggested->top, suggested->right, suggested->bottom}
                             : ScaledAboutTopLeft(WindowPixels(hwnd_), before, dpi_);
    if (!shape_.sizable) {
        const PixelSize frame = FrameSize();
        at.right = at.left + frame.width;
        at.bottom = at.top + frame.height;
    }
    SetWindowPixels(hwnd_, at);
}

// The outer size of a window of fixed size around its client at this DPI.
PixelSize OwnedWindow::FrameSize() const {
    RECT frame{0, 0, DpiScaled(shape_.size.cx), DpiScaled(shape_.size.cy)};
    AdjustWindowRectEx(&frame, shape_.style, FALSE, kExStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

int OwnedWindow::ShowMessage(std::string_view text, std::string_view caption, UINT flags) {
    const ModalGuard modal(notice_);
    return MessageBoxW(hwnd_, Utf8ToWide(text).c_str(), Utf8ToWide(caption).c_str(), flags);
}

std::optional<std::string> OwnedWindow::ChooseFileHere(const FileChoice& choice) {
    const ModalGuard modal(notice_);
    return ChooseFile(hwnd_, choice);
}

}  // namespace quillet
