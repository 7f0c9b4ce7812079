// The options dialog on real windows, driven from a timer inside its own modal loop.
#include "win32/dialogs/OptionsDialog.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/dialogs/OptionsDialogIds.h"
#include "win32/kit/WinText.h"
#include "tests/support/FieldLabels.h"
#include "tests/support/RunKeyValue.h"
#include "tests/support/SpokenNames.h"
#include "tests/support/TextFit.h"
#include "tests/support/ThreadDialogs.h"

namespace quillet {
namespace {

namespace ids = OptionsDialogIds;

// Dialog() finds the dialog by this exact title, so if the two ever differ the steps that wait for
// it keep returning false until the script times out. The \x3000 escape is a full-width space, and
// it ends where it does because the character after it is no hexadecimal digit.
constexpr wchar_t kCaption[] = L"オプション画面\x3000クイレット Ver1.06";

// Closes the boxes and the dialog a script left open.
void CloseEverything() {
    // A box runs its own modal loop above the dialog, so its OK is posted before the dialog's
    // Cancel; the code that opened the box has to go on before the dialog can end. Posting returns
    // at once, where sending would run the closing from inside this function.
    for (const wchar_t* title : {L"入力エラー", L"エラー"}) {
        if (HWND box = FindWindowW(L"#32770", title)) PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    if (HWND dialog = FindWindowW(L"#32770", kCaption)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The dialog driven from inside its own modal loop.
class Script : public test::ModalScript {
public:
    // A step returns false to be tried again later and true once it has done its work. Show blocks
    // until the dialog closes, so the last step of a script has to click OK or Cancel, and
    // CloseEverything is there for a script that does not get that far.
    explicit Script(std::vector<Step> steps) : ModalScript(std::move(steps), &CloseEverything) {}
};

// The lookup is made afresh at each call, so nothing here holds a stale handle, and a null result
// after Show means that the dialog is really gone.
HWND Dialog() { return FindWindowW(L"#32770", kCaption); }
// GetDlgItem searches direct children and ignores visibility, so a control can be read or clicked
// while another page is in view.
HWND Item(int id) { return GetDlgItem(Dialog(), id); }

std::string Text(HWND hwnd) {
    // The buffer starts zeroed, so a window that is not there reads as an empty string. Texts
    // longer than 255 characters are cut.
    wchar_t buf[256] = {};
    GetWindowTextW(hwnd, buf, 256);
    return WideToUtf8(buf);
}

void Click(int id) {
    // Posted, because the handler may open a message box or a dialog, and sending would hold the
    // script's step until that closed. The message goes to the dialog and not through the button,
    // so a check box would not toggle; the tests send BM_CLICK to those.
    PostMessageW(Dialog(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
}

// Dialog keys such as Tab, Enter and Escape are handled as the message loop takes them from the
// queue, so the key has to be posted to the focused control; a sent one would pass that handling
// by. In the key-up value, 0xC0000001 is a repeat count of 1 with the two top bits set, for a key
// that was down and is being released.
void Key(WPARAM vk) {
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : Dialog(), WM_KEYDOWN, vk, 1);
    PostMessageW(focus ? focus : Dialog(), WM_KEYUP, vk, 0xC0000001);
}

// A step that waits for the dialog, then runs `body` on it once.
Script::Step OnDialog(std::function<void()> body) {
    // The closure owns the body, since the argument is gone by the time the timer runs the step.
    // The step counts as done after one run, whatever the body did, so a body that must wait for
    // something needs a step of its own that returns false.
    return [body = std::move(body)] {
        if (!Dialog() || !IsWindowVisible(Dialog())) return false;
        body();
        return true;
    };
}

// The text of a message box with the given title, closed once it is read.
Script::Step AnswerBox(const wchar_t* title, std::vector<std::string>& seen) {
    // Takes one box per step: a script lists as many of these as it expects boxes. The vector is
    // held by reference and the title as a bare pointer, so both must outlive the script.
    return [title, &seen] {
        HWND box = FindWindowW(L"#32770", title);
        if (!box || !IsWindowVisible(box)) return false;
        // 0xFFFF is the control id that a message box gives its text.
        seen.push_back(Text(GetDlgItem(box, 0xFFFF)));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    };
}

AppSettings Record() {
    // The tests compare against these values, so a change here moves their expectations.
    // CarryStopwatch starts as "1", for example, and one click on its box must store "0".
    AppSettings s = test::SettingsWith({{&AppSettings::CaptionItem, "時刻"},
                                        {&AppSettings::OptionsClickChoice, "0"},
                                        {&AppSettings::LayoutMode, "1"},
                                        {&AppSettings::CarryStopwatch, "1"}});
    // Each entry is the modifier digits, a comma and the virtual-key code. 116 is F5, "00100" with
    // 65 shows as SHIFT + A, "00001" with 84 as CTRL + T, and an entry of zeros is unset.
    s.Shortcut = {"00000,00000000116", "00000,00000000000", "00100,00000000065",
                  "00000,00000000000", "00000,00000000000", "00001,00000000084"};
    return s;
}

ShortcutArrays KeysOf(const AppSettings& s) {
    // Show takes the settings' texts and these parsed arrays side by side, so a test has to start
    // with the two in agreement. ShortcutLatch is not filled from the settings.
    ShortcutArrays keys;
    for (std::size_t i = 0; i < kShortcutCount; ++i) {
        const ParsedShortcut p = ParseShortcutText(s.Shortcut[i]);
        keys.ShortcutShift[i] = p.shift;
        keys.ShortcutKeyCode[i] = p.keyCode;
    }
    return keys;
}

auto Fields(const AppSettings& s) {
    // The tuple holds references, not copies: the settings must outlive it, and the "before" side
    // of a comparison has to be a real copy taken before Show. A setting not listed here goes
    // uncompared; the chime's are in ChimeFields.
    return std::tie(s.FontName, s.FontSize, s.FontBold, s.FontItalic, s.FontUnderline, s.FontColor, s.BackColor,
                    s.SeeThrough, s.HideButtons, s.Topmost, s.CaptionItem, s.ScreenX, s.ScreenY, s.ScreenW, s.ScreenH,
                    s.ClockFormat, s.AllowSecondCopy, s.Frameless, s.FrameOffsetX, s.FrameOffsetY, s.FrameOffsetW,
                    s.FrameOffsetH, s.Shortcut, s.OptionsClickChoice, s.LayoutMode, s.CarryStopwatch, s.StopwatchOn,
                    s.StopwatchReading, s.Opacity, s.ClickThrough);
}

// No virtual-key code is negative, so this cannot be mistaken for a press. Zero would not do, as
// it is the code of an unset entry.
constexpr std::int32_t kCancelled = -1;  // a press that cancels the capture

// Writes what a capture of `code` with `shift` would, and returns its display text;
// a press of kCancelled writes nothing and returns nothing.
OpenKeyCapture FakeCapture(AppSettings& s, ShortcutArrays& keys,
                           std::vector<std::pair<std::int16_t, std::int32_t>> presses,
                           std::vector<std::string>& captions, std::function<void(int call)> atCall = {}) {
    // The count is shared on the heap so that copies of the callable go on with one count, and so
    // that the lambda can advance it without being mutable. The list of presses must not be empty,
    // because the index is held to its size minus one.
    auto calls = std::make_shared<int>(0);
    return [&s, &keys, presses, &captions, atCall, calls](HWND owner, int entry,
                                                          const std::string& caption) -> std::optional<std::string> {
        // The capture has to be owned by the options dialog, which is open whenever this is
        // called.
        EXPECT_EQ(owner, Dialog());
        captions.push_back(caption);
        // Runs with the zero-based number of the call, before this call writes anything, so it
        // sees the dialog as the previous press left it. The duplicate test uses call 1 to look at
        // the red button.
        if (atCall) atCall(*calls);
        // The last press repeats once the list is used up.
        const auto [shift, code] = presses[std::min(static_cast<std::size_t>(*calls), presses.size() - 1)];
        ++*calls;
        // The caption and the count are already recorded here, so a cancelled capture still counts
        // as opened, while the settings and the arrays stay untouched.
        if (code == kCancelled) return std::nullopt;
        const auto i = static_cast<std::size_t>(entry);
        // The arrays and the stored text are written together, as KeysOf would pair them. A press
        // of {0, 117} on entry 1 leaves key code 117 in the array and "00000,00000000117" in the
        // settings.
        keys.ShortcutShift[i] = shift;
        keys.ShortcutKeyCode[i] = code;
        s.Shortcut[i] = ShortcutStoredText(shift, code);
        return ShortcutCaption(keys, entry);
    };
}

void ShowTab(int tab) {
    HWND control = Item(ids::tabs);
    // TCM_SETCURSEL moves the selection without telling the parent, so the notification that
    // switches the page is made by hand below. Both are sent, not posted, so the new page is in
    // place when this returns.
    SendMessageW(control, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    NMHDR header{control, static_cast<UINT_PTR>(ids::tabs), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(Dialog(), WM_NOTIFY, ids::tabs, reinterpret_cast<LPARAM>(&header));
}

// The Cancel path: Show returns false and the settings compare equal to the copy taken before. A
// title the list does not contain leaves the list without a selection, and Cancel must not turn
// that into a listed title.
TEST(OptionsDialog, OpensOnTheFirstTabWithItsCaptionAndCancelChangesNothing) {
    AppSettings s = Record();
    s.CaptionItem = "0";  // outside the list
    ShortcutArrays keys = KeysOf(s);
    const AppSettings before = s;
    // These start with values the checks reject, so a step that never ran cannot pass: -1 is no
    // tab, and 0 would be a selected title where CB_ERR is expected.
    int selectedTab = -1, titleSelection = 0;
    bool fontVisible = false, windowTabHidden = false;
    std::vector<std::string> shortCutCaptions;
    std::vector<std::string> captured;
    Script script({OnDialog([&] {
        selectedTab = static_cast<int>(SendMessageW(Item(ids::tabs), TCM_GETCURSEL, 0, 0));
        fontVisible = IsWindowVisible(Item(ids::fontButton)) != FALSE;
        windowTabHidden = IsWindowVisible(Item(ids::topmostCheck)) == FALSE;
        titleSelection = static_cast<int>(SendMessageW(Item(ids::titleList), CB_GETCURSEL, 0, 0));
        for (int i = 0; i < kShortcutCount; ++i) shortCutCaptions.push_back(Text(Item(ids::shortcutButton0 + i)));
        Click(ids::cancelButton);
    })});
    // No shortcut button is clicked, so the capture is not called; its one press is there because
    // FakeCapture needs a list that is not empty.
    EXPECT_FALSE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    ASSERT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(selectedTab, 0);
    EXPECT_TRUE(fontVisible);
    EXPECT_TRUE(windowTabHidden);
    EXPECT_EQ(titleSelection, CB_ERR);
    EXPECT_EQ(shortCutCaptions,
              (std::vector<std::string>{"F5", "未設定", "SHIFT + A", "未設定", "未設定", "CTRL + T"}));
    EXPECT_TRUE(Fields(s) == Fields(before));
    EXPECT_EQ(Dialog(), nullptr);
}

// Changes made on several pages must all survive until OK, whichever page is in view at the end,
// and settings that no step touched must keep their values.
TEST(OptionsDialog, OkStoresTheCheckBoxesTheLayoutAndTheTitle) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    Script script({OnDialog([] {
        ShowTab(1);
        // BM_SETCHECK changes the box without notifying the dialog, so these two reach the
        // settings only if the dialog reads the boxes themselves. BM_CLICK, used below, toggles a
        // control and notifies as a user's click does.
        SendMessageW(Item(ids::topmostCheck), BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(Item(ids::framelessCheck), BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(Item(ids::layoutChoice0 + 2), BM_CLICK, 0, 0);
        SendMessageW(Item(ids::titleList), CB_SETCURSEL, 6, 0);  // ストップウォッチ
        ShowTab(4);
        SendMessageW(Item(ids::keepStopwatchCheck), BM_CLICK, 0, 0);
        ShowTab(5);
        SendMessageW(Item(ids::clockFormatChoice0 + 1), BM_CLICK, 0, 0);
        SendMessageW(Item(ids::hour12Check), BM_CLICK, 0, 0);
        Click(ids::okButton);
    })});
    EXPECT_TRUE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(s.Topmost, "1");
    EXPECT_EQ(s.Frameless, "1");
    EXPECT_EQ(s.HideButtons, "0");
    // The layout is stored counting from one, so the third choice, layoutChoice0 + 2, gives "3".
    // The clock format counts from zero: clockFormatChoice0 + 1 gives "1".
    EXPECT_EQ(s.LayoutMode, "3");
    EXPECT_EQ(s.CaptionItem, "ストップウォッチ");
    EXPECT_EQ(s.CarryStopwatch, "0");
    EXPECT_EQ(s.ClockFormat, "1");
    EXPECT_EQ(s.TwelveHourClock, "1");
    // Neither value is set by Record or by the script: these are the starting ones, carried
    // through OK unchanged. 65280 is 0x00FF00, pure green.
    EXPECT_EQ(s.FontColor, "65280");
    EXPECT_EQ(s.FontSize, "12");
}

// Entry 1 is given F5, which entry 0 already has, and then F6. The first press brings the box and
// the red button and the capture opens again; the second is unique and ends the loop.
TEST(OptionsDialog, ADuplicateShortcutTurnsItsButtonRedUntilAUniqueKeyIsGiven) {
    AppSettings s = Record();  // entry 0 is F5
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured, boxes;
    LONG_PTR backAtLoad = 0, backWhileDuplicate = 0, backAfter = 0;
    COLORREF shownWhileDuplicate = 0;
    std::string captionWhileDuplicate;
    // The red state lasts only from the duplicate to the next accepted key, so it is read from
    // inside the second capture, when the box is closed and F6 is not yet written.
    const OpenKeyCapture capture = FakeCapture(s, keys, {{0, 116}, {0, 117}}, captured, [&](int call) {
        if (call != 1) return;
        HWND button = Item(ids::shortcutButton0 + 1);
        backWhileDuplicate = GetWindowLongPtrW(button, GWLP_USERDATA);
        captionWhileDuplicate = Text(button);
        // Paints what is pending first; otherwise the pixel read below could still be from before
        // the button turned red.
        UpdateWindow(button);
        RECT rc{};
        GetClientRect(button, &rc);
        HDC dc = GetDC(button);
        shownWhileDuplicate = GetPixel(dc, rc.right / 4, rc.bottom / 2);
        ReleaseDC(button, dc);
    });
    Script script({OnDialog([&] {
                       ShowTab(2);
                       backAtLoad = GetWindowLongPtrW(Item(ids::shortcutButton0 + 1), GWLP_USERDATA);
                       Click(ids::shortcutButton0 + 1);
                   }),
                   AnswerBox(L"入力エラー", boxes), OnDialog([&] {
                       if (captured.size() < 2) return;
                       // GWLP_USERDATA is where the button's back colour is kept, so reading it
                       // shows the colour the button is to be drawn in without taking a pixel.
                       backAfter = GetWindowLongPtrW(Item(ids::shortcutButton0 + 1), GWLP_USERDATA);
                       Click(ids::cancelButton);
                   })});
    EXPECT_FALSE(OptionsDialog::Show(nullptr, s, keys, capture, "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    // The capture opened twice for the same entry, and its caption names that entry both times.
    EXPECT_EQ(captured, (std::vector<std::string>{"キー入力画面 開始・停止", "キー入力画面 開始・停止"}));
    EXPECT_EQ(boxes, std::vector<std::string>{"同一キーがあります。\r\n「機能変更」で使われています。"});
    // The cast compares the low 32 bits, so it makes no difference whether the value was
    // sign-extended when it was stored in a 64-bit LONG_PTR.
    EXPECT_EQ(static_cast<DWORD>(backAtLoad), 0x80000009u);
    // A COLORREF has red in its lowest byte, so 0x0000FF is the RGB(255, 0, 0) found on the screen
    // below. After the unique key the button is white, 0xFFFFFF, and not back at the value it had
    // at load.
    EXPECT_EQ(backWhileDuplicate, 0x0000FF);
    EXPECT_EQ(captionWhileDuplicate, "F5");
    EXPECT_EQ(shownWhileDuplicate, RGB(255, 0, 0));
    EXPECT_EQ(backAfter, 0xFFFFFF);
    // Cancel keeps what the capture wrote.
    EXPECT_EQ(s.Shortcut[1], "00000,00000000117");
    // The capture writes straight into the caller's settings and arrays, and Cancel does not roll
    // that back.
    EXPECT_EQ(keys.ShortcutKeyCode[1], 117);
}

// A cancel must restore the entry's stored text, its array values, its latch, its caption and its
// colour, even when a refused duplicate was written in between. The cases cross an unset and a set
// entry with a cancel at once and one after a duplicate.
TEST(OptionsDialog, ACancelledCaptureLeavesTheEntryItsButtonAndItsColourAsTheyWere) {
    struct Case {
        const char* name;
        int entry;
        std::vector<std::pair<std::int16_t, std::int32_t>> presses;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"unset, cancelled at once", 1, {{0, kCancelled}}, 0},
        {"set, cancelled at once", 2, {{0, kCancelled}}, 0},
        // The duplicate was written meanwhile; the cancel puts back what was there
        // before the click and ends the loop.
        {"unset, a duplicate, then cancelled", 1, {{0, 116}, {0, kCancelled}}, 1},
        {"set, a duplicate, then cancelled", 2, {{0, 116}, {0, kCancelled}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s = Record();              // entry 0 F5, 1 unset, 2 SHIFT + A
        // The trailing space would be lost if the entry were formatted again from the arrays, so
        // the comparison shows that the very text was put back.
        s.Shortcut[2] = "00100,00000000065 ";  // hand-edited: kept to the byte
        ShortcutArrays keys = KeysOf(s);
        // Set before the copy is taken, so a latch cleared along the way shows as a difference.
        keys.ShortcutLatch[c.entry] = true;
        const AppSettings before = s;
        const ShortcutArrays keysBefore = keys;
        std::vector<std::string> captured, boxes;
        std::string captionBefore, captionAfter;
        LONG_PTR backBefore = 0, backAfter = 0;
        Script script({OnDialog([&] {
                           ShowTab(2);
                           captionBefore = Text(Item(ids::shortcutButton0 + c.entry));
                           backBefore = GetWindowLongPtrW(Item(ids::shortcutButton0 + c.entry), GWLP_USERDATA);
                           Click(ids::shortcutButton0 + c.entry);
                       }),
                       [&] {
                           // One step serves cases with and without a box: while a box is up it is
                           // noted and closed, and returning false has the step tried again. Once
                           // no box is left, the wait is for the expected number of captures.
                           if (HWND box = FindWindowW(L"#32770", L"入力エラー"); box && IsWindowVisible(box)) {
                               boxes.push_back(Text(GetDlgItem(box, 0xFFFF)));
                               PostMessageW(box, WM_COMMAND, IDOK, 0);
                               return false;
                           }
                           if (captured.size() < c.presses.size()) return false;
                           captionAfter = Text(Item(ids::shortcutButton0 + c.entry));
                           backAfter = GetWindowLongPtrW(Item(ids::shortcutButton0 + c.entry), GWLP_USERDATA);
                           // OK rather than Cancel, so that the comparison also covers what OK
                           // writes for the shortcuts.
                           Click(ids::okButton);
                           return true;
                       }});
        EXPECT_TRUE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, c.presses, captured), "12:34:56"));
        EXPECT_FALSE(script.TimedOut());
        EXPECT_EQ(captured.size(), c.presses.size());  // no capture after the cancel
        EXPECT_EQ(boxes.size(), c.boxes);
        EXPECT_EQ(captionAfter, captionBefore);
        EXPECT_EQ(backAfter, backBefore);
        EXPECT_EQ(static_cast<DWORD>(backBefore), 0x80000009u);
        EXPECT_TRUE(Fields(s) == Fields(before));  // OK stored the shortcuts as they were too
        EXPECT_EQ(keys.ShortcutShift, keysBefore.ShortcutShift);
        EXPECT_EQ(keys.ShortcutKeyCode, keysBefore.ShortcutKeyCode);
        EXPECT_EQ(keys.ShortcutLatch, keysBefore.ShortcutLatch);
    }
}

// Deleting a shortcut takes effect at once in both the settings and the arrays, as a capture does,
// so the Cancel that follows leaves the entry empty. Entry 0 is checked to show that just the one
// row was cleared.
TEST(OptionsDialog, DeleteClearsTheEntryAtOnceAndCancelKeepsIt) {
    AppSettings s = Record();  // entry 2 is SHIFT + A
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::string caption;
    Script script({OnDialog([] {
                       ShowTab(2);
                       Click(ids::shortcutDelete0 + 2);
                   }),
                   OnDialog([&] {
                       // The Delete click was posted by the step before. Timer messages are handed
                       // out only when no posted message is waiting, so the click has been handled
                       // by the time this step runs.
                       caption = Text(Item(ids::shortcutButton0 + 2));
                       Click(ids::cancelButton);
                   })});
    EXPECT_FALSE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(caption, "未設定");
    EXPECT_EQ(s.Shortcut[2], "00000,00000000000");
    EXPECT_EQ(keys.ShortcutKeyCode[2], 0);
    EXPECT_EQ(keys.ShortcutShift[2], 0);
    EXPECT_EQ(s.Shortcut[0], "00000,00000000116");
}

// A visible system dialog owned by the options dialog that has the control `id`.
HWND OwnedDialogWith(int id) {
    // Walks the top-level dialog windows, passing the last one found as the place to go on from.
    // The owner tells this dialog's children from those of other programs, and the control id
    // tells the font dialog from the colour dialog. The options dialog must be open, since its
    // handle is what the owner is compared with.
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) == Dialog() && IsWindowVisible(w) && GetDlgItem(w, id)) return w;
    }
    return nullptr;
}

constexpr int kFontNameList = 1136;  // the font dialog's list of faces
constexpr int kColourRed = 706;      // the colour dialog's red field, in its custom part

// Both colours start as 0. Confirming 0 again for the background is refused with a box, and the
// colour dialog then comes back; red 255 makes the colours differ and is accepted.
TEST(OptionsDialog, EqualColoursAreRefusedUntilTheColourDialogGivesAnother) {
    AppSettings s = Record();
    s.FontColor = s.BackColor = "0";  // a hand-edited profile
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured, boxes;
    bool customPartOpen = false;
    Script script({OnDialog([] { Click(ids::fontButton); }),
                   [] {
                       HWND font = OwnedDialogWith(kFontNameList);
                       if (font) PostMessageW(font, WM_COMMAND, IDOK, 0);
                       return font != nullptr;
                   },
                   [] {
                       // The font dialog was only posted its OK, so this waits until it has
                       // closed. A click posted earlier could reach the options dialog while the
                       // font dialog was still over it.
                       if (OwnedDialogWith(kFontNameList)) return false;
                       Click(ids::backColourButton);
                       return true;
                   },
                   [&] {
                       // Confirming the very colour the text has: refused.
                       HWND colour = OwnedDialogWith(kColourRed);
                       if (!colour) return false;
                       customPartOpen = IsWindowVisible(GetDlgItem(colour, kColourRed)) != FALSE;
                       PostMessageW(colour, WM_COMMAND, IDOK, 0);
                       return true;
                   },
                   AnswerBox(L"エラー", boxes),
                   [] {
                       HWND colour = OwnedDialogWith(kColourRed);
                       if (!colour) return false;
                       // Green and blue stay 0 from the colour the dialog opened with, so a red of
                       // 255 gives the COLORREF 255, stored as "255".
                       SetWindowTextW(GetDlgItem(colour, kColourRed), L"255");
                       PostMessageW(colour, WM_COMMAND, IDOK, 0);
                       return true;
                   },
                   [] {
                       // Waits for both the colour dialog and the error box to be gone, so a
                       // second refusal would end as a timeout and not as a pass.
                       if (OwnedDialogWith(kColourRed) || FindWindowW(L"#32770", L"エラー")) return false;
                       Click(ids::okButton);
                       return true;
                   }});
    EXPECT_TRUE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(boxes, std::vector<std::string>{"背景色と文字色を同じにすることはできません。"});
    EXPECT_TRUE(customPartOpen);  // the font dialog's flags stay with the one common dialog
    EXPECT_EQ(s.BackColor, "255");
    EXPECT_EQ(s.FontColor, "0");
}

TEST(OptionsDialog, TabMovesTheFocusEnterIsOkAndEscapeIsCancel) {
    struct Case {
        const char* what;
        WPARAM key;
        bool ok;
    };
    for (const Case& c : {Case{"Enter", VK_RETURN, true}, Case{"Escape", VK_ESCAPE, false}}) {
        AppSettings s = Record();
        ShortcutArrays keys = KeysOf(s);
        std::vector<std::string> captured;
        std::vector<int> focused;
        const auto focusId = [] { return GetDlgCtrlID(GetFocus()); };
        Script script({OnDialog([&] {
                           ShowTab(1);
                           // This is what tells the two keys apart afterwards: Enter must store it
                           // as "1", and Escape must leave Topmost at "0".
                           SendMessageW(Item(ids::topmostCheck), BM_SETCHECK, BST_CHECKED, 0);
                           focused.push_back(focusId());
                           Key(VK_TAB);
                       }),
                       [&] {
                           focused.push_back(focusId());
                           Key(VK_TAB);
                           return true;
                       },
                       [&] {
                           focused.push_back(focusId());
                           // The focus is on a check box by now, so Enter has to reach the OK
                           // button as the dialog's default and Escape has to work as Cancel from
                           // an ordinary control.
                           Key(c.key);
                           return true;
                       }});
        EXPECT_EQ(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"), c.ok)
            << c.what;
        EXPECT_FALSE(script.TimedOut()) << c.what;
        EXPECT_EQ(s.Topmost, c.ok ? "1" : "0") << c.what;
        // The tab control first, then the first two controls of the page in view.
        EXPECT_EQ(focused, (std::vector<int>{ids::tabs, ids::topmostCheck, ids::hideButtonsCheck})) << c.what;
    }
}

// A group box paints only its line: after a change of page, everything inside the
// window tab's layout group box is painted anew, so nothing of the shortcut page stays.
TEST(OptionsDialog, ATabChangeRepaintsTheInsideOfTheGroupBoxes) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    int leftUnpainted = -1;
    // Everything is measured inside one step. Back in the message loop, the pending paint would be
    // carried out and the update region would be empty.
    Script script({OnDialog([&] {
        ShowTab(2);  // the shortcuts
        UpdateWindow(Dialog());
        // Completes the painting still owed to the dialog and its children, so that the region
        // read below comes from the change to the window tab and from nothing earlier.
        RedrawWindow(Dialog(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ShowTab(1);  // the window tab, with the layout group box where the shortcut rows were
        RECT group{};
        GetWindowRect(Item(ids::layoutGroup), &group);
        // GetUpdateRgn answers in the dialog's client coordinates, so the group's screen rectangle
        // is mapped to those, its two corners as two points.
        MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&group), 2);
        // Leaves out the edge, where the group box draws its own line.
        InflateRect(&group, -4, -4);
        const HRGN update = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(Dialog(), update, FALSE);
        const HRGN inside = CreateRectRgnIndirect(&group);
        // Takes the update region away from the inside of the box: what remains would not be
        // repainted. NULLREGION means nothing remains, and a failed call returns ERROR, a
        // different value, so it cannot pass.
        leftUnpainted = CombineRgn(inside, inside, update, RGN_DIFF);
        DeleteObject(inside);
        DeleteObject(update);
        Click(ids::cancelButton);
    })});
    OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56");
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(leftUnpainted, NULLREGION);
}

TEST(OptionsDialog, CtrlTabTurnsThePagesBothWays) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::vector<int> pages;
    // Posted key messages do not change the key state a program reads with GetKeyState, so Ctrl
    // and Shift are set in the thread's keyboard state, where 0x80 marks a key as down. They stay
    // down until the last step clears them.
    const auto press = [](bool shift) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = 0x80;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        Key(VK_TAB);
    };
    const auto page = [&] {
        pages.push_back(static_cast<int>(SendMessageW(Item(ids::tabs), TCM_GETCURSEL, 0, 0)));
        // Checks the page as well as the tab: the selected tab's own control has to be visible,
        // topmostCheck for tab 1 and fontButton for the first.
        return IsWindowVisible(Item(pages.back() == 1 ? ids::topmostCheck : ids::fontButton)) != FALSE;
    };
    bool shownPages = true;
    Script script({OnDialog([&] { press(false); }),
                   [&] {
                       // page() stands first so that it is called, and the page recorded, even
                       // when an earlier check has already failed.
                       shownPages = page() && shownPages;
                       press(true);
                       return true;
                   },
                   [&] {
                       shownPages = page() && shownPages;
                       BYTE state[256];
                       GetKeyboardState(state);
                       // Later tests on this thread would otherwise start with Ctrl and Shift held
                       // down.
                       state[VK_CONTROL] = state[VK_SHIFT] = 0;
                       SetKeyboardState(state);
                       Click(ids::cancelButton);
                       return true;
                   }});
    EXPECT_FALSE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_TRUE(shownPages);
}

int SliderPos() { return static_cast<int>(SendMessageW(Item(ids::opacitySlider), TBM_GETPOS, 0, 0)); }

TEST(OptionsDialog, TheOpacitySliderRunsFromTwentyToAHundredWithItsNumberBesideIt) {
    struct Case {
        const char* stored;
        int shown;
    };
    // Numbers are held within the slider's range, so 0 shows as 20 and 500 as 100, while a text
    // that is no number shows as 100.
    for (const Case& c : {Case{"55", 55}, Case{"100", 100}, Case{"abc", 100}, Case{"0", 20}, Case{"500", 100}}) {
        AppSettings s = Record();
        s.Opacity = c.stored;
        ShortcutArrays keys = KeysOf(s);
        std::vector<std::string> captured;
        int low = 0, high = 0, pos = 0;
        std::string number;
        Script script({OnDialog([&] {
            ShowTab(1);
            low = static_cast<int>(SendMessageW(Item(ids::opacitySlider), TBM_GETRANGEMIN, 0, 0));
            high = static_cast<int>(SendMessageW(Item(ids::opacitySlider), TBM_GETRANGEMAX, 0, 0));
            pos = SliderPos();
            number = Text(Item(ids::opacityValue));
            Click(ids::cancelButton);
        })});
        EXPECT_FALSE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
        EXPECT_FALSE(script.TimedOut()) << c.stored;
        EXPECT_EQ(low, 20);
        EXPECT_EQ(high, 100);
        EXPECT_EQ(pos, c.shown) << c.stored;
        EXPECT_EQ(number, std::to_string(c.shown) + "%") << c.stored;
        // Merely showing a corrected number must not write it back: after Cancel "abc" is still
        // "abc" and "500" still "500".
        EXPECT_EQ(s.Opacity, c.stored);  // Cancel
    }
}

TEST(OptionsDialog, TheNumberFollowsTheSliderAndOkStoresWhereItStands) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::vector<std::pair<int, std::string>> seen;
    const auto note = [&] { seen.emplace_back(SliderPos(), Text(Item(ids::opacityValue))); };
    // Makes a step that puts the focus on the slider and posts one key. The key is captured by
    // value, because the step runs long after this call has returned.
    const auto press = [](WPARAM vk) {
        return [vk] {
            SetFocus(Item(ids::opacitySlider));
            Key(vk);
            return true;
        };
    };
    // Makes a step that first records where the previous key left the slider and then does the
    // next thing. The next step is copied, since the parameter does not outlive the call, while
    // note is a local of the test and is used by reference.
    const auto noted = [&](std::function<bool()> next) {
        return [&, next] {
            note();
            return next();
        };
    };
    Script script({OnDialog([&] { ShowTab(1); }), press(VK_HOME), noted(press(VK_RIGHT)), noted(press(VK_END)),
                   noted(press(VK_PRIOR)), noted(press(VK_LEFT)), noted([] {
                       Click(ids::okButton);
                       return true;
                   })});
    EXPECT_TRUE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    // Home goes to 20, Right adds one, End goes to 100, Page Up takes off ten and Left one more,
    // which leaves the 89 that OK stores.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{
                        {20, "20%"}, {21, "21%"}, {100, "100%"}, {90, "90%"}, {89, "89%"}}));
    EXPECT_EQ(s.Opacity, "89");
}

