// The program: Quillet.exe, or Quillet_notaskbar.exe when built with QUILLET_NOTASKBAR.
#include <windows.h>

#include <commctrl.h>

#include "win32/kit/SingleInstance.h"
#include "win32/window/RunningCopy.h"
#include "win32/window/MainWindow.h"
#include "win32/window/OwnedWindow.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/PostedMessageFilter.h"
#include "win32/kit/Win32Platform.h"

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
    INITCOMMONCONTROLSEX icc{
        sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
    // Before any window: nothing another program posts may reach one unchecked.
    const PostedMessageFilter postedMessageFilter;

    const SingleInstance single;
    Win32ProfileStorage storage;
    const Cp932Codec codec;
    const PerformanceTicks ticks;
    Win32KeyStates keys;
    const SettingsContext context{{storage, codec}, ticks, keys, ProgramFolder()};

    if (!MainWindow::RegisterWindowClass(instance)) return 1;
    MainWindow mainWindow(context, single);
    if (!mainWindow.Create(instance, MainWindow::Options{kTaskbarButton, kProgramName})) return 1;
    mainWindow.RunStartSequence();
    ShowWindow(mainWindow.Window(), show);
    UpdateWindow(mainWindow.Window());
    // Refused: the copy that runs comes forward instead. Asked only now, once this
    // window has shown, so that showing it cannot take the front back.
    if (!mainWindow.Started()) AskRunningCopyForward();

    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) break;  // the quit
        // A failed take is not the end. Under Wine it fails when another program
        // sends a text too long for this thread's stack: that sender is refused.
        if (got < 0) continue;
        if (PostedMessageFilter::Drop(msg)) continue;
        // Tab, Esc and the arrow keys in the lap list, the timer window and the like.
        if (OwnedWindow::TakeDialogKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
