// The main window in this process told that its monitor's DPI changed, as Windows
// tells a per-monitor aware program: fonts, buttons, layout, the window's
// rectangle, the saved place and the dialogs it opens all follow.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/RecordEditorDesign.h"
#include "core/dialogs/OptionsDialogIds.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/dialogs/KeyCaptureDialog.h"
#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "core/settings/MainWindowDesign.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/ThreadDialogs.h"
#include "core/layout/Twips.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = MainWindowIds;
namespace design = MainWindowDesign;

RECT WindowRect(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc;
}

// A rectangle as text, so that a mismatch shows both.
std::string Text(const RECT& rc) {
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

RECT RectIn(HWND parent, HWND child) {
    RECT rc = WindowRect(child);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

LONG FontHeight(HWND control) {
    LOGFONTW lf{};
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font || GetObjectW(font, sizeof lf, &lf) != static_cast<int>(sizeof lf)) return 0;
    return lf.lfHeight;
}

LONG PointsAt(float points, int dpi) { return -std::lround(points * static_cast<float>(dpi) / 72.0f); }

int Px(int twips, int dpi) { return TwipsToPixels(twips, dpi); }

// The rectangle the system suggests when only the scale changes: the same top
// left, the size scaled.
RECT Scaled(const RECT& rc, int from, int to) {
    return {rc.left, rc.top, rc.left + MulDiv(rc.right - rc.left, to, from),
            rc.top + MulDiv(rc.bottom - rc.top, to, from)};
}

void SendDpiChanged(HWND window, int dpi, const RECT& suggested) {
    RECT copy = suggested;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&copy));
    test::MainWindowRig::Pump();
}

// Every visible control inside the client area, none over another, the labels
// across the whole width and the lowest button on the bottom edge.
void ExpectSoundLayout(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    std::vector<std::pair<int, RECT>> shown;
    for (int id : {ids::clockLabel, ids::stopwatchLabel, ids::optionsButton, ids::modeButton, ids::startStopButton,
                   ids::resetButton}) {
        const HWND control = GetDlgItem(window, id);
        if (IsWindowVisible(control)) shown.emplace_back(id, RectIn(window, control));
    }
    ASSERT_FALSE(shown.empty());
    int lowestButton = 0;
    for (const auto& [id, rc] : shown) {
        EXPECT_GE(rc.left, 0) << id;
        EXPECT_GE(rc.top, 0) << id;
        EXPECT_LE(rc.right, client.right) << id;
        EXPECT_LE(rc.bottom, client.bottom) << id;
        if (id == ids::clockLabel || id == ids::stopwatchLabel) {
            EXPECT_EQ(rc.right - rc.left, client.right) << id;
        } else {
            lowestButton = std::max<int>(lowestButton, rc.bottom);
        }
    }
    if (lowestButton > 0) {
        EXPECT_EQ(lowestButton, client.bottom);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            RECT both{};
            EXPECT_FALSE(IntersectRect(&both, &shown[i].second, &shown[j].second))
                << shown[i].first << " over " << shown[j].first;
        }
    }
}

struct DpiCase {
    const char* name;
    std::string profile;
    float labelPoints;
};

void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.name; }

class MainWindowDpi : public ::testing::TestWithParam<DpiCase> {
protected:
    void SetUp() override { ASSERT_TRUE(rig_.Open(GetParam().profile, keys_)); }
    HWND Window() const { return rig_.Window(); }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }

    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

// Started at 96 dpi, moved to a 144-dpi monitor and back: each time the labels'
// font, the buttons' font and size, the window's rectangle and the layout are
// those of the new DPI, and nothing is left of the old one. The system's
// rectangle lies elsewhere and is not simply half as large again, as when the
// window is dragged across the monitors' edge: the window takes exactly it.
TEST_P(MainWindowDpi, FollowsTheNewDpiAndComesBack) {
    const DpiCase& c = GetParam();
    const RECT startRect = WindowRect(Window());
    RECT at144 = Scaled(startRect, 96, 144);
    OffsetRect(&at144, 37, 23);
    at144.right += 11;
    at144.bottom += 7;
    for (const int dpi : {144, 96, 144, 96}) {
        SCOPED_TRACE(dpi);
        const RECT suggested = dpi == 144 ? at144 : startRect;
        SendDpiChanged(Window(), dpi, suggested);

        EXPECT_EQ(Text(WindowRect(Window())), Text(suggested)) << "the window takes the suggested rectangle";
        EXPECT_EQ(FontHeight(Item(ids::clockLabel)), PointsAt(c.labelPoints, dpi));
        EXPECT_EQ(FontHeight(Item(ids::stopwatchLabel)), PointsAt(c.labelPoints, dpi));
        for (int id : {ids::optionsButton, ids::modeButton, ids::startStopButton, ids::resetButton}) {
            EXPECT_EQ(FontHeight(Item(id)), PointsAt(design::kButtonFontPoints, dpi)) << id;
            const RECT rc = WindowRect(Item(id));
            EXPECT_EQ(rc.bottom - rc.top, Px(design::kButtonHeightTwips, dpi)) << id;
        }
        for (int id : {ids::startStopButton, ids::resetButton}) {
            const RECT rc = WindowRect(Item(id));
            EXPECT_EQ(rc.right - rc.left, Px(design::kSmallButtonWidthTwips, dpi)) << id;
        }
        // The label is one line of its font high: larger at 144 than at 96.
        const RECT label = WindowRect(Item(ids::stopwatchLabel));
        const int lineHeight = label.bottom - label.top;
        EXPECT_GE(lineHeight, -PointsAt(c.labelPoints, dpi));
        EXPECT_LE(lineHeight, -PointsAt(c.labelPoints, dpi) * 2);
        ExpectSoundLayout(Window());
    }
    // Up and back twice: the very rectangle it started with.
    EXPECT_EQ(Text(WindowRect(Window())), Text(startRect));
}

