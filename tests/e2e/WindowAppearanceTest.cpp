// The real program's window as other programs see it: styles, layering, placement, dragging.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"
#include "win32/kit/WindowStyle.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

LONG_PTR ExStyle(HWND w) { return GetWindowLongPtrW(w, GWL_EXSTYLE); }
LONG_PTR Style(HWND w) { return GetWindowLongPtrW(w, GWL_STYLE); }

struct Layered {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
};

Layered LayeredOf(HWND w) {
    Layered l;
    GetLayeredWindowAttributes(w, &l.key, &l.alpha, &l.flags);
    return l;
}

// The program on `profile`, beside any other copy.
struct Started : StartedClock {
    explicit Started(const std::string& profile) : StartedClock("[Window]\r\nDoubleRun=1\r\n" + profile) {}
};

TEST(WindowAppearance, ForeAndTransparencyReachTheWindow) {
    {
        Started s("[Window]\r\nFore=1\r\nTransparent=1\r\nBackColor=16711680\r\n");
        ASSERT_TRUE(s.app->WaitForWindow());
        EXPECT_TRUE(ExStyle(s.Window()) & WS_EX_TOPMOST);
        ASSERT_TRUE(ExStyle(s.Window()) & WS_EX_LAYERED);
        const Layered l = LayeredOf(s.Window());
        EXPECT_EQ(l.flags, static_cast<DWORD>(LWA_COLORKEY));
        EXPECT_EQ(l.key, RGB(0, 0, 255));
    }
    {
        Started s("[Window]\r\nFore=0\r\nTransparent=0\r\nBackColor=255\r\n");
        ASSERT_TRUE(s.app->WaitForWindow());
        EXPECT_FALSE(ExStyle(s.Window()) & WS_EX_TOPMOST);
        // Opaque, keyed by nothing and reached by the mouse: a plain window, drawn cheapest.
        EXPECT_FALSE(ExStyle(s.Window()) & WS_EX_LAYERED);
        EXPECT_FALSE(ExStyle(s.Window()) & WS_EX_TRANSPARENT);
    }
    {
        // Half opaque over a key, and the mouse passing through with the options shortcut as the way back.
        Started s(
            "[Window]\r\nTransparent=1\r\nBackColor=16711680\r\nOpacity=50\r\nClickThrough=1\r\n"
            "[ShortCut]\r\nCallOption=00000,00000000117\r\n");
        ASSERT_TRUE(s.app->WaitForWindow());
        ASSERT_TRUE(ExStyle(s.Window()) & WS_EX_LAYERED);
        EXPECT_TRUE(ExStyle(s.Window()) & WS_EX_TRANSPARENT);
        const Layered l = LayeredOf(s.Window());
        EXPECT_EQ(l.flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));
        EXPECT_EQ(l.key, RGB(0, 0, 255));
        EXPECT_EQ(l.alpha, 128);
    }
}

// The button face is what the buttons are made of: the key is a colour next to
// it that they never draw, chosen from the plain colour the system colour is now.
TEST(WindowAppearance, ASystemColourBackgroundIsKeyedNextToItsPlainColour) {
    Started s("[Window]\r\nTransparent=1\r\nBackColor=-2147483633\r\n");
    ASSERT_TRUE(s.app->WaitForWindow());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF key = LayeredOf(s.Window()).key;
    EXPECT_EQ(key, TransparencyKeyFor(face, GetSysColor(COLOR_BTNTEXT)));
    EXPECT_NE(key, face);
    for (int shift : {0, 8, 16}) EXPECT_LE(std::abs(int((key >> shift) & 0xFF) - int((face >> shift) & 0xFF)), 8);
}

TEST(WindowAppearance, FramelessAndWithoutButtons) {
    Started s("[Window]\r\nWindowWaku=1\r\nNotButton=1\r\n");
    ASSERT_TRUE(s.app->WaitForWindow());
    EXPECT_FALSE(Style(s.Window()) & WS_CAPTION);
    EXPECT_FALSE(Style(s.Window()) & WS_THICKFRAME);
    EXPECT_FALSE(s.app->ControlVisible(ids::modeButton));
    EXPECT_FALSE(s.app->ControlVisible(ids::optionsButton));
    EXPECT_TRUE(s.app->ControlVisible(ids::clockLabel));

    Started framed("[Window]\r\nWindowWaku=2\r\nNotButton=2\r\n");
    ASSERT_TRUE(framed.app->WaitForWindow());
    EXPECT_TRUE(Style(framed.Window()) & WS_CAPTION);
    EXPECT_TRUE(Style(framed.Window()) & WS_THICKFRAME);
}

