#include "win32/dialogs/KeyCaptureDialog.h"

#include "core/keys/KeyNames.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "core/settings/MainWindowDesign.h"
#include "core/layout/Twips.h"

namespace quillet {
namespace {

namespace ids = KeyCaptureDialogIds;

constexpr UINT kModifierPollMs = 100;
constexpr UINT kCloseDelayMs = 250;
constexpr int kClientWidthTwips = 3570;
// The labels' 735 and a row for the Cancel button below them.
constexpr int kClientHeightTwips = 1350;
constexpr float kFontPoints = 9.0f;
constexpr char kDefaultCaption[] = "キー入力画面";
constexpr char kPrompt[] = "キーを入力してください。";
constexpr char kCancelCaption[] = "キャンセル";
constexpr char kTypingKeyQuestion[] =
    "修飾キー (Shift / Ctrl / Alt) なしの文字キーは、ほかのプログラムでの入力にも反応します。\r\n"
    "このキーを設定しますか?";

// A fixed dialog frame: a caption with no buttons, no system menu, not sizable.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;

struct ControlDesign {
    const wchar_t* className;
    int id;
    DWORD style;
    int x, y, width, height;  // twips
};

constexpr ControlDesign kInstructionLabel{L"Static", ids::instructionLabel, SS_CENTER | SS_NOPREFIX, 0, 120, 3495, 255};
constexpr ControlDesign kPromptLabel{L"Static", ids::promptLabel, SS_CENTER | SS_NOPREFIX, 0, 480, 3615, 255};
// Centred under the labels, as tall as the options dialog's buttons.
constexpr int kCancelWidth = 1215;
constexpr ControlDesign kCancelButton{
    L"Button", ids::cancelButton, BS_PUSHBUTTON, (kClientWidthTwips - kCancelWidth) / 2, 855, kCancelWidth, 375};
// Below the visible client area: it holds the focus and shows nothing.
constexpr ControlDesign kKeySink{L"Edit", ids::keySink, WS_TABSTOP | ES_AUTOHSCROLL, 960, kClientHeightTwips + 105,
                                 375,     375};

bool IsKeyMessage(UINT msg) {
    switch (msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_DEADCHAR:
        case WM_SYSDEADCHAR: return true;
        default: return false;
    }
}

// An owned window has no taskbar button; without an owner a tool window has none.
DWORD ExStyleFor(HWND owner) { return WS_EX_DLGMODALFRAME | (owner ? 0 : WS_EX_TOOLWINDOW); }

// A dialog of its own class, so that it is found by that name and not taken for
// any other dialog of the program.
bool RegisterDialogClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefDlgProcW;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = ids::kWindowClass;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

std::optional<std::string> KeyCaptureDialog::Show(HWND owner, int entry, const std::string& caption,
                                                  AppSettings& settings, ShortcutArrays& keys, KeyStates& keyStates,
                                                  int dpi) {
    KeyCaptureDialog dialog(entry, settings, keys, keyStates, caption);
    dialog.dpi_ = OpeningDpi(owner, dpi);
    // Before the dialog opens: a key pressed earlier must not count.
    KeyStateFlush(keyStates);
    if (!RegisterDialogClass(GetModuleHandleW(nullptr))) return std::nullopt;
    // Not made, or cancelled: nothing recorded.
    if (!dialog.ShowModal(owner, kStyle, ExStyleFor(owner), ids::kWindowClass) || !dialog.done_) return std::nullopt;
    return dialog.result_;
}

KeyCaptureDialog::KeyCaptureDialog(int entry, AppSettings& settings, ShortcutArrays& keys, KeyStates& keyStates,
                                   const std::string& caption)
    : entry_(entry), settings_(settings), keys_(keys), keyStates_(keyStates), caption_(caption) {}

int KeyCaptureDialog::FromTwips(int twips) const noexcept { return TwipsToPixels(twips, dpi_); }

bool KeyCaptureDialog::OnInitDialog() {
    const HWND owner = GetWindow(hwnd_, GW_OWNER);
    RECT rc{0, 0, FromTwips(kClientWidthTwips), FromTwips(kClientHeightTwips)};
    AdjustWindowRectForDpi(rc, kStyle, ExStyleFor(owner), dpi_);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const int x = screen.left + (screen.right - screen.left - width) / 2;
    const int y = screen.top + (screen.bottom - screen.top - height) / 2;
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (caption_.empty()) caption_ = kDefaultCaption;
    SetText(hwnd_, caption_);
    if (!CreateControls()) return false;
    return SetTimer(hwnd_, ids::modifierPoll, kModifierPollMs, nullptr) != 0;
}

bool KeyCaptureDialog::CreateControls() {
    font_ = CreatePointFont(MainWindowDesign::kFontName, kFontPoints, dpi_, false, false, false, SHIFTJIS_CHARSET);

    const auto make = [this](const ControlDesign& d, const char* text) {
        const HWND control =
            CreateWindowExW(0, d.className, Utf8ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | d.style, FromTwips(d.x),
                            FromTwips(d.y), FromTwips(d.width), FromTwips(d.height), hwnd_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.id)), GetModuleHandleW(nullptr), nullptr);
        if (control && font_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        return control;
    };
    // The instruction comes right before the box that takes the keys: a screen reader
    // names the box, which has the focus, by it.
    promptLabel_ = make(kPromptLabel, "");
    const HWND instruction = make(kInstructionLabel, kPrompt);
    keySink_ = make(kKeySink, "");
    const HWND cancel = make(kCancelButton, kCancelCaption);
    return instruction && promptLabel_ && cancel && keySink_;
}

void KeyCaptureDialog::ModalShown() {
    SetForegroundWindow(hwnd_);
    SetFocus(keySink_);
}

// The dialog sees every key before its controls, and no key reaches a control or
// the system's handling (Alt, F10, Alt+F4, Escape, Enter): Space and Enter never
// press the Cancel button, they are keys to record.
bool KeyCaptureDialog::PreTranslateModal(const MSG& msg) {
    if (!IsKeyMessage(msg.message) || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) OnKeyDown(static_cast<int>(msg.wParam));
    return true;
}

INT_PTR KeyCaptureDialog::HandleMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            if (!OnInitDialog()) EndModal();
            return FALSE;  // the focus is set once the window shows
        case WM_TIMER:
            if (wp == ids::modifierPoll) OnModifierPoll();
            if (wp == ids::finishTimer) OnFinishTimer();
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wp) == ids::cancelButton && HIWORD(wp) == BN_CLICKED) OnCancel();
            return TRUE;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: OnKeyDown(static_cast<int>(wp)); return TRUE;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_SYSCHAR: return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE && keySink_) SetFocus(keySink_);
            return TRUE;
        case WM_SETFOCUS:
            if (keySink_) SetFocus(keySink_);
            return TRUE;
        case WM_CLOSE: return TRUE;  // no control box: the ways out are a key, Escape and the button
        case WM_DESTROY:
            KillTimer(hwnd_, ids::modifierPoll);
            KillTimer(hwnd_, ids::finishTimer);
            return FALSE;
        default: return FALSE;
    }
}

