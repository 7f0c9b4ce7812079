// The main window in this process: the layered style and attributes it ends
// with for the transparency, opacity and click-through settings.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

#include "win32/keys/Win32KeyStates.h"
#include "core/menu/MenuRules.h"
#include "win32/kit/Handles.h"
#include "tests/support/MainWindowRig.h"
#include "win32/kit/WindowStyle.h"

namespace quillet {
namespace {

// Ends while still inside [Window], so a case's own lines, appended straight after it, are read as
// [Window] settings.
const std::string kBase = "[Window]\r\nDoubleRun=1\r\nBackColor=16711680\r\n";     // blue, which nothing else draws
// Opens a section of its own, so it has to come last in a profile: a [Window] line appended after
// it would land in [ShortCut].
const std::string kOptionsKey = "[ShortCut]\r\nCallOption=00000,00000000117\r\n";  // F6

struct Layered {
    bool layered = false, clickThrough = false;
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
};

// The attributes are read only from a layered window; otherwise key, alpha and flags keep their
// zeros. The call's result is not checked: if it fails, those zeros reach the comparisons.
Layered LayeredOf(HWND w) {
    Layered l;
    const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
    l.layered = (ex & WS_EX_LAYERED) != 0;
    l.clickThrough = (ex & WS_EX_TRANSPARENT) != 0;
    if (l.layered) GetLayeredWindowAttributes(w, &l.key, &l.alpha, &l.flags);
    return l;
}

// Filled by position, and the two bools sit side by side, so swapping them still compiles. The
// flags and alpha count only when a layered window is expected.
struct LayeringCase {
    const char* name;
    std::string profile;
    bool layered, clickThrough;
    DWORD flags;
    BYTE alpha;  // when LWA_ALPHA is among the flags
};

// googletest finds this through the argument's namespace and prints the name where it would
// otherwise dump the struct's bytes.
void PrintTo(const LayeringCase& c, std::ostream* os) { *os << c.name; }

class MainWindowLayering : public ::testing::TestWithParam<LayeringCase> {
protected:
    // Declared before the rig, so the key states handed to Open are destroyed after it.
    Win32KeyStates keys_;
    test::MainWindowRig rig_;
};

TEST_P(MainWindowLayering, EndsWithTheAttributesTheSettingsAskFor) {
    const LayeringCase& c = GetParam();
    ASSERT_TRUE(rig_.Open(kBase + c.profile, keys_));
    const Layered l = LayeredOf(rig_.Window());
    EXPECT_EQ(l.layered, c.layered);
    EXPECT_EQ(l.clickThrough, c.clickThrough);
    if (!c.layered) return;
    EXPECT_EQ(l.flags, c.flags);
    if (c.flags & LWA_ALPHA) {
        EXPECT_EQ(l.alpha, c.alpha);
    }
    // BackColor 16711680 is 0xFF0000, and a COLORREF keeps blue in its high byte, hence RGB(0, 0,
    // 255): the key is the background colour itself.
    if (c.flags & LWA_COLORKEY) {
        EXPECT_EQ(l.key, RGB(0, 0, 255));
    }
}

// Alpha is the percentage of 255, rounded: 50 gives 127.5, so 128; 80 gives 204; 20, the floor,
// gives 51, which 0 and -3 are raised to. 99.6 rounds to 100, which needs no layer. Click-through
// needs the layered style even when opaque, hence LWA_ALPHA with 255. The names become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Profiles, MainWindowLayering,
    ::testing::Values(LayeringCase{"opaque_is_no_layered_window", "", false, false, 0, 0},
                      LayeringCase{"key_alone", "Transparent=1\r\n", true, false, LWA_COLORKEY, 0},
                      LayeringCase{"half_opaque", "Opacity=50\r\n", true, false, LWA_ALPHA, 128},
                      LayeringCase{"half_opaque_over_a_key", "Opacity=50\r\nTransparent=1\r\n", true, false,
                                   LWA_ALPHA | LWA_COLORKEY, 128},
                      LayeringCase{"least_opacity", "Opacity=20\r\n", true, false, LWA_ALPHA, 51},
                      LayeringCase{"zero_is_the_least", "Opacity=0\r\n", true, false, LWA_ALPHA, 51},
                      LayeringCase{"minus_is_the_least", "Opacity=-3\r\n", true, false, LWA_ALPHA, 51},
                      LayeringCase{"beyond_is_opaque", "Opacity=500\r\n", false, false, 0, 0},
                      LayeringCase{"text_is_opaque", "Opacity=half\r\n", false, false, 0, 0},
                      LayeringCase{"a_fraction_rounds", "Opacity=99.6\r\n", false, false, 0, 0},
                      LayeringCase{"click_through", "ClickThrough=1\r\n" + kOptionsKey, true, true, LWA_ALPHA, 255},
                      LayeringCase{"click_through_over_a_key",
                                   "ClickThrough=1\r\nTransparent=1\r\nOpacity=80\r\n" + kOptionsKey, true, true,
                                   LWA_ALPHA | LWA_COLORKEY, 204},
                      LayeringCase{"no_click_through_without_a_way_back", "ClickThrough=1\r\n", false, false, 0, 0},
                      LayeringCase{"odd_flag_is_off", "ClickThrough=yes\r\n" + kOptionsKey, false, false, 0, 0}),
    [](const ::testing::TestParamInfo<LayeringCase>& info) { return std::string(info.param.name); });

// What WM_PRINT paints at a point of the client area: the window's own pixels,
// whatever the screen shows through them.
COLORREF PaintedBackground(HWND w) {
    const WindowDC screen(w);
    const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    // Made to match the window's DC: a new memory DC holds a one-pixel monochrome bitmap, and a
    // bitmap matching that would lose the colours.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), 8, 8));
    // Declared after the DC and the bitmap, so it is destroyed before them; GDI does not delete a
    // bitmap that is still selected.
    const SelectedObject selected(memory.get(), bitmap.get());
    // Sent, not posted, so the painting is done before the pixel is read. PRF_CHILDREN is left
    // out: the background is wanted, not the controls on it.
    SendMessageW(w, WM_PRINT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
    return GetPixel(memory.get(), 2, 2);
}

// Toggled on and off from the menu: the window paints the key while see-through,
// the background colour itself otherwise, and stops being layered when nothing needs it.
TEST(MainWindowLayeringToggle, TheKeyIsPaintedWhileSeeThroughAndTheLayerGoesWithIt) {
    Win32KeyStates keys;
    test::MainWindowRig rig;
    // Black, which the caption text and the button labels are drawn in.
    ASSERT_TRUE(rig.Open("[Window]\r\nDoubleRun=1\r\nBackColor=0\r\nTransparent=1\r\n[FONT]\r\nColor=65280\r\n", keys));
    const HWND w = rig.Window();
    // The same two colours as in the profile: BackColor 0 is black and the font's 65280 is
    // 0x00FF00, green. A black key would also cut holes in whatever is drawn in black.
    const COLORREF key = TransparencyKeyFor(RGB(0, 0, 0), RGB(0, 255, 0));
    EXPECT_NE(key, RGB(0, 0, 0));
    Layered l = LayeredOf(w);
    EXPECT_TRUE(l.layered);
    EXPECT_EQ(l.key, key);
    EXPECT_EQ(PaintedBackground(w), key);

    // The profile sets neither Opacity nor ClickThrough, so with see-through off nothing else
    // holds the layer.
    SendMessageW(w, WM_COMMAND, kKeySeeThrough, 0);
    test::MainWindowRig::Pump();
    EXPECT_EQ(rig.Main().Settings().SeeThrough, "0");
    EXPECT_FALSE(LayeredOf(w).layered);
    EXPECT_EQ(PaintedBackground(w), RGB(0, 0, 0));

    SendMessageW(w, WM_COMMAND, kKeySeeThrough, 0);
    test::MainWindowRig::Pump();
    l = LayeredOf(w);
    EXPECT_TRUE(l.layered);
    // Compared whole, so an LWA_ALPHA left over from the round trip would fail here.
    EXPECT_EQ(l.flags, static_cast<DWORD>(LWA_COLORKEY));
    EXPECT_EQ(l.key, key);
    EXPECT_EQ(PaintedBackground(w), key);
}

}  // namespace
}  // namespace quillet
