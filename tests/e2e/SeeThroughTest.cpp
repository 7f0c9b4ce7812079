// A see-through background as it shows on the screen: over a check pattern of
// its own, the clock is taken from the screen with and without transparency.
// Only the background may differ; the frame, the caption text and the buttons
// stay whole whatever colours the user chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

constexpr COLORREF kCheckA = RGB(255, 0, 255);
constexpr COLORREF kCheckB = RGB(0, 128, 128);
constexpr int kCheckSize = 8;

// A full-screen window under the clock, painted in a check no control uses.
class Backdrop {
public:
    Backdrop() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &Backdrop::Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QuilletTestBackdrop";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                wc.hInstance, nullptr);
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd_);
        Pump();
    }
    ~Backdrop() {
        if (hwnd_) DestroyWindow(hwnd_);
        Pump();
    }
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    explicit operator bool() const { return hwnd_ != nullptr; }
    // Left presses that reached the backdrop itself.
    static int Presses() { return presses_; }
    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_LBUTTONDOWN) ++presses_;
        if (msg != WM_PAINT) return DefWindowProcW(hwnd, msg, wp, lp);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT rc{};
        GetClientRect(hwnd, &rc);
        for (int y = 0; y < rc.bottom; y += kCheckSize) {
            for (int x = 0; x < rc.right; x += kCheckSize) {
                SetDCBrushColor(dc, ((x + y) / kCheckSize) % 2 ? kCheckB : kCheckA);
                const RECT cell{x, y, x + kCheckSize, y + kCheckSize};
                FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            }
        }
        EndPaint(hwnd, &ps);
        return 0;
    }

    HWND hwnd_ = nullptr;
    static inline int presses_ = 0;
};

// The screen's pixels in `rc`, row by row.
struct Shot {
    RECT rc{};
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const {
        return pixels[static_cast<std::size_t>((y - rc.top) * (rc.right - rc.left) + (x - rc.left))];
    }
    friend bool operator==(const Shot&, const Shot&) = default;
};