const std::string kBase = "[Window]\r\nDoubleRun=1\r\n";

INSTANTIATE_TEST_SUITE_P(
    Layouts, MainWindowDpi,
    ::testing::Values(DpiCase{"both_readings_and_all_buttons", kBase + "[Rayout]\r\nMode=2\r\n", 12.0f},
                      DpiCase{"stopwatch_view_in_a_large_bold_font",
                              kBase + "[FONT]\r\nSize=20\r\nBold=True\r\n[Rayout]\r\nMode=1\r\n", 20.0f},
                      DpiCase{"clock_alone_without_a_frame", kBase + "WindowWaku=1\r\n[Rayout]\r\nMode=0\r\n", 12.0f},
                      DpiCase{"no_buttons", kBase + "NotButton=1\r\n[Rayout]\r\nMode=3\r\n", 12.0f}),
    [](const ::testing::TestParamInfo<DpiCase>& info) { return std::string(info.param.name); });

class MainWindowOn144 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Open(kBase + "[Rayout]\r\nMode=2\r\n[StopWatch]\r\nWatching=0\r\nExitRecord=0\r\n", keys_));
    }
    HWND Window() const { return rig_.Window(); }
    void MoveTo144() { SendDpiChanged(Window(), 144, Scaled(WindowRect(Window()), 96, 144)); }

    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

// Posted by hand, without the system's rectangle (the screenshots do so): the
// window keeps its top left and grows in proportion, and comes back.
TEST_F(MainWindowOn144, APostedChangeWithoutARectangleScalesAboutTheCorner) {
    const RECT start = WindowRect(Window());
    PostMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    test::MainWindowRig::Pump();
    const RECT at144 = WindowRect(Window());
    EXPECT_EQ(at144.left, start.left);
    EXPECT_EQ(at144.top, start.top);
    EXPECT_EQ(at144.right - at144.left, std::lround((start.right - start.left) * 1.5));
    EXPECT_EQ(at144.bottom - at144.top, std::lround((start.bottom - start.top) * 1.5));
    EXPECT_EQ(FontHeight(GetDlgItem(Window(), ids::clockLabel)), PointsAt(12.0f, 144));
    ExpectSoundLayout(Window());
    PostMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
    test::MainWindowRig::Pump();
    EXPECT_EQ(Text(WindowRect(Window())), Text(start));
    // No DPI at all: nothing changes.
    PostMessageW(Window(), WM_DPICHANGED, 0, 0);
    test::MainWindowRig::Pump();
    EXPECT_EQ(Text(WindowRect(Window())), Text(start));
    EXPECT_EQ(FontHeight(GetDlgItem(Window(), ids::clockLabel)), PointsAt(12.0f, 96));
}

std::string ProfileValue(const std::string& profile, const std::string& key) {
    const std::string line = "\r\n" + key + "=";
    const std::size_t at = profile.find(line);
    if (at == std::string::npos) return {};
    const std::size_t start = at + line.size();
    return profile.substr(start, profile.find("\r\n", start) - start);
}

// The system stays at 96 dpi: the saved spot is in its twips (15 a pixel), the
// size in the window's own (10 a pixel at 144 dpi), so the clock comes back at
// the same spot and as large as it was.
TEST_F(MainWindowOn144, SavesItsSpotInTheSystemsTwipsAndItsSizeInItsOwn) {
    MoveTo144();
    const RECT rc = WindowRect(Window());
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    const std::string saved = rig_.SavedProfile();
    EXPECT_EQ(ProfileValue(saved, "SCREEN_X"), std::to_string(rc.left * 15));
    EXPECT_EQ(ProfileValue(saved, "SCREEN_Y"), std::to_string(rc.top * 15));
    EXPECT_EQ(ProfileValue(saved, "SCREEN_W"), std::to_string((rc.right - rc.left) * 10));
    EXPECT_EQ(ProfileValue(saved, "SCREEN_H"), std::to_string((rc.bottom - rc.top) * 10));
}

