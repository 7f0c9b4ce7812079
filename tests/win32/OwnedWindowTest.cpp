// The base of the clock's small windows, through a window of the test's own.
#include "win32/window/OwnedWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "tests/support/MainWindowRig.h"
#include "tests/support/ThreadDialogs.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "win32/kit/WindowRect.h"
#include "win32/window/WorkArea.h"

namespace quillet {
namespace {

// Opens real windows on the desktop and reads them back through Win32, so the expectations are
// about actual pixels, fonts and owners. A probe window supplies the hooks its base calls for
// controls, DPI and messages, and lets the tests reach the base's scaling and message box. Two
// constant shapes feed it, one of fixed size and one sizable. DPI changes are played by handing
// the window WM_DPICHANGED, so no second monitor is needed. The fixture owns the notice the
// windows refer to, and each window is local to a test body, so it goes before the notice does.
constexpr int kButtonId = 100;

class CountingNotice final : public ModalLoopNotice {
public:
    // Openings and closings must balance: one box shown and closed leaves modalsOpen at 0 but
    // modalsSeen at 1, which tells it apart from a box that was never announced.
    void ModalLoop(bool open) override {
        modalsOpen += open ? 1 : -1;
        if (open) ++modalsSeen;
    }
    int modalsOpen = 0, modalsSeen = 0;
};

// One button at (10, 10), 80 x 20 at 96 dpi.
class ProbeWindow final : public OwnedWindow {
public:
    ProbeWindow(ModalLoopNotice& notice, const OwnedWindowShape& shape) : OwnedWindow(notice, shape) {}
    // Done here and not left to the base's destructor, because by then virtual calls no longer
    // reach the overrides of this class.
    ~ProbeWindow() override { DestroyOwnedWindow(); }

    bool Create(const PixelRect& place, int dpi) { return Open(nullptr, place, dpi); }
    // An empty place leaves the position to the base, which has the owner to go by.
    bool CreateBeside(HWND owner, int dpi) { return Open(owner, std::nullopt, dpi); }
    int Scaled(int pixelsAt96) const { return DpiScaled(pixelsAt96); }
    int Ask(const char* text) { return ShowMessage(text, "probe", MB_OKCANCEL); }

    // Read during opening, so a test must clear it before Create.
    bool makesControls = true;
    int dpiChanges = 0;

private:
    // The button is born with no size and gets its rectangle from Layout, so creation and a DPI
    // change share one calculation. Returning false makes the opening fail.
    bool OnCreate() override {
        if (!makesControls) return false;
        const HWND button = CreateWindowExW(0, L"BUTTON", L"probe", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd_,
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)), nullptr, nullptr);
        if (!button) return false;
        // A control answers WM_GETFONT with null until it has been given a font, and FontHeight
        // depends on that answer.
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
        Layout();
        return true;
    }
    // DpiScaled must already use the new DPI when this runs, or the button would keep its old
    // place. The font is not renewed here, though the first test expects it to grow.
    void DpiChanged() override {
        ++dpiChanges;
        Layout();
    }
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override { return DefWindowProcW(hwnd_, msg, wp, lp); }
    void Layout() {
        MoveWindow(GetDlgItem(hwnd_, kButtonId), DpiScaled(10), DpiScaled(10), DpiScaled(80), DpiScaled(20), TRUE);
    }
};

constexpr DWORD kFixedStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The size is that of the client area at 96 dpi; the frame comes on top of it.
constexpr OwnedWindowShape kFixed{L"QuilletProbeFixed", "固定", kFixedStyle, false, {200, 100}, {0, 0}};
// Here both sizes are of the whole window, frame included: 400 x 320 to start with and 300 x 160
// at the least.
constexpr OwnedWindowShape kSizable{
    L"QuilletProbeSizable", "可変", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, true, {400, 320}, {300, 160}};

SIZE ClientSize(HWND hwnd) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return {rc.right, rc.bottom};
}

// GetWindowRect answers in screen coordinates; the rectangle is then mapped as two points into the
// parent's client area, where Layout placed the button.
RECT ChildRect(HWND parent, int id) {
    RECT rc{};
    GetWindowRect(GetDlgItem(parent, id), &rc);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// lfHeight is negative when it gives the character height, so only its magnitude is compared. A
// control without a font yields 0.
LONG FontHeight(HWND control) {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return std::abs(lf.lfHeight);
}

// Both halves of wParam carry the DPI, as the system sends it. The message is sent, not posted, so
// the local copy is still alive while the window reads it.
void SendDpiChanged(HWND hwnd, int dpi, const RECT& suggested) {
    RECT copy = suggested;
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&copy));
}

class OwnedWindowTest : public ::testing::Test {
protected:
    CountingNotice notice_;
};

