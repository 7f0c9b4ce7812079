// Opens the record editor on its own, to be looked at and screenshot:
//   RecordEditorView [reading] [FontName FontSize Bold Italic FontColor BackColor] [seconds]
// Prints the reading the dialog returned. With seconds, it cancels itself after that long.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "win32/dialogs/RecordEditor.h"
#include "win32/kit/WinText.h"

namespace {

void CALLBACK CancelOpenDialog(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND dialog = GetActiveWindow()) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const auto arg = [&](int i, const char* fallback) {
        return i < argc ? quillet::WideToUtf8(argv[i]) : std::string(fallback);
    };
    quillet::AppSettings s;
    const std::string reading = arg(1, "01:02:03.004");
    s.FontName = arg(2, "ＭＳ Ｐゴシック");
    s.FontSize = arg(3, "12");
    s.FontBold = arg(4, "False");
    s.FontItalic = arg(5, "False");
    s.FontUnderline = "False";
    s.FontColor = arg(6, "65280");
    s.BackColor = arg(7, "0");
    const int seconds = argc > 8 ? _wtoi(argv[8]) : 0;
    LocalFree(argv);
    if (seconds > 0) SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000u, &CancelOpenDialog);
    const std::int32_t result = quillet::RecordEditor::Show(nullptr, reading, 0, s);
    std::printf("%ld\n", static_cast<long>(result));
    return 0;
}
