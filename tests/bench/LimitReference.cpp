// The stopwatch profile of the reference clock done the cheapest way: the floor that
// tools/bench-idle sets beside the reference. It shows the same things (time of day and
// a running stopwatch, the stopwatch in the caption, four keys plus Shift, Ctrl and Alt
// polled every 100 ms), but one 50 ms timer drives all of it, and only the characters
// that changed are drawn, straight into the window's own DC, in cells laid out once.
// Only user32, gdi32 and kernel32; no allocation after start-up.
#include <windows.h>

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kTickMs = 50;
constexpr unsigned kCaptionEvery = 5;  // 250 ms, the reference's caption pace
constexpr unsigned kKeysEvery = 2;     // 100 ms, the reference's key pace
constexpr int kWidth = 120;            // the reference's client width
constexpr int kMaxChars = 12;

constexpr int kKeys[] = {VK_F6, VK_F7, VK_F8, VK_F9};

// One line of text in fixed cells: a digit's cell is as wide as the widest digit, so
// that a changed digit is drawn over its old one and nothing else moves.
struct Line {
    int top;
    int length;
    wchar_t text[kMaxChars + 1];   // what is to be shown
    wchar_t shown[kMaxChars + 1];  // what the window shows
    RECT cell[kMaxChars];
};

Line g_lines[] = {{8, 8, L"00:00:00", L"00:00:00", {}}, {24, 12, L"00:00:00.000", L"00:00:00.000", {}}};
Line& g_clock = g_lines[0];
Line& g_watch = g_lines[1];

ULONGLONG g_startTick = 0;
unsigned g_tick = 0;
HDC g_dc = nullptr;  // the class DC: font and colours are chosen once
HBRUSH g_back = nullptr;
HFONT g_font = nullptr;
wchar_t g_caption[kMaxChars + 1] = L"";
volatile int g_pressed = 0;  // keeps the key poll from being optimised away

int CharWidth(HDC dc, wchar_t c) {
    SIZE size{};
    GetTextExtentPoint32W(dc, &c, 1, &size);
    return size.cx;
}

void Layout(HDC dc) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    int digit = 0;
    for (wchar_t c = L'0'; c <= L'9'; ++c) {
        const int w = CharWidth(dc, c);
        if (w > digit) digit = w;
    }
    for (Line& line : g_lines) {
        int widths[kMaxChars] = {};
        int total = 0;
        for (int i = 0; i < line.length; ++i) {
            const wchar_t c = line.text[i];
            widths[i] = c >= L'0' && c <= L'9' ? digit : CharWidth(dc, c);
            total += widths[i];
        }
        int x = (kWidth - total) / 2;  // centred, as the reference's SS_CENTER labels
        for (int i = 0; i < line.length; ++i) {
            line.cell[i] = RECT{x, line.top, x + widths[i], line.top + tm.tmHeight};
            x += widths[i];
        }
    }
}

// The cell's background and its character in one call: the old one needs no erasing.
void DrawCell(HDC dc, const Line& line, int i) {
    const RECT& r = line.cell[i];
    ExtTextOutW(dc, (r.left + r.right) / 2, r.top, ETO_OPAQUE, &r, &line.shown[i], 1, nullptr);
}

void DrawChanged(Line& line) {
    for (int i = 0; i < line.length; ++i) {
        if (line.shown[i] == line.text[i]) continue;
        line.shown[i] = line.text[i];
        DrawCell(g_dc, line, i);
    }
}

void PutTwo(wchar_t* at, unsigned value) {
    at[0] = static_cast<wchar_t>(L'0' + value / 10 % 10);
    at[1] = static_cast<wchar_t>(L'0' + value % 10);
}

void PollKeys() {
    int pressed = 0;
    for (int key : kKeys) pressed += GetAsyncKeyState(key) != 0;
    pressed += GetAsyncKeyState(VK_SHIFT) != 0;
    pressed += GetAsyncKeyState(VK_CONTROL) != 0;
    pressed += GetAsyncKeyState(VK_MENU) != 0;
    g_pressed = pressed;
}

void Tick(HWND hwnd) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    PutTwo(g_clock.text, st.wHour);
    PutTwo(g_clock.text + 3, st.wMinute);
    PutTwo(g_clock.text + 6, st.wSecond);
    const ULONGLONG ms = GetTickCount64() - g_startTick;
    PutTwo(g_watch.text, static_cast<unsigned>(ms / 3'600'000 % 100));
    PutTwo(g_watch.text + 3, static_cast<unsigned>(ms / 60'000 % 60));
    PutTwo(g_watch.text + 6, static_cast<unsigned>(ms / 1000 % 60));
    g_watch.text[9] = static_cast<wchar_t>(L'0' + ms % 1000 / 100);
    PutTwo(g_watch.text + 10, static_cast<unsigned>(ms % 100));
    DrawChanged(g_clock);
    DrawChanged(g_watch);
    // The caption at the reference's pace, and only when its text changed.
    if (g_tick % kCaptionEvery == 0 && lstrcmpW(g_caption, g_watch.text) != 0) {
        lstrcpyW(g_caption, g_watch.text);
        SetWindowTextW(hwnd, g_caption);
    }
    if (g_tick % kKeysEvery == 0) PollKeys();
    ++g_tick;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_TIMER: Tick(hwnd); return 0;
        case WM_PAINT: {
            // Everything, separators included: the window was covered or is new.
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            for (const Line& line : g_lines) {
                for (int i = 0; i < line.length; ++i) DrawCell(dc, line, i);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    g_startTick = GetTickCount64();
    g_back = CreateSolidBrush(RGB(0, 0, 0));
    // The reference's face and size: 12 pt ＭＳ Ｐゴシック at 96 dpi.
    g_font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐゴシック");

    WNDCLASSW wc{};
    wc.style = CS_OWNDC;  // one DC for the window's life: no GetDC per tick
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = g_back;
    wc.lpszClassName = L"LimitReference";
    RegisterClassW(&wc);

    RECT rc{0, 0, kWidth, 78};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    AdjustWindowRectEx(&rc, style, FALSE, 0);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"LimitReference", style, 100, 100, rc.right - rc.left,
                                rc.bottom - rc.top, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    g_dc = GetDC(hwnd);
    SelectObject(g_dc, g_font);
    SetTextColor(g_dc, RGB(0, 255, 0));
    SetBkColor(g_dc, RGB(0, 0, 0));
    SetTextAlign(g_dc, TA_CENTER | TA_TOP);
    Layout(g_dc);
    SetTimer(hwnd, kTimer, kTickMs, nullptr);
    Tick(hwnd);
    ShowWindow(hwnd, show);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(g_font);
    DeleteObject(g_back);
    return 0;
}
