// The clock's own look, read from the real main window in this process: the
// labels' font as the window made it, and the colours it painted on the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/Handles.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/MainWindowRig.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

struct LookCase {
    const char* name;
    std::optional<std::string> profile;  // none: the first start
    const wchar_t* face;
    float points;
    bool bold;
    COLORREF text, back;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class MainWindowLook : public ::testing::TestWithParam<LookCase> {
protected:
    void SetUp() override {
        // Just after midnight, where the widest digits reach the label's edges.
        MainWindow::Options options;
        options.wall = &wall_;
        ASSERT_TRUE(rig_.Open(GetParam().profile, keys_, {}, options));
        // Above everything, painted: its pixels are on the screen.
        SetWindowPos(rig_.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        for (int i = 0; i < 10; ++i) {
            test::MainWindowRig::Pump();
            UpdateWindow(rig_.Window());
            Sleep(20);
        }
    }

    HWND Label() const { return GetDlgItem(rig_.Window(), MainWindowIds::clockLabel); }

    test::FixedWallClock wall_{test::FixedWallClock::At(2027, 1, 4, 0, 0, 8)};
    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

TEST_P(MainWindowLook, TheLabelsFontIsTheOneTheSettingsName) {
    const LookCase& c = GetParam();
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Label(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW lf{};
    ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    const WindowDC screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(lf.lfHeight, -std::lround(c.points * dpi / 72.0f));
    EXPECT_EQ(lf.lfWeight, c.bold ? FW_BOLD : FW_NORMAL);
    // Any face keeps its own character set: asking for the Japanese one would swap a Latin face.
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
}

TEST_P(MainWindowLook, TheLabelIsPaintedInTheSettingsColours) {
    const LookCase& c = GetParam();
    RECT rc{};
    GetWindowRect(Label(), &rc);
    wchar_t shown[16] = {};
    GetWindowTextW(Label(), shown, 16);
    EXPECT_STREQ(shown, L"00:00:08");  // the time it was given
    const WindowDC screen(nullptr);
    // Whatever the time, the text covers less of the label than its background does.
    int textPixels = 0, backPixels = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const COLORREF pixel = GetPixel(screen.get(), x, y);
            textPixels += pixel == c.text;
            backPixels += pixel == c.back;
        }
    }
    EXPECT_GT(backPixels, (rc.right - rc.left) * (rc.bottom - rc.top) / 2)
        << "the label's background is not the colour";
    EXPECT_GT(textPixels, 10) << "no pixel of the text colour in the label";
}

const std::string kBase = "[Window]\r\nDoubleRun=1\r\n";

INSTANTIATE_TEST_SUITE_P(
    Profiles, MainWindowLook,
    ::testing::Values(
        LookCase{"first_start", std::nullopt, L"ＭＳ Ｐゴシック", 12.0f, false, RGB(0, 255, 0), RGB(0, 0, 0)},
        LookCase{"japanese_face_bold_on_white",
                 kBase + "BackColor=16777215\r\n[FONT]\r\nName=ＭＳ ゴシック\r\nSize=20\r\nBold=True\r\nColor=255\r\n",
                 L"ＭＳ ゴシック", 20.0f, true, RGB(255, 0, 0), RGB(255, 255, 255)},
        LookCase{"system_colours", kBase + "BackColor=-2147483633\r\n[FONT]\r\nColor=-2147483630\r\n",
                 L"ＭＳ Ｐゴシック", 12.0f, false, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
