// Opens the options dialog on a given tab and leaves it open, for screenshots.
//   OptionsDialogView.exe TAB [duplicate | capture | confirm]
// With "duplicate", tab 2 captures F5 twice, so the red button and its message show.
// With "capture", tab 2 opens the real key capture dialog over the options dialog;
// with "confirm", that dialog is given the bare key A, so its question shows.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "win32/dialogs/OptionsDialog.h"
#include "core/dialogs/OptionsDialogIds.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/dialogs/KeyCaptureDialog.h"

namespace {

int g_tab = 0;
bool g_duplicate = false;
bool g_capture = false;
bool g_confirm = false;

void CALLBACK PressA(HWND, UINT, UINT_PTR id, DWORD) {
    HWND capture = FindWindowW(quillet::KeyCaptureDialogIds::kWindowClass, nullptr);
    if (!capture || !IsWindowVisible(capture)) return;
    KillTimer(nullptr, id);
    PostMessageW(GetDlgItem(capture, quillet::KeyCaptureDialogIds::keySink), WM_KEYDOWN, 'A', 1);
}

void CALLBACK TurnPage(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND dialog = FindWindowW(L"#32770", nullptr);
    HWND tab = GetDlgItem(dialog, quillet::OptionsDialogIds::tabs);
    if (!tab) return;
    SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(g_tab), 0);
    NMHDR header{tab, static_cast<UINT_PTR>(quillet::OptionsDialogIds::tabs), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(dialog, WM_NOTIFY, quillet::OptionsDialogIds::tabs, reinterpret_cast<LPARAM>(&header));
    if (g_duplicate || g_capture) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(quillet::OptionsDialogIds::shortcutButton0 + 1, BN_CLICKED), 0);
    }
    if (g_confirm) SetTimer(nullptr, 0, 200, &PressA);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    g_tab = argc > 1 ? std::wcstol(argv[1], nullptr, 10) : 0;
    const std::wstring mode = argc > 2 ? argv[2] : L"";
    g_duplicate = mode == L"duplicate";
    g_confirm = mode == L"confirm";
    g_capture = g_confirm || mode == L"capture";
    quillet::AppSettings s;
    s.FontName = "ＭＳ Ｐゴシック";
    s.FontSize = "24";
    s.FontBold = "True";
    s.FontItalic = s.FontUnderline = "False";
    s.FontColor = "65280";
    s.BackColor = "0";
    s.SeeThrough = "0";
    s.HideButtons = "0";
    s.Topmost = "1";
    s.CaptionItem = "月日＋時刻";
    s.ClockFormat = "0";
    s.AllowSecondCopy = "0";
    s.Frameless = "0";
    s.OptionsClickChoice = "1";
    s.LayoutMode = "2";
    s.CarryStopwatch = "1";
    s.Opacity = "80";
    s.ClickThrough = "0";
    s.Shortcut = {"00000,00000000116", "00000,00000000000", "00100,00000000065", "00011,00000000027"};
    quillet::ShortcutArrays keys;
    for (std::size_t i = 0; i < quillet::kShortcutCount; ++i) {
        const quillet::ParsedShortcut p = quillet::ParseShortcutText(s.Shortcut[i]);
        keys.ShortcutShift[i] = p.shift;
        keys.ShortcutKeyCode[i] = p.keyCode;
    }
    quillet::Win32KeyStates keyStates;
    const quillet::OpenKeyCapture capture = [&](HWND owner, int entry,
                                                const std::string& caption) -> std::optional<std::string> {
        if (g_capture) return quillet::KeyCaptureDialog::Show(owner, entry, caption, s, keys, keyStates);
        keys.ShortcutKeyCode[static_cast<std::size_t>(entry)] = 116;
        keys.ShortcutShift[static_cast<std::size_t>(entry)] = 0;
        return quillet::ShortcutCaption(keys, entry);
    };
    SetTimer(nullptr, 0, 200, &TurnPage);
    // Only read: the viewer never presses OK.
    const quillet::StartWithWindows startUp = quillet::StartWithWindows::ThisProgram(L"Quillet");
    quillet::OptionsDialog::Show(nullptr, s, keys, capture, "12:34:56", &startUp);
    return 0;
}