// Whatever a script left open: the capture dialog takes a key, the others Cancel.
void CloseEverything() {
    if (HWND capture = FindWindowW(KeyCaptureDialogIds::kWindowClass, nullptr)) {
        PostMessageW(GetDlgItem(capture, KeyCaptureDialogIds::keySink), WM_KEYDOWN, VK_PAUSE, 0);
    } else if (HWND dialog = test::VisibleDialog()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

// What a dialog shows of its DPI: a control's font and size.
struct ControlLook {
    LONG fontHeight = 0;
    int width = 0, height = 0;
};
ControlLook Read(HWND control) {
    const RECT rc = WindowRect(control);
    return {FontHeight(control), rc.right - rc.left, rc.bottom - rc.top};
}

struct DialogLooks {
    ControlLook options, capture, editor;
};

// Opens the options dialog, from it the key capture dialog of the first shortcut,
// then the record editor, each as a user would from the clock, and reads them.
DialogLooks OpenDialogs(HWND window) {
    namespace opt = OptionsDialogIds;
    DialogLooks seen;
    {
        test::ModalScript script({
                                     [&] {
                                         const HWND d = test::VisibleDialog();
                                         if (!d) return false;
                                         seen.options = Read(GetDlgItem(d, opt::shortcutButton0));
                                         PostMessageW(d, WM_COMMAND, MAKEWPARAM(opt::shortcutButton0, BN_CLICKED),
                                                      reinterpret_cast<LPARAM>(GetDlgItem(d, opt::shortcutButton0)));
                                         return true;
                                     },
                                     [&] {
                                         const HWND d = FindWindowW(KeyCaptureDialogIds::kWindowClass, nullptr);
                                         if (!d || !IsWindowVisible(d)) return false;
                                         seen.capture = Read(GetDlgItem(d, KeyCaptureDialogIds::instructionLabel));
                                         PostMessageW(GetDlgItem(d, KeyCaptureDialogIds::keySink), WM_KEYDOWN, VK_PAUSE,
                                                      0);
                                         return true;
                                     },
                                     [&] {
                                         const HWND d = test::VisibleDialog();
                                         if (!d || FindWindowW(KeyCaptureDialogIds::kWindowClass, nullptr))
                                             return false;
                                         PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                                         return true;
                                     },
                                 },
                                 &CloseEverything);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(ids::optionsButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, ids::optionsButton)));
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(script.TimedOut());
    }
    {
        test::ModalScript script({[&] {
                                     const HWND d = test::VisibleDialog();
                                     if (!d) return false;
                                     seen.editor = Read(GetDlgItem(d, IDOK));
                                     PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                                     return true;
                                 }},
                                 &CloseEverything);
        SendMessageW(window, WM_COMMAND, kKeyRecordEdit, 0);  // the menu's レコード編集
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(script.TimedOut());
    }
    return seen;
}

// On a 144-dpi monitor the options dialog, the key capture dialog it opens and the
// record editor open at 144 dpi although the system stays at 96: fonts and controls
// half as large again as the same dialogs opened before the move.
TEST_F(MainWindowOn144, ItsDialogsOpenAtItsDpi) {
    const DialogLooks at96 = OpenDialogs(Window());
    MoveTo144();
    const DialogLooks at144 = OpenDialogs(Window());
    struct Pair {
        const char* name;
        ControlLook before, after;
        float points;
    };
    const Pair pairs[] = {{"options", at96.options, at144.options, 9.0f},
                          {"capture", at96.capture, at144.capture, 9.0f},
                          {"editor", at96.editor, at144.editor, RecordEditorDesign::kButtonPoints}};
    for (const Pair& p : pairs) {
        EXPECT_EQ(p.before.fontHeight, PointsAt(p.points, 96)) << p.name;
        EXPECT_EQ(p.after.fontHeight, PointsAt(p.points, 144)) << p.name;
        ASSERT_GT(p.before.width, 0) << p.name;
        EXPECT_NEAR(p.after.width, p.before.width * 1.5, 1.0) << p.name;
        EXPECT_NEAR(p.after.height, p.before.height * 1.5, 1.0) << p.name;
    }
    EXPECT_EQ(at144.editor.width, Px(RecordEditorDesign::kButtonWidth, 144));
    EXPECT_EQ(at144.editor.height, Px(RecordEditorDesign::kButtonHeight, 144));
}

}  // namespace
}  // namespace quillet