TEST(WindowPlacement, SavedTwipsPlaceTheWindowAndMinusOneCentres) {
    {
        Started s("[Window]\r\nSCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=2700\r\nSCREEN_H=1500\r\n");
        ASSERT_TRUE(s.app->WaitForWindow());
        const RECT rc = WindowRect(s.Window());
        EXPECT_EQ(rc.left, 100);  // 15 twips per pixel at 96 dpi
        EXPECT_EQ(rc.top, 80);
        EXPECT_EQ(rc.right - rc.left, 180);
        EXPECT_EQ(rc.bottom - rc.top, 100);
    }
    {
        Started s("[Window]\r\nSCREEN_X=-1\r\nSCREEN_Y=15\r\nSCREEN_W=9000\r\nSCREEN_H=9000\r\n");
        ASSERT_TRUE(s.app->WaitForWindow());
        const RECT rc = WindowRect(s.Window());
        EXPECT_LT(rc.right - rc.left, 200);  // the creation size, not the saved one
        EXPECT_NEAR((rc.left + rc.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
        EXPECT_NEAR((rc.top + rc.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    }
}

TEST(WindowPlacement, AWindowOffEveryMonitorComesBackOntoTheScreen) {
    Started s("[Window]\r\nSCREEN_X=600000\r\nSCREEN_Y=-90000\r\nSCREEN_W=1800\r\nSCREEN_H=1500\r\n");
    ASSERT_TRUE(s.app->WaitForWindow());
    const RECT rc = WindowRect(s.Window());
    EXPECT_EQ(rc.right - rc.left, 120);  // size kept
    EXPECT_EQ(rc.bottom - rc.top, 100);
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT inside{};
    EXPECT_TRUE(IntersectRect(&inside, &rc, &screen) && EqualRect(&inside, &rc));
}

TEST(WindowPlacement, WithoutAFrameTheSavedRectangleComesBack) {
    // The offsets that undo this system's frame, as the program would have measured them.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE, WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    const int ax = frame.left * 15, ay = frame.top * 15;
    const int aw = (frame.right - frame.left) * 15, ah = (frame.bottom - frame.top) * 15;
    Started s(
        "[Window]\r\nWindowWaku=1\r\nSCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=2700\r\nSCREEN_H=1500\r\n"
        "WindowWakuAX=" +
        std::to_string(ax) + "\r\nWindowWakuAY=" + std::to_string(ay) + "\r\nWindowWakuAW=" + std::to_string(aw) +
        "\r\nWindowWakuAH=" + std::to_string(ah) + "\r\n");
    ASSERT_TRUE(s.app->WaitForWindow());
    EXPECT_TRUE(WaitFor([&] {
        const RECT rc = WindowRect(s.Window());
        return rc.left == 100 && rc.top == 80 && rc.right == 280 && rc.bottom == 180;
    }));
    ASSERT_TRUE(s.app->Close());
    const std::string profile = s.folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_X"), "1500");
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_W"), "2700");
    EXPECT_EQ(ProfileValue(profile, "Window", "WindowWakuAX"), std::to_string(ax));
}

TEST(WindowDragging, BodyAndTextFollowThePointerExactly) {
    // CallOption 1: a single press on the text drags too.
    Started s("[Window]\r\nSCREEN_X=1500\r\nSCREEN_Y=1500\r\nWindowWaku=1\r\n[Option]\r\nCallOption=1\r\n");
    ASSERT_TRUE(s.app->WaitForWindow());
    ASSERT_TRUE(BringToFront(s.Window()));
    const RECT before = WindowRect(s.Window());
    const RECT label = WindowRect(GetDlgItem(s.Window(), ids::clockLabel));
    const POINT onText{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    DragWithMouse(onText, {onText.x + 30, onText.y + 10});
    // The moves are messages the clock works through: wait until it has.
    WaitFor(
        [&] {
            return WindowRect(s.Window()).left - before.left == 30 && WindowRect(s.Window()).top - before.top == 10;
        },
        2000);
    RECT after = WindowRect(s.Window());
    EXPECT_EQ(after.left - before.left, 30);
    EXPECT_EQ(after.top - before.top, 10);
    EXPECT_EQ(after.right - after.left, before.right - before.left);

    // The body: the strip above the text.
    const POINT onBody{after.left + 5, after.top + 1};
    DragWithMouse(onBody, {onBody.x - 40, onBody.y + 25});
    WaitFor(
        [&] { return WindowRect(s.Window()).left - after.left == -40 && WindowRect(s.Window()).top - after.top == 25; },
        2000);
    const RECT body = WindowRect(s.Window());
    EXPECT_EQ(body.left - after.left, -40);
    EXPECT_EQ(body.top - after.top, 25);

    // Left and right held together: no move.
    DragWithMouse({body.left + 5, body.top + 1}, {body.left + 60, body.top + 40},
                  MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP);
    // A move, had there been one, shows within this time as the two above did.
    EXPECT_FALSE(WaitFor([&] { return WindowRect(s.Window()).left != body.left; }, 500));
    after = WindowRect(s.Window());
    EXPECT_EQ(after.left, body.left);
    EXPECT_EQ(after.top, body.top);
}

}  // namespace
}  // namespace quillet::e2e
