// Whatever placement the profile holds, the clock comes up whole on the screen,
// and comes back in the same place after a restart.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "QuilletProcess.h"
#include "core/settings/MainWindowDesign.h"

namespace quillet::e2e {
namespace {

namespace design = MainWindowDesign;

// The designed client area in pixels at 15 twips per pixel.
constexpr LONG kMinWidth = static_cast<LONG>(design::kClientWidthTwips) / 15;
constexpr LONG kMinHeight = static_cast<LONG>(design::kClientHeightTwips) / 15;

// Saved at 100, 80 and 180 × 100 pixels without a frame: stripped of the frame it
// has at start the window is less than 78 pixels high, so only kSizeApplyTimer's fit
// can make such a window pass.
constexpr const char* kFrameless =
    "WindowWaku=1\r\nSCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=2700\r\nSCREEN_H=1500\r\n";

struct ExtremeCase {
    const char* name;
    std::string window;           // keys of [Window]
    std::optional<RECT> exactly;  // where it must come, when the rules say so plainly
    bool sameAfterRestart = true;
};

// Failures name the case, not its bytes.
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

// Offsets that undo this system's frame, as the program would have measured them.
std::string MeasuredOffsets() {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE, WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    return "WindowWakuAX=" + std::to_string(frame.left * 15) + "\r\nWindowWakuAY=" + std::to_string(frame.top * 15) +
           "\r\nWindowWakuAW=" + std::to_string((frame.right - frame.left) * 15) +
           "\r\nWindowWakuAH=" + std::to_string((frame.bottom - frame.top) * 15) + "\r\n";
}

// Written for the 1024 × 768 test screen.
const ExtremeCase kCases[] = {
    {"Huge", "SCREEN_X=1e38\r\nSCREEN_Y=1e38\r\nSCREEN_W=1e38\r\nSCREEN_H=1e38\r\n", RECT{0, 0, 1024, 768}},
    {"HugeNegative", "SCREEN_X=-1e38\r\nSCREEN_Y=-1e38\r\nSCREEN_W=-1e38\r\nSCREEN_H=-1e38\r\n", {}},
    {"Billion", "SCREEN_X=1e9\r\nSCREEN_Y=1e9\r\nSCREEN_W=1e9\r\nSCREEN_H=1e9\r\n", RECT{0, 0, 1024, 768}},
    {"ShortRangeNegative", "SCREEN_X=0\r\nSCREEN_Y=-32768\r\nSCREEN_W=-32768\r\nSCREEN_H=-32768\r\n", {}},
    {"ZeroSize", "SCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=0\r\nSCREEN_H=0\r\n", {}},
    {"NegativeSize", "SCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=-2700\r\nSCREEN_H=-1\r\n", {}},
    {"OnePixelHigh", "SCREEN_X=1500\r\nSCREEN_Y=1200\r\nSCREEN_W=2700\r\nSCREEN_H=15\r\n",
     RECT{100, 80, 280, 80 + kMinHeight}},
    {"NotNumbers", "SCREEN_X=1500\r\nSCREEN_Y=nan\r\nSCREEN_W=1e39\r\nSCREEN_H=inf\r\n", {}},
    {"OnePixelOnTheRight", "SCREEN_X=15345\r\nSCREEN_Y=1200\r\nSCREEN_W=1800\r\nSCREEN_H=1500\r\n",
     RECT{904, 80, 1024, 180}},
    {"OnePixelAtTheBottom", "SCREEN_X=1500\r\nSCREEN_Y=11505\r\nSCREEN_W=2700\r\nSCREEN_H=1500\r\n",
     RECT{100, 668, 280, 768}},
    {"FramelessHugeOffsets",
     std::string(kFrameless) + "WindowWakuAX=1e38\r\nWindowWakuAY=-1e38\r\nWindowWakuAW=1e38\r\nWindowWakuAH=-1e38\r\n",
     RECT{0, 0, 1024, kMinHeight}},
    {"FramelessBillionOffsets",
     std::string(kFrameless) + "WindowWakuAX=1e9\r\nWindowWakuAY=1e9\r\nWindowWakuAW=1e9\r\nWindowWakuAH=1e9\r\n",
     RECT{0, 0, 1024, 768}},
    {"FramelessShortRangeOffsets",
     std::string(kFrameless) +
         "WindowWakuAX=-32768\r\nWindowWakuAY=-32768\r\nWindowWakuAW=-32768\r\nWindowWakuAH=-32768\r\n",
     RECT{0, 0, kMinWidth, kMinHeight}},
    // Offsets that move nothing leave the window its frameless size at every start,
    // which shrinks it by its frame each time: no same place after a restart.
    {"FramelessOffsetsNoNumbers",
     std::string(kFrameless) + "WindowWakuAX=nan\r\nWindowWakuAY=1e39\r\nWindowWakuAW=inf\r\nWindowWakuAH=-1e39\r\n",
     {},
     false},
    {"FramelessOnePixelOnTheRight",
     "WindowWaku=1\r\nSCREEN_X=15345\r\nSCREEN_Y=1200\r\nSCREEN_W=2700\r\nSCREEN_H=1500\r\n" + MeasuredOffsets(),
     RECT{844, 80, 1024, 180}},
};

RECT WorkAreaOf(HWND w) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// Wholly inside the area, no smaller than designed and no larger than the area.
bool Sane(const RECT& r, const RECT& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom &&
           r.right - r.left >= kMinWidth && r.bottom - r.top >= kMinHeight;
}

class ExtremePlacement : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremePlacement, ComesUpWholeOnTheScreenAndBackInPlace) {
    const ExtremeCase& c = GetParam();
    StartedClock s("[Window]\r\nDoubleRun=1\r\n" + c.window);
    ASSERT_TRUE(s.app->WaitForWindow());
    const RECT area = WorkAreaOf(s.Window());
    const RECT testScreen{0, 0, 1024, 768};
    ASSERT_TRUE(EqualRect(&area, &testScreen)) << "work area " << Text(area);
    if (c.window.find("WindowWaku=1") != std::string::npos) {
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE, WS_EX_TOOLWINDOW);
        ASSERT_LT(100 - (frame.bottom - frame.top), kMinHeight) << "the wait would not cover timeSetSize";
    }

    EXPECT_TRUE(WaitFor([&] { return Sane(WindowRect(s.Window()), area); })) << Text(WindowRect(s.Window()));
    const RECT first = WindowRect(s.Window());
    if (c.exactly) {
        EXPECT_TRUE(EqualRect(&first, &*c.exactly)) << Text(first) << " wanted " << Text(*c.exactly);
    }

    ASSERT_TRUE(s.app->Close());
    s.app = std::make_unique<QuilletProcess>(s.folder);
    ASSERT_TRUE(s.app->WaitForWindow());
    if (c.sameAfterRestart) {
        EXPECT_TRUE(WaitFor([&] {
            const RECT now = WindowRect(s.Window());
            return EqualRect(&now, &first) != FALSE;
        })) << Text(WindowRect(s.Window()))
            << " after " << Text(first);
    } else {
        EXPECT_TRUE(WaitFor([&] { return Sane(WindowRect(s.Window()), area); })) << Text(WindowRect(s.Window()));
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ExtremePlacement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::e2e
