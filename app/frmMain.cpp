/*
 * Runs the main window from class registration to exit. Create finds the DPI and opens the window;
 * during that call WM_CREATE builds the brush, fonts, controls and timers through OnCreate, and
 * Form_Load reads the settings afterwards. Closing and a session end write the settings through
 * ExitSave before destroying the window, and WM_DESTROY then ends the message loop. A start
 * refused because another copy runs ends through the timeEnd timer instead. Design sizes and the
 * saved place are in twips and are converted with dpi_, so dpi_ has to be set first.
 */
#include "app/frmMain.h"

#include <cmath>

#include "app/frmMainDesign.h"
#include "app/frmMainIds.h"
#include "platform/win32/WinText.h"
#include "settings/SettingText.h"
#include "resource.h"

namespace quillet {
namespace {

namespace ids = frmMainIds;
namespace design = frmMainDesign;

constexpr UINT kTokeiMs = 50;
constexpr UINT kTitleMs = 250;
constexpr UINT kShortCutMs = 100;
constexpr UINT kEndMs = 100;
constexpr float kButtonFontPoints = 9.0f;

// Border style 5: a sizable tool window without a maximise box.
constexpr DWORD kFramedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

UniqueFont MakeFont(std::string_view face, float points, int dpi, bool bold, bool italic) {
    LOGFONTW lf{};
    // A negative height asks for the character height rather than the cell height. With 72 points
    // to the inch, 9 points give -12 at 96 DPI and -15 at 120 DPI.
    lf.lfHeight = -static_cast<LONG>(std::lround(points * static_cast<float>(dpi) / 72.0f));
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    const std::wstring wide = Utf8ToWide(face);
    // A face name too long for the fixed array is cut and still terminated.
    wcsncpy_s(lf.lfFaceName, wide.c_str(), _TRUNCATE);
    return UniqueFont(CreateFontIndirectW(&lf));
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    // The buffer has room for the terminator, and the reported length may exceed the real one.
    // Resizing to the count actually copied drops both surpluses; an empty caption gives an empty
    // string.
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

frmMain::frmMain(const SettingsContext& context, const SingleInstance& instance)
    : context_(context), instance_(instance) {}

frmMain::~frmMain() {
    // This runs before the members are destroyed, so WM_DESTROY is handled by a whole object and
    // the controls are gone before the fonts they use.
    if (hwnd_) DestroyWindow(hwnd_);
}

bool frmMain::RegisterClass(HINSTANCE instance) {
    // No background brush is set here, so the client area is painted by OnEraseBackground, whose
    // colour is known only after OnCreate.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &frmMain::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUILLET));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUILLET), IMAGE_ICON,
                                                GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = ids::kWindowClass;
    // A class that is already registered counts as success.
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool frmMain::Create(HINSTANCE instance, const Options& options) {
    {
        const WindowDC screen(nullptr);
        dpi_ = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 96;
        // PixelsToTwips divides by dpi_, so it must never be zero.
        if (dpi_ <= 0) dpi_ = 96;
    }
    // A tool window has no taskbar button of its own; WS_EX_APPWINDOW gives it one.
    const DWORD exStyle = WS_EX_TOOLWINDOW | (options.taskbarButton ? WS_EX_APPWINDOW : 0);
    RECT rc{0, 0, TwipsToPixels(design::kClientWidthTwips), TwipsToPixels(design::kClientHeightTwips)};
    // The design gives the client area, so the frame is added here; x and y below then centre the
    // outer rectangle on the primary screen.
    AdjustWindowRectEx(&rc, kFramedStyle, FALSE, exStyle);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateWindowExW(exStyle, ids::kWindowClass, Utf8ToWide(design::kCaption).c_str(), kFramedStyle, x, y, width,
                    height, nullptr, nullptr, instance, this);
    // Success is read from hwnd_ and not from the returned handle: OnCreate already needs hwnd_ as
    // the parent of the controls, before CreateWindowExW returns.
    return hwnd_ != nullptr;
}

LRESULT frmMain::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE:
            // Returning -1 makes the system destroy the half-built window, and CreateWindowExW
            // then yields null.
            return OnCreate() ? 0 : -1;
        case WM_TIMER:
            OnTimer(wp);
            return 0;
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<LRESULT>(OnCtlColorLabel(reinterpret_cast<HDC>(wp)));
        case WM_ERASEBKGND:
            return OnEraseBackground(reinterpret_cast<HDC>(wp)) ? 1 : 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;  // never hold up logging off
        case WM_ENDSESSION:
            OnEndSession(wp != FALSE);
            return 0;
        case WM_DESTROY:
            // Killing a timer that was never started does no harm, so the whole list is cleared
            // whatever stage the window had reached.
            for (UINT id : {ids::timeTokei, ids::TimeTitle, ids::timeShortCutKey, ids::timeEnd, ids::timeGetSize,
                            ids::timeSetSize}) {
                KillTimer(hwnd_, id);
            }
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd_, msg, wp, lp);
    }
}

// The fonts come before the controls, which receive them on creation, and the timers come last, so
// that a failure on the way leaves none started.
bool frmMain::OnCreate() {
    backColor_ = static_cast<COLORREF>(design::kBackColor);
    textColor_ = static_cast<COLORREF>(design::kFontColor);
    backBrush_.reset(CreateSolidBrush(backColor_));
    labelFont_ = MakeFont(design::kFontName, std::stof(std::string(design::kFontSize)), dpi_, design::kFontBold,
                          design::kFontItalic);
    buttonFont_ = MakeFont(design::kFontName, kButtonFontPoints, dpi_, false, false);
    if (!backBrush_ || !labelFont_ || !buttonFont_) return false;
    CreateControls();
    for (HWND control : {lblCaption_[0], lblCaption_[1], cmdMode_, cmdSt_, cmdReset_, cmdOpt_}) {
        if (!control) return false;
    }
    SetTimer(hwnd_, ids::timeTokei, kTokeiMs, nullptr);
    SetTimer(hwnd_, ids::TimeTitle, kTitleMs, nullptr);
    SetTimer(hwnd_, ids::timeShortCutKey, kShortCutMs, nullptr);
    return true;
}

void frmMain::CreateControls() {
    // Rectangles in twips as designed; the layout moves them once the settings are known.
    const Control controls[] = {
        {ids::lblCaption0, L"STATIC", design::kClockText, SS_CENTER | SS_NOPREFIX, {0, 120, 825, 240}, true},
        {ids::lblCaption1, L"STATIC", design::kWatchText, SS_CENTER | SS_NOPREFIX, {0, 360, 1245, 240}, true},
        {ids::cmdOpt, L"BUTTON", design::kOptCaption, BS_PUSHBUTTON, {0, 660, 1800, 255}, true},
        {ids::cmdMode, L"BUTTON", design::kModeCaption, BS_PUSHBUTTON, {0, 915, 1800, 255}, true},
        {ids::cmdSt, L"BUTTON", design::kStCaption, BS_PUSHBUTTON, {1050, 660, 375, 255}, false},
        {ids::cmdReset, L"BUTTON", design::kResetCaption, BS_PUSHBUTTON, {1425, 660, 375, 255}, false},
    };
    // The right and bottom members of twips hold a width and a height, not edges: cmdOpt is 1800
    // by 255 twips, which is 120 by 17 pixels at 96 DPI.
    for (const Control& c : controls) {
        const DWORD style = WS_CHILD | c.style | (c.visible ? WS_VISIBLE : 0);
        HWND hwnd = CreateWindowExW(0, c.windowClass, Utf8ToWide(c.text).c_str(), style,
                                    TwipsToPixels(static_cast<float>(c.twips.left)),
                                    TwipsToPixels(static_cast<float>(c.twips.top)),
                                    TwipsToPixels(static_cast<float>(c.twips.right)),
                                    TwipsToPixels(static_cast<float>(c.twips.bottom)), hwnd_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
        // The member for a control that failed stays null, and OnCreate finds it and gives up.
        if (!hwnd) continue;
        const bool label = c.id == ids::lblCaption0 || c.id == ids::lblCaption1;
        // A control does not take ownership of the font it is sent, so labelFont_ and buttonFont_
        // must stay alive while the controls use them.
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(label ? labelFont_.get() : buttonFont_.get()), FALSE);
        switch (c.id) {
            case ids::lblCaption0: lblCaption_[0] = hwnd; break;
            case ids::lblCaption1: lblCaption_[1] = hwnd; break;
            case ids::cmdMode: cmdMode_ = hwnd; break;
            case ids::cmdSt: cmdSt_ = hwnd; break;
            case ids::cmdReset: cmdReset_ = hwnd; break;
            case ids::cmdOpt: cmdOpt_ = hwnd; break;
        }
    }
    SizeLabelToText(0);
    SizeLabelToText(1);
}

// The labels size themselves to their text in their font, as the layout reads their heights.
void frmMain::SizeLabelToText(int index) {
    HWND label = lblCaption_[static_cast<std::size_t>(index)];
    if (!label) return;
    const std::wstring text = WindowText(label);
    const WindowDC dc(label);
    // A fresh device context holds the system's default font; without this selection the text
    // would be measured in the wrong one.
    const SelectedObject font(dc.get(), labelFont_.get());
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc.get(), &tm);
    // The height comes from the font and not from the text, so an empty label has no width but
    // keeps its full height.
    SetWindowPos(label, nullptr, 0, 0, size.cx, tm.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::Form_Load() {
    // 1. Settings; from here on every field holds a value.
    LoadSettings(settings_, context_, CreationGeometry());

    // 2. One copy only, unless the profile allows more.
    if (settings_.DoubleRun == "0" && instance_.AnotherCopyRuns()) {
        // ExitSave also starts timeEnd. The window stays in existence meanwhile, so the caller can
        // still use its handle until that timer ends the message loop.
        ExitSave();
        return;
    }

    // 3. Placement (pFormLoadPosition).
    // 4. Appearance (pFormReload).
    // 5. Mode (ApplyMode).
    // 6. Layout (ReControllBox).
    // 7. First clock tick.
    // 8. First title tick.
    // 9. Context menu and system menu.
    // 10. Hidden-frame size bookkeeping (timeSetSize).
    // 11. A stopwatch saved running shows as running.

    // 12. The caller shows the window.
}

void frmMain::OnTimer(UINT_PTR id) {
    switch (id) {
        case ids::timeEnd:
            // The closing save has run: end without raising anything more.
            KillTimer(hwnd_, ids::timeEnd);
            // The window still exists at this point; the destructor destroys it once the message
            // loop has ended.
            PostQuitMessage(0);
            break;
        default:
            break;
    }
}

HBRUSH frmMain::OnCtlColorLabel(HDC dc) {
    SetTextColor(dc, textColor_);
    // The text background must match the brush, or each label would show a differently coloured
    // box behind its characters.
    SetBkColor(dc, backColor_);
    return backBrush_.get();
}

bool frmMain::OnEraseBackground(HDC dc) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    FillRect(dc, &rc, backBrush_.get());
    // Reporting the background as erased keeps the system from treating it as still to be done.
    return true;
}

// Every close request: the close box, the system menu, Alt+F4.
void frmMain::OnClose() {
    ExitSave();
    DestroyWindow(hwnd_);
}

// Windows may end the process as soon as this returns: the profile is written first.
void frmMain::OnEndSession(bool ending) {
    // A false value means the session end was called off, so the program carries on and nothing is
    // saved.
    if (!ending) return;
    ExitSave();
    DestroyWindow(hwnd_);
}

void frmMain::ExitSave() {
    RECT rc{};
    // The rectangle can only be read while the window exists, which is why callers destroy it
    // after this method and not before.
    GetWindowRect(hwnd_, &rc);
    settings_.ScreenX = SingleText(PixelsToTwips(rc.left));
    settings_.ScreenY = SingleText(PixelsToTwips(rc.top));
    settings_.ScreenW = SingleText(PixelsToTwips(rc.right - rc.left));
    settings_.ScreenH = SingleText(PixelsToTwips(rc.bottom - rc.top));
    // A failed save is not reported; the old profile stays as it was.
    SaveSettings(settings_, context_);
    // On a normal close WM_DESTROY kills this timer before it fires; it matters only where the
    // window is left standing, as in a refused start.
    SetTimer(hwnd_, ids::timeEnd, kEndMs, nullptr);
}

int frmMain::TwipsToPixels(float twips) const noexcept {
    // An inch has 1440 twips, so a pixel is 15 twips at 96 DPI and 12 at 120. Rounding to the
    // nearest pixel brings a value from PixelsToTwips back to the pixel it came from.
    return static_cast<int>(std::lround(twips * static_cast<float>(dpi_) / 1440.0f));
}

float frmMain::PixelsToTwips(int pixels) const noexcept {
    return static_cast<float>(pixels) * 1440.0f / static_cast<float>(dpi_);
}

// Needs an existing window. Form_Load calls it before any placement, so it reports the size the
// window was created with, frame included.
StartGeometry frmMain::CreationGeometry() const {
    RECT rc{};
    GetWindowRect(hwnd_, &rc);
    return StartGeometry{PixelsToTwips(GetSystemMetrics(SM_CXSCREEN)), PixelsToTwips(GetSystemMetrics(SM_CYSCREEN)),
                         PixelsToTwips(rc.right - rc.left), PixelsToTwips(rc.bottom - rc.top)};
}

}  // namespace quillet
