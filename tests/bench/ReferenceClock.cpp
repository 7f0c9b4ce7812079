// The least a clock with Quillet's timers must do: the reference that tools/bench-idle
// measures Quillet against. A bare window with two Static labels, the same font and
// colours, and the same timers: 50 ms both labels, 250 ms the caption, 100 ms the keys.
//   ReferenceClock.exe           time of day and a running stopwatch, the stopwatch in
//                                the caption, four keys plus Shift, Ctrl and Alt polled
//   ReferenceClock.exe /clock    time of day only, a fixed caption, no key asked
//   ReferenceClock.exe /countdown  the least a clock and a countdown can do: the time of
//                                day woken once a second, just after it begins, and a
//                                second window that counts two hours down, its display
//                                and caption ("01:59:59 - タイマー") written once a second
// Only user32, gdi32 and kernel32; no allocation after start-up.
//
// Built a second time with QUILLET_THEMED_REFERENCE as ThemedReferenceClock.exe: with
// Quillet's manifest (themed controls) and its four push buttons, so that Quillet's
// memory can also be set against a clock that loads what any themed program loads.
#include <windows.h>

#ifdef QUILLET_THEMED_REFERENCE
#include <commctrl.h>
#endif

namespace {

constexpr UINT_PTR kLabelTimer = 1;
constexpr UINT_PTR kCaptionTimer = 2;
constexpr UINT_PTR kKeyTimer = 3;
constexpr UINT_PTR kCountdownTimer = 4;
constexpr ULONGLONG kCountdownMs = 2 * 3'600'000;

// Four unused function keys, as the benchmark profile sets them for Quillet.
constexpr int kKeys[] = {VK_F6, VK_F7, VK_F8, VK_F9};

bool g_clockOnly = false;
bool g_eachSecond = false;   // the label timer wakes once a second, not every 50 ms
HWND g_countdown = nullptr;  // the countdown's window, with /countdown
HWND g_countdownDisplay = nullptr;
wchar_t g_countdownText[16] = L"";
wchar_t g_countdownCaption[32] = L"";
ULONGLONG g_startTick = 0;
HWND g_clock = nullptr;
HWND g_watch = nullptr;
HBRUSH g_back = nullptr;
HFONT g_font = nullptr;
HFONT g_buttonFont = nullptr;
wchar_t g_clockText[16] = L"";
wchar_t g_watchText[16] = L"";
wchar_t g_caption[16] = L"";
volatile int g_pressed = 0;  // keeps the key poll from being optimised away

void PutTwo(wchar_t* at, unsigned value) {
    at[0] = static_cast<wchar_t>(L'0' + value / 10 % 10);
    at[1] = static_cast<wchar_t>(L'0' + value % 10);
}

// Writes `text` into the window only when it differs from what it shows, as Quillet
// does: a Static repaints on every write, and the comparison is about the work, not
// about a repaint policy.
void Show(HWND hwnd, wchar_t* shown, const wchar_t* text) {
    if (lstrcmpW(shown, text) == 0) return;
    lstrcpyW(shown, text);
    SetWindowTextW(hwnd, text);
}

void LabelTick() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    wchar_t clock[] = L"00:00:00";
    PutTwo(clock, st.wHour);
    PutTwo(clock + 3, st.wMinute);
    PutTwo(clock + 6, st.wSecond);
    Show(g_clock, g_clockText, clock);
    if (g_eachSecond) SetTimer(GetParent(g_clock), kLabelTimer, 1001u - st.wMilliseconds, nullptr);
    if (g_clockOnly) return;
    const ULONGLONG ms = GetTickCount64() - g_startTick;
    wchar_t watch[] = L"00:00:00.000";
    PutTwo(watch, static_cast<unsigned>(ms / 3'600'000 % 100));
    PutTwo(watch + 3, static_cast<unsigned>(ms / 60'000 % 60));
    PutTwo(watch + 6, static_cast<unsigned>(ms / 1000 % 60));
    watch[9] = static_cast<wchar_t>(L'0' + ms % 1000 / 100);
    PutTwo(watch + 10, static_cast<unsigned>(ms % 100));
    Show(g_watch, g_watchText, watch);
}

void CaptionTick(HWND hwnd) {
    // The default profile's caption is a fixed text: nothing to write.
    if (!g_clockOnly) Show(hwnd, g_caption, g_watchText);
}

void KeyTick() {
    // No shortcut is set in the default profile, so a minimal clock asks for no key.
    if (g_clockOnly) return;
    int pressed = 0;
    for (int key : kKeys) pressed += GetAsyncKeyState(key) != 0;
    pressed += GetAsyncKeyState(VK_SHIFT) != 0;
    pressed += GetAsyncKeyState(VK_CONTROL) != 0;
    pressed += GetAsyncKeyState(VK_MENU) != 0;
    g_pressed = pressed;
}

// Shows what is left, rounded up to whole seconds, and sleeps until that changes.
void CountdownTick() {
    const ULONGLONG gone = GetTickCount64() - g_startTick;
    const ULONGLONG left = gone < kCountdownMs ? kCountdownMs - gone : 0;
    const ULONGLONG seconds = (left + 999) / 1000;
    wchar_t text[] = L"00:00:00";
    PutTwo(text, static_cast<unsigned>(seconds / 3600));
    PutTwo(text + 3, static_cast<unsigned>(seconds / 60 % 60));
    PutTwo(text + 6, static_cast<unsigned>(seconds % 60));
    Show(g_countdownDisplay, g_countdownText, text);
    wchar_t caption[32];
    lstrcpyW(caption, text);
    lstrcatW(caption, L" - タイマー");
    Show(g_countdown, g_countdownCaption, caption);
    if (left > 0) SetTimer(g_countdown, kCountdownTimer, static_cast<UINT>((left - 1) % 1000 + 1), nullptr);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_TIMER:
            if (wp == kLabelTimer) LabelTick();
            if (wp == kCaptionTimer) CaptionTick(hwnd);
            if (wp == kKeyTimer) KeyTick();
            if (wp == kCountdownTimer) CountdownTick();
            return 0;
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(wp), RGB(0, 255, 0));
            SetBkColor(reinterpret_cast<HDC>(wp), RGB(0, 0, 0));
            return reinterpret_cast<LRESULT>(g_back);
        case WM_DESTROY:
            if (hwnd != g_countdown) PostQuitMessage(0);
            return 0;
        default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

HWND Label(HWND parent, int y, const wchar_t* text) {
    HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_CENTER, 0, y, 120, 16, parent, nullptr,
                                 nullptr, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
    return label;
}

#ifdef QUILLET_THEMED_REFERENCE
// Quillet's main window buttons, in its designed places at 96 dpi; the stopwatch's two
// only where it shows them, in the stopwatch profile.
void Buttons(HWND parent) {
    struct Button {
        const wchar_t* text;
        int x, y, width;
        bool stopwatchOnly;
    };
    constexpr Button kButtons[] = {{L"Option", 0, 44, 73, false},
                                   {L"ストップウォッチ", 0, 61, 121, false},
                                   {L"●", 70, 44, 25, true},
                                   {L"R", 95, 44, 25, true}};
    // Quillet's button font: 9 pt ＭＳ Ｐゴシック.
    g_buttonFont = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐゴシック");
    for (const Button& b : kButtons) {
        const DWORD visible = b.stopwatchOnly && g_clockOnly ? 0 : WS_VISIBLE;
        HWND button = CreateWindowExW(0, L"BUTTON", b.text, WS_CHILD | BS_PUSHBUTTON | visible, b.x, b.y, b.width, 17,
                                      parent, nullptr, nullptr, nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(g_buttonFont), FALSE);
    }
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    const bool countdown = commandLine && lstrcmpiW(commandLine, L"/countdown") == 0;
    g_clockOnly = countdown || (commandLine && lstrcmpiW(commandLine, L"/clock") == 0);
#ifdef QUILLET_THEMED_REFERENCE
    // As Quillet's WinMain does.
    INITCOMMONCONTROLSEX icc{
        sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
#endif
    g_startTick = GetTickCount64();
    g_back = CreateSolidBrush(RGB(0, 0, 0));
    // Quillet's label face and size: 12 pt ＭＳ Ｐゴシック at 96 dpi.
    g_font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐゴシック");

    WNDCLASSW wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = g_back;
    wc.lpszClassName = L"ReferenceClock";
    RegisterClassW(&wc);

    // Quillet's client area at 96 dpi: 1800 x 1170 twips.
    RECT rc{0, 0, 120, 78};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    AdjustWindowRectEx(&rc, style, FALSE, 0);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"ReferenceClock", style, 100, 100, rc.right - rc.left,
                                rc.bottom - rc.top, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    g_clock = Label(hwnd, 8, L"00:00:00");
    lstrcpyW(g_clockText, L"00:00:00");
    if (!g_clockOnly) {
        g_watch = Label(hwnd, 24, L"00:00:00.000");
        lstrcpyW(g_watchText, L"00:00:00.000");
    }
#ifdef QUILLET_THEMED_REFERENCE
    Buttons(hwnd);
#endif
    g_eachSecond = countdown;
    if (!countdown) {
        SetTimer(hwnd, kLabelTimer, 50, nullptr);
        SetTimer(hwnd, kCaptionTimer, 250, nullptr);
        // Kept in the default profile too: Quillet's key timer ticks whatever is set.
        SetTimer(hwnd, kKeyTimer, 100, nullptr);
    }
    LabelTick();
    CaptionTick(hwnd);
    ShowWindow(hwnd, show);
    if (countdown) {
        // Owned by the clock, beside it, as Quillet's timer window.
        RECT outer{0, 0, 320, 272};
        const DWORD owned = WS_CAPTION | WS_SYSMENU;
        AdjustWindowRectEx(&outer, owned, FALSE, 0);
        g_countdown = CreateWindowExW(0, wc.lpszClassName, L"タイマー", owned, 260, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, hwnd, nullptr, instance, nullptr);
        if (!g_countdown) return 1;
        g_countdownDisplay = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER, 8, 8, 304, 56,
                                             g_countdown, nullptr, nullptr, nullptr);
        SendMessageW(g_countdownDisplay, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
        CountdownTick();
        ShowWindow(g_countdown, SW_SHOWNOACTIVATE);
    }

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(g_font);
    if (g_buttonFont) DeleteObject(g_buttonFont);
    DeleteObject(g_back);
    return 0;
}