void KeyCaptureDialog::OnKeyDown(int keyCode) {
    if (done_) return;
    if (CancelsKeyCapture(keyCode)) return OnCancel();
    if (!capture_.KeyDown(keyCode)) return;
    ShowCapturedKeys();
    // A running timer is left alone: the dialog closes 250 ms after the first key.
    if (!closeTimerRunning_) closeTimerRunning_ = SetTimer(hwnd_, ids::finishTimer, kCloseDelayMs, nullptr) != 0;
    KillTimer(hwnd_, ids::modifierPoll);
}

void KeyCaptureDialog::OnModifierPoll() {
    capture_.RefreshModifiers(keyStates_);
    ShowCapturedKeys();
}

void KeyCaptureDialog::OnFinishTimer() {
    KillTimer(hwnd_, ids::finishTimer);
    closeTimerRunning_ = false;
    if (capture_.AsksBeforeStoring() && !ConfirmTypingKey()) return Recapture();
    capture_.Finish(entry_, settings_, keys_);
    result_ = capture_.Caption();
    done_ = true;
    EndModal();
}

bool KeyCaptureDialog::ConfirmTypingKey() {
    // No by default: a key the user did not think about is not stored by a quick Enter.
    return MessageBoxW(hwnd_, Utf8ToWide(kTypingKeyQuestion).c_str(), Utf8ToWide(caption_).c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// As when the dialog opened; the keys that answered the question do not count.
void KeyCaptureDialog::Recapture() {
    capture_.Restart();
    KeyStateFlush(keyStates_);
    ShowCapturedKeys();
    SetTimer(hwnd_, ids::modifierPoll, kModifierPollMs, nullptr);
    SetFocus(keySink_);
}

// Nothing recorded, whatever was pressed before: the entry stays as it was.
void KeyCaptureDialog::OnCancel() {
    if (done_) return;
    KillTimer(hwnd_, ids::modifierPoll);
    KillTimer(hwnd_, ids::finishTimer);
    EndModal();
}

void KeyCaptureDialog::ShowCapturedKeys() {
    // Rewritten only when it changed: the label would repaint ten times a second.
    if (capture_.Caption() == shown_) return;
    shown_ = capture_.Caption();
    SetText(promptLabel_, shown_);
}

}  // namespace quillet