Shot TakeShot(const RECT& rc) {
    Shot shot{rc, {}};
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, w, h, screen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const DWORD*>(bits);
    shot.pixels.reserve(static_cast<std::size_t>(w * h));
    // A DIB holds 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    for (int i = 0; i < w * h; ++i) shot.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

bool OnCheck(COLORREF c) { return c == kCheckA || c == kCheckB; }

// What the clock shows once it has settled: two shots in a row alike outside the labels,
// whose time text moves on.
struct Seen {
    Shot shot;
    RECT client{}, buttons[2]{}, labels[2]{};
    bool settled = false;
};

RECT ScreenRectOf(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc;
}

bool Inside(const RECT& rc, int x, int y) { return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom; }

Seen Look(const std::string& profile) {
    Seen seen;
    StartedClock clock(profile);
    if (!clock.app->WaitForWindow()) return seen;
    const HWND w = clock.Window();
    const auto outsideLabelsAlike = [&](const Shot& a, const Shot& b) {
        if (a.rc.left != b.rc.left || a.rc.top != b.rc.top || a.pixels.size() != b.pixels.size()) return false;
        for (int y = a.rc.top; y < a.rc.bottom; ++y) {
            for (int x = a.rc.left; x < a.rc.right; ++x) {
                if (Inside(seen.labels[0], x, y) || Inside(seen.labels[1], x, y)) continue;
                if (a.At(x, y) != b.At(x, y)) return false;
            }
        }
        return true;
    };
    Shot last;
    seen.settled = WaitFor(
        [&] {
            Backdrop::Pump();
            RECT client{};
            GetClientRect(w, &client);
            MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
            seen.client = client;
            seen.buttons[0] = ScreenRectOf(GetDlgItem(w, ids::optionsButton));
            seen.buttons[1] = ScreenRectOf(GetDlgItem(w, ids::modeButton));
            seen.labels[0] = ScreenRectOf(GetDlgItem(w, ids::clockLabel));
            seen.labels[1] = ScreenRectOf(GetDlgItem(w, ids::stopwatchLabel));
            Shot now = TakeShot(ScreenRectOf(w));
            const bool same = outsideLabelsAlike(now, last);
            last = std::move(now);
            Sleep(150);
            return same;
        },
        8000);
    seen.shot = std::move(last);
    clock.app->Close();
    return seen;
}

struct SeeThroughCase {
    const char* name;
    const char* colours;  // the profile's colour keys
};

void PrintTo(const SeeThroughCase& c, std::ostream* os) { *os << c.name; }

class SeeThrough : public ::testing::TestWithParam<SeeThroughCase> {};

TEST_P(SeeThrough, OnlyTheBackgroundGoesTheFrameAndTheButtonsStayWhole) {
    const Backdrop backdrop;
    ASSERT_TRUE(backdrop);
    const std::string common = std::string(
                                   "[Window]\r\nDoubleRun=1\r\nFore=1\r\nNotButton=0\r\nWindowWaku=0\r\n"
                                   "SCREEN_X=1500\r\nSCREEN_Y=1500\r\n") +
                               GetParam().colours;
    const Seen opaque = Look(common + "[Window]\r\nTransparent=0\r\n");
    const Seen keyed = Look(common + "[Window]\r\nTransparent=1\r\n");
    ASSERT_TRUE(opaque.settled && keyed.settled) << "the clock did not settle on the screen";
    ASSERT_EQ(opaque.shot.rc.left, keyed.shot.rc.left);
    ASSERT_EQ(opaque.shot.pixels.size(), keyed.shot.pixels.size());

    int frameAndButtons = 0, changed = 0, background = 0, backgroundSeeThrough = 0, opaqueSeeThrough = 0;
    const Shot& a = opaque.shot;
    for (int y = a.rc.top; y < a.rc.bottom; ++y) {
        for (int x = a.rc.left; x < a.rc.right; ++x) {
            const bool button = Inside(keyed.buttons[0], x, y) || Inside(keyed.buttons[1], x, y);
            if (!Inside(keyed.client, x, y) || button) {
                ++frameAndButtons;
                changed += a.At(x, y) != keyed.shot.At(x, y);
            } else if (!Inside(keyed.labels[0], x, y) && !Inside(keyed.labels[1], x, y)) {
                ++background;
                backgroundSeeThrough += OnCheck(keyed.shot.At(x, y));
                opaqueSeeThrough += OnCheck(a.At(x, y));
            }
        }
    }
    EXPECT_GT(frameAndButtons, 1000);
    EXPECT_EQ(changed, 0) << "pixels of the frame or the buttons that the colour key took";
    EXPECT_GT(background, 100);
    EXPECT_EQ(backgroundSeeThrough, background) << "the background between the labels and the buttons";
    EXPECT_EQ(opaqueSeeThrough, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, SeeThrough,
    ::testing::Values(SeeThroughCase{"green_on_black", "[FONT]\r\nColor=65280\r\n[Window]\r\nBackColor=0\r\n"},
                      SeeThroughCase{"button_text_on_button_face",
                                     "[FONT]\r\nColor=-2147483630\r\n[Window]\r\nBackColor=-2147483633\r\n"}),
    [](const ::testing::TestParamInfo<SeeThroughCase>& info) { return std::string(info.param.name); });

constexpr wchar_t kMenuClass[] = L"#32768";
constexpr wchar_t kOptionsCaption[] = L"オプション画面\x3000クイレット Ver1.06";
constexpr int kChkClickThrough = 1100;  // the options dialog's click-through box

POINT LabelCentre(HWND clock) {
    const RECT label = WindowRect(GetDlgItem(clock, ids::clockLabel));
    return {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}

// A real left click on the clock's text; true when it reached the backdrop below instead.
bool ClickReachesBackdrop(HWND clock) {
    const int before = Backdrop::Presses();
    ClickWithMouse(GetDlgItem(clock, ids::clockLabel));
    // The press is a message in this process's own queue when it came here.
    return WaitFor(
        [&] {
            Backdrop::Pump();
            return Backdrop::Presses() > before;
        },
        1500);
}

// Click-through has a way back: the options shortcut opens the dialog, and once
// click-through is turned off there, the mouse and the right-click menu work again.
TEST(ClickThrough, TheMousePassesThroughAndTheOptionsShortcutLeadsBack) {
    const Backdrop backdrop;
    ASSERT_TRUE(backdrop);
    // Options on a double click, so that a single click opens nothing.
    StartedClock clock(
        "[Window]\r\nDoubleRun=1\r\nFore=1\r\nSCREEN_X=3000\r\nSCREEN_Y=3000\r\nClickThrough=1\r\n"
        "[ShortCut]\r\nCallOption=00000,00000000117\r\n[Option]\r\nCallOption=1\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    const HWND w = clock.Window();
    ASSERT_TRUE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    EXPECT_TRUE(ClickReachesBackdrop(w));

    {
        const HeldKey f6(VK_F6);
        Sleep(250);  // one poll sees it held
    }
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = ProcessWindow(clock.Pid(), L"#32770", kOptionsCaption)) != nullptr; }));
    HWND box = GetDlgItem(dialog, kChkClickThrough);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(box, BM_CLICK, 0, 0);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), L"#32770", kOptionsCaption) == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return !(GetWindowLongPtrW(w, GWL_EXSTYLE) & (WS_EX_TRANSPARENT | WS_EX_LAYERED)); }));

    // The clock takes the mouse again: no click reaches what lies below, and the right button opens its menu.
    const int before = Backdrop::Presses();
    ClickWithMouse(GetDlgItem(w, ids::clockLabel));
    Sleep(300);  // nothing is to come: time for a press to reach the backdrop, were it to
    Backdrop::Pump();
    EXPECT_EQ(Backdrop::Presses(), before);
    ASSERT_TRUE(BringToFront(w));
    RightClickAt(LabelCentre(w));
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), kMenuClass, nullptr) != nullptr; }, 3000));
    TapKey(VK_ESCAPE);
    ASSERT_TRUE(clock.app->Close());
    EXPECT_EQ(ProfileValue(clock.folder.ProfileBytes(), "Window", "ClickThrough"), "0");
}

}  // namespace
}  // namespace quillet::e2e