TEST_F(OwnedWindowTest, AWindowOfFixedSizeIsItsFrameAroundItsClientAndKeepsItAtAnyDpi) {
    ProbeWindow window(notice_, kFixed);
    ASSERT_TRUE(window.Create({100, 100, 900, 900}, 96));  // only the corner counts
    const HWND hwnd = window.Window();
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetText(hwnd), "固定");
    EXPECT_EQ(ClientSize(hwnd).cx, 200);
    EXPECT_EQ(ClientSize(hwnd).cy, 100);
    EXPECT_EQ(WindowPixels(hwnd).left, 100);
    EXPECT_EQ(WindowPixels(hwnd).top, 100);
    const LONG fontBefore = FontHeight(GetDlgItem(hwnd, kButtonId));

    SendDpiChanged(hwnd, 144, {137, 91, 999, 999});  // the system's size means nothing here
    EXPECT_EQ(window.Dpi(), 144);
    EXPECT_EQ(window.Scaled(100), 150);
    EXPECT_EQ(window.dpiChanges, 1);
    EXPECT_EQ(WindowPixels(hwnd).left, 137);
    EXPECT_EQ(WindowPixels(hwnd).top, 91);
    EXPECT_EQ(ClientSize(hwnd).cx, 300);
    EXPECT_EQ(ClientSize(hwnd).cy, 150);
    EXPECT_EQ(ChildRect(hwnd, kButtonId).left, 15);
    EXPECT_EQ(ChildRect(hwnd, kButtonId).right, 135);
    // Rounding of the font height may differ by a pixel.
    EXPECT_NEAR(FontHeight(GetDlgItem(hwnd, kButtonId)), fontBefore * 3 / 2, 1);

    // Without a rectangle it keeps its corner; nonsense and the same DPI change nothing.
    PostMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
    // The message was posted, so it is handled only once the queue is pumped.
    ASSERT_TRUE(test::MainWindowRig::PumpUntil([&] { return window.Dpi() == 96; }, 5000));
    EXPECT_EQ(WindowPixels(hwnd).left, 137);
    EXPECT_EQ(WindowPixels(hwnd).top, 91);
    EXPECT_EQ(ClientSize(hwnd).cx, 200);
    EXPECT_EQ(ClientSize(hwnd).cy, 100);
    SendMessageW(hwnd, WM_DPICHANGED, 0, 0);
    SendDpiChanged(hwnd, 96, {0, 0, 10, 10});
    EXPECT_EQ(window.Dpi(), 96);
    // The two changes are 96 to 144 and back; the zero DPI and the repeated 96 add none.
    EXPECT_EQ(window.dpiChanges, 2);
    EXPECT_EQ(WindowPixels(hwnd).left, 137);
}

TEST_F(OwnedWindowTest, ASizableWindowTakesItsPlaceOrItsOwnSizeAndNeverLessThanItsLeast) {
    ProbeWindow sized(notice_, kSizable);
    ASSERT_TRUE(sized.Create({120, 80, 620, 480}, 96));
    EXPECT_EQ(WindowPixels(sized.Window()).left, 120);
    EXPECT_EQ(WindowWidth(sized.Window()), 500);
    EXPECT_EQ(WindowHeight(sized.Window()), 400);

    ProbeWindow unsized(notice_, kSizable);  // the same class, registered already
    // A place without width or height gives only the corner, so the shape's own 400 x 320 applies.
    ASSERT_TRUE(unsized.Create({120, 80, 120, 80}, 96));
    EXPECT_EQ(WindowWidth(unsized.Window()), 400);
    EXPECT_EQ(WindowHeight(unsized.Window()), 320);

    MINMAXINFO info{};
    SendMessageW(unsized.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 300);
    EXPECT_EQ(info.ptMinTrackSize.y, 160);
    // The suggestion is 611 x 463, while scaling 400 x 320 by 1.5 would give 600 x 480, so the
    // edges below show that the suggestion was taken.
    SendDpiChanged(unsized.Window(), 144, {137, 91, 748, 554});
    EXPECT_EQ(WindowPixels(unsized.Window()).left, 137);
    EXPECT_EQ(WindowPixels(unsized.Window()).right, 748);
    EXPECT_EQ(WindowPixels(unsized.Window()).bottom, 554);
    SendMessageW(unsized.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 450);
    EXPECT_EQ(info.ptMinTrackSize.y, 240);
}

TEST_F(OwnedWindowTest, APlaceOffEveryScreenComesOntoTheWorkArea) {
    for (const OwnedWindowShape& shape : {kFixed, kSizable}) {
        ProbeWindow window(notice_, shape);
        ASSERT_TRUE(window.Create({-30000, 30000, -29990, 30010}, 96));
        const PixelRect at = WindowPixels(window.Window());
        EXPECT_TRUE(WhollyInside(at, WorkAreaNearest(at))) << at.left << "," << at.top;
        EXPECT_GE(at.right - at.left, shape.sizable ? 300 : 200);
    }
}