// Entry 3 is the shortcut that opens the options. With it unset the click-through box is disabled,
// and deleting it while the dialog is open has to disable the box at once, with no need for OK or
// a reopening.
TEST(OptionsDialog, ClickThroughIsOfferedOnlyWithTheOptionsShortcutAsTheWayBack) {
    struct Case {
        const char* what;
        const char* optionsKey;
        bool deleteIt, check, ok;
        bool enabled, enabledAfterDelete;
        const char* stored;
    };
    for (const Case& c : {Case{"checked_and_ok", "00000,00000000117", false, true, true, true, true, "1"},
                          Case{"checked_and_cancel", "00000,00000000117", false, true, false, true, true, "0"},
                          Case{"no_options_key", "00000,00000000000", false, false, true, false, false, "0"},
                          Case{"options_key_deleted", "00000,00000000117", true, false, true, true, false, "0"}}) {
        AppSettings s = Record();
        s.Shortcut[3] = c.optionsKey;
        ShortcutArrays keys = KeysOf(s);
        std::vector<std::string> captured;
        bool enabled = false, enabledAfterDelete = false;
        Script script({OnDialog([&] {
            ShowTab(1);
            enabled = IsWindowEnabled(Item(ids::clickThroughCheck)) != FALSE;
            if (c.check) SendMessageW(Item(ids::clickThroughCheck), BM_CLICK, 0, 0);
            if (c.deleteIt) {
                ShowTab(2);
                // Sent, not posted, so the deletion is complete when the box's state is read a few
                // lines below in the same step.
                SendMessageW(Item(ids::shortcutDelete0 + 3), BM_CLICK, 0, 0);
                ShowTab(1);
            }
            enabledAfterDelete = IsWindowEnabled(Item(ids::clickThroughCheck)) != FALSE;
            Click(c.ok ? ids::okButton : ids::cancelButton);
        })});
        EXPECT_EQ(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"), c.ok)
            << c.what;
        EXPECT_FALSE(script.TimedOut()) << c.what;
        EXPECT_EQ(enabled, c.enabled) << c.what;
        EXPECT_EQ(enabledAfterDelete, c.enabledAfterDelete) << c.what;
        EXPECT_EQ(s.ClickThrough, c.stored) << c.what;
    }
}

// A greyed click-through box says what it waits for, in a tip over its place.
TEST(OptionsDialog, TheClickThroughBoxHasATipThatSaysItNeedsTheOptionsShortcut) {
    AppSettings s = Record();
    s.Shortcut[3] = "00000,00000000000";
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::string tipText;
    UINT_PTR toolId = 0;
    bool insideTheBox = false;
    Script script({OnDialog([&] {
        ShowTab(1);
        struct Found {
            HWND dialog, tip;
        } found{Dialog(), nullptr};
        // A tooltip is a top-level window owned by the dialog and not a child of it, so GetDlgItem
        // cannot find it. The callback captures nothing; the dialog goes in and the tip comes out
        // through the structure behind the LPARAM.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM lp) -> BOOL {
                auto& f = *reinterpret_cast<Found*>(lp);
                wchar_t cls[64] = {};
                GetClassNameW(w, cls, 64);
                if (GetWindow(w, GW_OWNER) != f.dialog || std::wstring(cls) != TOOLTIPS_CLASSW) return TRUE;
                f.tip = w;
                // Ends the enumeration at the first match.
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found.tip) {
            wchar_t text[512] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            // TTM_ENUMTOOLSW copies the tip's text into the buffer this points to, so it has to be
            // set before the message is sent.
            tool.lpszText = text;
            if (SendMessageW(found.tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) {
                toolId = tool.uId;
                tipText = WideToUtf8(text);
                RECT box{};
                GetWindowRect(Item(ids::clickThroughCheck), &box);
                // The tool's rectangle is in the dialog's client coordinates, so the box is mapped
                // to them before its middle is tested. A disabled control gets no mouse messages,
                // which is why the tip belongs to a place in the dialog and not to the box's
                // window.
                MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&box), 2);
                const POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                insideTheBox = PtInRect(&tool.rect, middle) != FALSE;
            }
        }
        Click(ids::cancelButton);
    })});
    OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56");
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(toolId, static_cast<UINT_PTR>(ids::clickThroughCheck));
    EXPECT_EQ(tipText, kClickThroughTip);
    EXPECT_TRUE(insideTheBox);
}

