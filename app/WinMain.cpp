// The program: Quillet.exe, or Quillet_notaskbar.exe when built with QUILLET_NOTASKBAR.
#include <windows.h>

#include <commctrl.h>

#include "platform/win32/SingleInstance.h"
#include "app/RunningCopy.h"
#include "app/frmMain.h"
#include "keys/Win32KeyStates.h"
#include "platform/win32/PostedMessageFilter.h"
#include "platform/win32/Win32Platform.h"

namespace {
#ifdef QUILLET_NOTASKBAR
constexpr bool kTaskbarButton = false;
constexpr wchar_t kProgramName[] = L"Quillet_notaskbar";
#else
constexpr bool kTaskbarButton = true;
constexpr wchar_t kProgramName[] = L"Quillet";
#endif
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace quillet;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // Before any window: nothing another program posts may reach one unchecked.
    const PostedMessageFilter postedMessageFilter;

    const SingleInstance single;
    Win32ProfileStorage storage;
    const Cp932Codec codec;
    const PerformanceTicks ticks;
    Win32KeyStates keys;
    const SettingsContext context{{storage, codec}, ticks, keys, ProgramFolder()};

    if (!frmMain::RegisterWindowClass(instance)) return 1;
    frmMain form(context, single);
    if (!form.Create(instance, frmMain::Options{kTaskbarButton, kProgramName})) return 1;
    form.Form_Load();
    ShowWindow(form.Window(), show);
    UpdateWindow(form.Window());
    // Refused: the copy that runs comes forward instead. Asked only now, once this
    // window has shown, so that showing it cannot take the front back.
    if (!form.Started()) AskRunningCopyForward();

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, Esc and the arrow keys in the lap list.
        if (const HWND list = form.LapListWindow(); list && IsDialogMessageW(list, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