TEST_F(OwnedWindowTest, AWindowWhoseControlsCannotBeMadeIsNotMade) {
    ProbeWindow window(notice_, kFixed);
    window.makesControls = false;
    EXPECT_FALSE(window.Create({100, 100, 100, 100}, 96));
    EXPECT_EQ(window.Window(), nullptr);
}

// Window() has to turn null as the handle dies, since the probe's destructor still runs
// afterwards.
TEST_F(OwnedWindowTest, AWindowEndedByAnyoneElseIsForgotten) {
    ProbeWindow window(notice_, kFixed);
    ASSERT_TRUE(window.Create({100, 100, 100, 100}, 96));
    const HWND hwnd = window.Window();
    DestroyWindow(hwnd);
    EXPECT_EQ(window.Window(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(OwnedWindowTest, ItsMessageBoxTellsTheClockWhileItIsOpen) {
    ProbeWindow window(notice_, kFixed);
    ASSERT_TRUE(window.Create({100, 100, 100, 100}, 96));
    // No count can be -1 here, so a step that never ran cannot pass.
    int openWhileShown = -1;
    // The step returns false until the box is visible, then notes the count and cancels. The
    // second function answers OK instead, so a box closed that way fails the IDCANCEL check.
    test::ModalScript script({[&] {
                                 const HWND box = test::VisibleDialog();
                                 if (!box) return false;
                                 openWhileShown = notice_.modalsOpen;
                                 PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
                                 return true;
                             }},
                             [] {
                                 if (const HWND box = test::VisibleDialog()) PostMessageW(box, WM_COMMAND, IDOK, 0);
                             });
    EXPECT_EQ(window.Ask("?"), IDCANCEL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(openWhileShown, 1);
    EXPECT_EQ(notice_.modalsSeen, 1);
    EXPECT_EQ(notice_.modalsOpen, 0);
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// With no place kept, a new window opens beside its owner, the clock: right of it
// where there is room, left of it at the right edge of the work area, and never
// over it while there is room elsewhere. At the monitor's own DPI, as the clock's
// windows are (the sizes at 144 dpi are the placement rule's table).
TEST_F(OwnedWindowTest, WithNoPlaceKeptItOpensBesideTheClockWithoutCoveringIt) {
    const PixelRect area = WorkAreaNearest({0, 0, 1, 1});
    struct Case {
        const char* what;
        bool atRightEdge;
    };
    for (const Case& c : {Case{"middle", false}, Case{"right edge", true}}) {
        const int w = 136, h = 107;
        // On a work area from 0 to 1920 the clock starts at 480, or at 1784 with its right side on
        // the edge.
        const int left = c.atRightEdge ? area.right - w : area.left + (area.right - area.left) / 4;
        const HWND clock = CreateWindowExW(0, L"STATIC", L"clock", WS_POPUP | WS_VISIBLE, left, area.top + 40, w, h,
                                           nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(clock, nullptr);
        const PixelRect clockAt = WindowPixels(clock);
        const int dpi = WindowDpi(clock);
        for (const OwnedWindowShape& shape : {kFixed, kSizable}) {
            ProbeWindow window(notice_, shape);
            ASSERT_TRUE(window.CreateBeside(clock, dpi)) << c.what;
            EXPECT_EQ(GetWindow(window.Window(), GW_OWNER), clock) << c.what;
            const PixelRect at = WindowPixels(window.Window());
            EXPECT_TRUE(WhollyInside(at, area)) << c.what;
            EXPECT_FALSE(Overlap(at, clockAt)) << c.what << ": " << at.left << "," << at.top;
            if (c.atRightEdge) {
                // The gap is 8 pixels at 96 dpi and 12 at 144; with the clock at 1784 and 96 dpi
                // the window ends at 1776.
                EXPECT_EQ(at.right, clockAt.left - MulDiv(8, dpi, 96)) << c.what;
            } else {
                EXPECT_EQ(at.left, clockAt.right + MulDiv(8, dpi, 96)) << c.what;
            }
            EXPECT_EQ(at.top, clockAt.top) << c.what;
            // The fixed shape's width depends on its frame, so only the sizable one is compared.
            if (shape.sizable) {
                EXPECT_EQ(at.right - at.left, MulDiv(400, dpi, 96)) << c.what;
            }
        }
        // The probes are gone by now; destroying an owner would take its owned windows with it.
        DestroyWindow(clock);
    }
}

}  // namespace
}  // namespace quillet
