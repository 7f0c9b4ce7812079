// A font larger than the labels' places: the window grows until every label that
// shows holds its whole text, framed or not, and keeps a size the user made larger.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>

#include "tests/support/MainWindowRig.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/Handles.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;

struct FitCase {
    const char* name;
    const char* window;  // keys of [Window] beyond the place
    const char* mode;
    const char* size;  // the font's points
    int widthTwips, heightTwips;
    bool keepsItsSize;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

std::string Profile(const FitCase& c) {
    return std::string("[FONT]\r\nSize=") + c.size + "\r\nBold=True\r\n[Window]\r\nDoubleRun=1\r\n" + c.window +
           "SCREEN_X=600\r\nSCREEN_Y=600\r\nSCREEN_W=" + std::to_string(c.widthTwips) +
           "\r\nSCREEN_H=" + std::to_string(c.heightTwips) + "\r\n[Rayout]\r\nMode=" + c.mode + "\r\n";
}

// The text's width in the label's own font.
int TextWidth(HWND label) {
    wchar_t text[32] = {};
    const int length = GetWindowTextW(label, text, 32);
    const WindowDC dc(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text, length, &size);
    SelectObject(dc.get(), old);
    return size.cx;
}

class MainWindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(MainWindowFit, EveryLabelThatShowsHoldsItsWholeText) {
    const FitCase& c = GetParam();
    Win32KeyStates keys;
    test::MainWindowRig rig;
    ASSERT_TRUE(rig.Open(Profile(c), keys));
    // The frameless size is put back a moment after the start.
    test::MainWindowRig::PumpUntil([] { return false; }, 100);
    const HWND window = rig.Window();
    RECT client{};
    GetClientRect(window, &client);
    int shown = 0;
    for (int id : {ids::clockLabel, ids::stopwatchLabel}) {
        const HWND label = GetDlgItem(window, id);
        if (!IsWindowVisible(label)) continue;
        ++shown;
        RECT rc{};
        GetWindowRect(label, &rc);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_LE(TextWidth(label), rc.right - rc.left) << "label " << id;
        EXPECT_LE(rc.right, client.right) << "label " << id;
        EXPECT_LE(rc.bottom, client.bottom) << "label " << id;
    }
    EXPECT_GT(shown, 0);
    if (c.keepsItsSize) {
        // 1440 twips to the inch: the size as saved, in pixels of this screen.
        const WindowDC screen(nullptr);
        const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
        RECT rc{};
        GetWindowRect(window, &rc);
        EXPECT_NEAR(rc.right - rc.left, MulDiv(c.widthTwips, dpi, 1440), 1);
        EXPECT_NEAR(rc.bottom - rc.top, MulDiv(c.heightTwips, dpi, 1440), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, MainWindowFit,
    ::testing::Values(FitCase{"StopwatchFramed", "", "1", "20", 1935, 1620, false},
                      FitCase{"StopwatchFrameless", "WindowWaku=1\r\n", "1", "20", 1935, 1620, false},
                      FitCase{"BothLabelsWithoutButtons", "NotButton=1\r\n", "2", "24", 1935, 900, false},
                      FitCase{"ClockLargerThanItNeeds", "", "0", "20", 6000, 3000, true},
                      FitCase{"TheDesignsFontFitsTheDesignsSize", "", "1", "12", 1935, 1620, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