// The real registry of the test prefix, under a name of the test's own.
TEST(OptionsDialog, TheStartUpBoxShowsTheRegistryAndOnlyAChangeWithOkWritesIt) {
    test::RunKeyValue value(L"QuilletTestOptions");
    if (!test::RunKeyValue::UnderWine()) GTEST_SKIP() << "only in a Wine prefix: this is the user's own Run key";
    const StartWithWindows startUp(value.Name(), L"C:\\Tools\\Quillet.exe");
    // The value written to the registry is the path in quotation marks, so a path with spaces
    // still reads as one program.
    const std::wstring mine = L"\"C:\\Tools\\Quillet.exe\"";
    const std::wstring other = L"\"D:\\Old\\Quillet.exe\"";
    // Opens the dialog, reads the box, clicks it when asked and ends with OK or Cancel.
    const auto run = [&](bool click, bool ok) {
        // The settings are made anew for each run, so what one run leaves for the next is the
        // registry value alone.
        AppSettings s = Record();
        ShortcutArrays keys = KeysOf(s);
        std::vector<std::string> captured;
        bool shown = false;
        Script script({OnDialog([&] {
            ShowTab(1);
            // Read before the click, so the result of run is what the box showed on opening, not
            // what was chosen.
            shown = SendMessageW(Item(ids::startUpCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (click) SendMessageW(Item(ids::startUpCheck), BM_CLICK, 0, 0);
            Click(ok ? ids::okButton : ids::cancelButton);
        })});
        OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56", &startUp);
        EXPECT_FALSE(script.TimedOut());
        return shown;
    };

    EXPECT_FALSE(run(false, true));  // OK with nothing changed writes nothing
    EXPECT_EQ(value.Read(), std::nullopt);
    EXPECT_FALSE(run(true, false));  // Cancel drops the click
    EXPECT_EQ(value.Read(), std::nullopt);
    EXPECT_FALSE(run(true, true));
    EXPECT_EQ(value.Read(), mine);
    EXPECT_TRUE(run(false, true));
    EXPECT_EQ(value.Read(), mine);
    EXPECT_TRUE(run(true, true));  // unchecked: removed
    EXPECT_EQ(value.Read(), std::nullopt);

    // Another copy's value: not this program's, and left alone until the user asks.
    ASSERT_TRUE(value.Write(other));
    EXPECT_FALSE(run(false, true));
    EXPECT_EQ(value.Read(), other);
    // The box opens unchecked over another copy's path, so a single click checks it and OK
    // replaces that path with this program's.
    EXPECT_FALSE(run(true, true));
    EXPECT_EQ(value.Read(), mine);
}

TEST(OptionsDialog, WithoutAStartUpEntryItsBoxIsOffAndDisabled) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    // Both start as true, so the checks fail if the step never ran. Show is called here without
    // the start-up argument, which must leave the box unchecked and greyed while OK still works.
    bool checked = true, enabled = true;
    Script script({OnDialog([&] {
        ShowTab(1);
        checked = SendMessageW(Item(ids::startUpCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
        enabled = IsWindowEnabled(Item(ids::startUpCheck)) != FALSE;
        Click(ids::okButton);
    })});
    EXPECT_TRUE(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled);
}

// Six buttons say 「削除」: a screen reader says each by its row's entry, and the
// names go when the dialog does.
TEST(OptionsDialog, EachDeleteButtonIsNamedByItsEntryAndTheNamesGoWithTheDialog) {
    const test::RecordedAccessibleNames names;
    ASSERT_TRUE(names.Registered());
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured, spoken, shown;
    std::vector<HWND> buttons;
    Script script({OnDialog([&] {
        for (int i = 0; i < kShortcutCount; ++i) {
            const HWND button = Item(ids::shortcutDelete0 + i);
            // The handles are kept for the check after Show, when the dialog is gone and its
            // buttons can no longer be found by id.
            buttons.push_back(button);
            spoken.push_back(names.NameOf(button));
            shown.push_back(Text(button));
        }
        Click(ids::cancelButton);
    })});
    OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56");
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(spoken,
              (std::vector<std::string>{"機能変更のキーを削除", "開始・停止のキーを削除", "リセットのキーを削除",
                                        "オプション画面のキーを削除", "ラップのキーを削除", "タイマーのキーを削除"}));
    EXPECT_EQ(shown, std::vector<std::string>(kShortcutCount, "削除"));
    // Asked after Show has returned, because a name left behind could be spoken for a later window
    // that was given the same handle.
    for (HWND button : buttons) EXPECT_TRUE(names.Cleared(button));
}

auto ChimeFields(const AppSettings& s) {
    // References again, as in Fields, so the settings have to outlive the result.
    return std::tie(s.ChimeOn, s.ChimeEvery, s.ChimeQuiet, s.ChimeQuietFrom, s.ChimeQuietTo, s.ChimeSoundFile);
}

// The 時報 tab shows the profile's chime; a number out of range or no number is
// refused at once and the field shows what it held; OK stores the edits, Cancel none.
TEST(OptionsDialog, TheChimeTabRefusesBadNumbersAndOnlyOkStoresIt) {
    // The same edits are made twice, ended once with OK and once with Cancel, so the Cancel run
    // shows that none of them reached the settings early.
    for (const bool ok : {true, false}) {
        AppSettings s = Record();
        s.ChimeOn = "1";
        s.ChimeEvery = "30";
        s.ChimeQuiet = "1";
        s.ChimeQuietFrom = "23:30";
        s.ChimeQuietTo = "06:15";
        s.ChimeSoundFile = "C:\\chime.wav";
        const AppSettings before = s;
        ShortcutArrays keys = KeysOf(s);
        std::vector<std::string> captured, shown, typed;
        bool radiosFollowTheBox = false, numbersFollowTheirBox = false;
        Script script({OnDialog([&] {
            ShowTab(6);
            const auto checked = [](int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
            shown = {checked(ids::chimeCheck) ? "on" : "off",
                     checked(ids::chimeEveryChoice0 + 1) ? "30" : "60",
                     checked(ids::quietCheck) ? "quiet" : "never quiet",
                     Text(Item(ids::quietFromHourEdit)),
                     Text(Item(ids::quietFromMinuteEdit)),
                     Text(Item(ids::quietToHourEdit)),
                     Text(Item(ids::quietToMinuteEdit)),
                     Text(Item(ids::chimeSoundName))};
            struct Typed {
                int edit;
                const char* text;
            };
            for (const Typed& t : {Typed{ids::quietFromHourEdit, "24"}, Typed{ids::quietFromMinuteEdit, "60"},
                                   Typed{ids::quietToHourEdit, "7"}, Typed{ids::quietToMinuteEdit, "x"},
                                   Typed{ids::quietFromHourEdit, "21"}}) {
                // The field is read back straight after the text is set, so a refusal has to
                // happen during the change itself. The hour turns from 24 back to 23 and the
                // minute from 60 back to 30; the last entry shows that a field that refused a
                // value still takes a good one, 21.
                SetText(Item(t.edit), t.text);
                typed.push_back(Text(Item(t.edit)));
            }
            // Clicked twice, to see the interval choices greyed and then enabled again; the chime
            // is on once more when the dialog ends, so "1" is stored.
            SendMessageW(Item(ids::chimeCheck), BM_CLICK, 0, 0);
            radiosFollowTheBox = !IsWindowEnabled(Item(ids::chimeEveryChoice0 + 1));
            SendMessageW(Item(ids::chimeCheck), BM_CLICK, 0, 0);
            radiosFollowTheBox = radiosFollowTheBox && IsWindowEnabled(Item(ids::chimeEveryChoice0 + 1));
            SendMessageW(Item(ids::chimeEveryChoice0), BM_CLICK, 0, 0);
            // Turns the quiet time off. Its numbers are greyed but not lost: OK still stores both
            // times beside the "0".
            SendMessageW(Item(ids::quietCheck), BM_CLICK, 0, 0);
            numbersFollowTheirBox = !IsWindowEnabled(Item(ids::quietToMinuteEdit));
            SendMessageW(Item(ids::chimeSystemSoundButton), BM_CLICK, 0, 0);
            shown.push_back(Text(Item(ids::chimeSoundName)));
            Click(ok ? ids::okButton : ids::cancelButton);
        })});
        EXPECT_EQ(OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"), ok);
        EXPECT_FALSE(script.TimedOut());
        EXPECT_EQ(shown, (std::vector<std::string>{"on", "30", "quiet", "23", "30", "06", "15", "C:\\chime.wav",
                                                   "（Windowsの通知音）"}));
        EXPECT_EQ(typed, (std::vector<std::string>{"23", "30", "7", "15", "21"}));
        EXPECT_TRUE(radiosFollowTheBox);
        EXPECT_TRUE(numbersFollowTheirBox);
        if (ok) {
            // String literals are lvalues, so std::tie can bind to them. Of the start 23:30 only
            // the hour changed, giving 21:30; of the end 06:15 the hour became 7, stored with two
            // digits as 07:15. The system sound is stored as an empty file name.
            EXPECT_EQ(ChimeFields(s), std::tie("1", "60", "0", "21:30", "07:15", ""));
        } else {
            EXPECT_TRUE(ChimeFields(s) == ChimeFields(before));
        }
    }
}

TEST(OptionsDialog, EveryFieldIsPrecededByItsLabel) {
    AppSettings s = Record();
    ShortcutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    // Starts with an id that belongs to no field, so the comparison with an empty list fails
    // unless the step replaced it.
    std::vector<int> unlabelled{-1};
    std::string titleLabel, opacityLabel;
    Script script({OnDialog([&] {
        unlabelled = test::FieldsWithoutLabel(Dialog());
        titleLabel = test::LabelOf(Item(ids::titleList));
        opacityLabel = test::LabelOf(Item(ids::opacitySlider));
        Click(ids::cancelButton);
    })});
    OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56");
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(unlabelled, std::vector<int>{});
    EXPECT_EQ(titleLabel, "タイトルバーに表示する項目");
    EXPECT_EQ(opacityLabel, "不透明度");
}

// Every line of every text, on every page, fits its control at both sizes: none is
// wrapped by the control, inside a word.
TEST(OptionsDialog, NoTextWrapsInsideAWordAt96Or144Dpi) {
    for (int dpi : {96, 144}) {
        AppSettings s = Record();
        ShortcutArrays keys = KeysOf(s);
        // The placeholder is cleared only when the dialog is really measured, so an empty list
        // means that the texts were looked at and they fit.
        std::vector<std::string> captured, tooWide{"not measured"};
        Script script({OnDialog([&] {
            tooWide.clear();
            for (const test::TextRoom& r : test::TextsThatDoNotFit(Dialog(), dpi)) {
                // A text that is too wide is reported with its longest line's width and the room
                // it had, so a failure shows which text it is and by how much it is over.
                tooWide.push_back(WideToUtf8(r.text) + " " + std::to_string(r.longestLine) + " > " +
                                  std::to_string(r.room));
            }
            Click(ids::cancelButton);
        })});
        // The null start-up entry is passed only to reach the last argument, the dpi the dialog is
        // laid out for; 144 is one and a half times the usual 96.
        OptionsDialog::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56", nullptr, dpi);
        EXPECT_FALSE(script.TimedOut()) << dpi;
        EXPECT_EQ(tooWide, std::vector<std::string>{}) << dpi;
    }
}

}  // namespace
}  // namespace quillet
