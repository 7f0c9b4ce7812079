// The options dialog on real windows, driven from a timer inside its own modal loop.
#include "dialogs/frmOpt.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/frmOptIds.h"
#include "platform/win32/WinText.h"
#include "tests/support/ThreadDialogs.h"

namespace quillet {
namespace {

namespace ids = frmOptIds;

// FindWindowW compares the whole title, so this string must match the dialog's caption to the
// letter. If it does not, Dialog() returns null and the steps that look for the dialog wait in
// vain. The escape \x3000 is the full-width space, and it ends there because the next character is
// no hex digit.
constexpr wchar_t kCaption[] = L"オプション画面\x3000クイレット Ver1.06";

// Closes the boxes and the dialog a script left open.
void CloseEverything() {
    // Boxes come before the dialog: the posts queue in this order, so a box gets its IDOK before
    // the dialog below it gets IDCANCEL.
    for (const wchar_t* title : {L"入力エラー", L"エラー"}) {
        if (HWND box = FindWindowW(L"#32770", title)) PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    if (HWND dialog = FindWindowW(L"#32770", kCaption)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The dialog driven from inside its own modal loop.
class Script : public test::ModalScript {
public:
    explicit Script(std::vector<Step> steps) : ModalScript(std::move(steps), &CloseEverything) {}
};

// Looked up afresh at each call, so it is null before the dialog opens and after it closes.
// Message boxes and the common dialogs share the class #32770; only the title tells this one
// apart.
HWND Dialog() { return FindWindowW(L"#32770", kCaption); }
HWND Item(int id) { return GetDlgItem(Dialog(), id); }

// A null window leaves the buffer as it was and yields an empty string; text beyond 255 characters
// is cut off.
std::string Text(HWND hwnd) {
    wchar_t buf[256] = {};
    GetWindowTextW(hwnd, buf, 256);
    return WideToUtf8(buf);
}

// Posted, not sent: the step returns before the handler runs. A handler that opens a box or
// another dialog would otherwise hold the step inside that inner modal loop.
void Click(int id) {
    PostMessageW(Dialog(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
}

// Dialog navigation with Tab, Enter and Escape is done on messages taken from the queue, so the
// keys must be posted. In the key-up, 0xC0000001 is a repeat count of 1 plus the two top bits,
// "was down" and "is being released".
void Key(WPARAM vk) {
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : Dialog(), WM_KEYDOWN, vk, 1);
    PostMessageW(focus ? focus : Dialog(), WM_KEYUP, vk, 0xC0000001);
}

// A step that waits for the dialog, then runs `body` on it once.
Script::Step OnDialog(std::function<void()> body) {
    return [body = std::move(body)] {
        // False leaves the step waiting. The window exists before it is shown, so finding it is
        // not enough: the visibility check keeps the body off a dialog that is still being set up.
        if (!Dialog() || !IsWindowVisible(Dialog())) return false;
        body();
        return true;
    };
}

// The text of a message box with the given title, closed once it is read.
Script::Step AnswerBox(const wchar_t* title, std::vector<std::string>& seen) {
    // The vector is held by reference and has to outlive the script.
    return [title, &seen] {
        HWND box = FindWindowW(L"#32770", title);
        if (!box || !IsWindowVisible(box)) return false;
        // 0xFFFF is the id Windows gives the text control of a message box.
        seen.push_back(Text(GetDlgItem(box, 0xFFFF)));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    };
}

// A baseline whose values the tests then change one by one. The text colour 65280 (0x00FF00,
// green) differs from the background 0 (black), since the dialog refuses equal colours. Of the
// shortcuts, entry 0 is key code 116 (F5), entry 2 is SHIFT with 65 (A), and the all-zero entries
// 1 and 3 are unset.
AppSettings Record() {
    AppSettings s;
    s.FontName = "ＭＳ Ｐゴシック";
    s.FontSize = "12";
    s.FontBold = s.FontItalic = s.FontUnderLine = "False";
    s.FontColor = "65280";
    s.BackColor = "0";
    s.Transparent = "0";
    s.NotButton = "0";
    s.Fore = "0";
    s.Title = "時刻";
    s.TimeFormat = "0";
    s.DoubleRun = "0";
    s.WindowWaku = "0";
    s.CallOption = "0";
    s.RayoutMode = "1";
    s.ExitOption = "1";
    s.Watching = "0";
    s.ExitRecord = "0";
    s.ShortCut = {"00000,00000000116", "00000,00000000000", "00100,00000000065", "00000,00000000000"};
    return s;
}

// Shortcuts live in two forms, the stored text and these number arrays. Deriving the arrays from
// the text makes both agree when a dialog opens.
ShortCutArrays KeysOf(const AppSettings& s) {
    ShortCutArrays keys;
    for (std::size_t i = 0; i < kShortCutCount; ++i) {
        const ParsedShortCut p = ParseShortCutText(s.ShortCut[i]);
        keys.ShortCutShift[i] = p.shift;
        keys.ShortCutKeyCode[i] = p.keyCode;
    }
    return keys;
}

// The tuple holds references, not values, so the record must outlive it, and a "before" state
// needs a real copy of the record. A setting left out of this list can change without the
// comparison noticing.
auto Fields(const AppSettings& s) {
    return std::tie(s.FontName, s.FontSize, s.FontBold, s.FontItalic, s.FontUnderLine, s.FontColor, s.BackColor,
                    s.Transparent, s.NotButton, s.Fore, s.Title, s.ScreenX, s.ScreenY, s.ScreenW, s.ScreenH,
                    s.TimeFormat, s.DoubleRun, s.WindowWaku, s.WindowWakuAX, s.WindowWakuAY, s.WindowWakuAW,
                    s.WindowWakuAH, s.ShortCut, s.CallOption, s.RayoutMode, s.ExitOption, s.Watching, s.ExitRecord);
}

// Writes what a capture of `code` with `shift` would, and returns its display text.
KeyCapture FakeCapture(AppSettings& s, ShortCutArrays& keys, std::vector<std::pair<std::int16_t, std::int32_t>> presses,
                       std::vector<std::string>& captions, std::function<void(int call)> atCall = {}) {
    // The counter is shared so that copies of the returned function go on counting together.
    auto calls = std::make_shared<int>(0);
    // With presses {0, 116} and {0, 117}, the first call gives 116 and each later one 117. The
    // list must hold at least one press, because the index is limited to its size minus one.
    return [&s, &keys, presses, &captions, atCall, calls](HWND owner, int entry, const std::string& caption) {
        EXPECT_EQ(owner, Dialog());
        captions.push_back(caption);
        // Runs before anything is written, so the hook sees the dialog as the previous press left
        // it.
        if (atCall) atCall(*calls);
        // The last press repeats once the list is used up.
        const auto [shift, code] = presses[std::min(static_cast<std::size_t>(*calls), presses.size() - 1)];
        ++*calls;
        const auto i = static_cast<std::size_t>(entry);
        keys.ShortCutShift[i] = shift;
        keys.ShortCutKeyCode[i] = code;
        s.ShortCut[i] = ShortCutStoredText(shift, code);
        return ShortCutCaption(keys, entry);
    };
}

// TCM_SETCURSEL moves the selection without telling the parent, so the TCN_SELCHANGE a user's
// click would cause is sent by hand. Both are sent, so the page has been turned when this returns.
void ShowTab(int tab) {
    HWND control = Item(ids::SSTab1);
    SendMessageW(control, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    NMHDR header{control, static_cast<UINT_PTR>(ids::SSTab1), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(Dialog(), WM_NOTIFY, ids::SSTab1, reinterpret_cast<LPARAM>(&header));
}

TEST(frmOpt, OpensOnTheFirstTabWithItsCaptionAndCancelChangesNothing) {
    AppSettings s = Record();
    s.Title = "0";  // outside the list
    ShortCutArrays keys = KeysOf(s);
    // A real copy, taken before the dialog can write to the record.
    const AppSettings before = s;
    int selectedTab = -1, titleSelection = 0;
    bool fontVisible = false, windowTabHidden = false;
    std::vector<std::string> shortCutCaptions;
    std::vector<std::string> captured;
    // The script must exist before Show, which does not return until the dialog closes. Its steps
    // store what they see in the locals, and the checks follow after Show.
    Script script({OnDialog([&] {
        selectedTab = static_cast<int>(SendMessageW(Item(ids::SSTab1), TCM_GETCURSEL, 0, 0));
        fontVisible = IsWindowVisible(Item(ids::cmdFont)) != FALSE;
        windowTabHidden = IsWindowVisible(Item(ids::chkForeGamen)) == FALSE;
        titleSelection = static_cast<int>(SendMessageW(Item(ids::cmbTitle), CB_GETCURSEL, 0, 0));
        for (int i = 0; i < kShortCutCount; ++i) shortCutCaptions.push_back(Text(Item(ids::cmdShortCut0 + i)));
        Click(ids::cmdCancel);
    })});
    EXPECT_FALSE(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    ASSERT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(selectedTab, 0);
    EXPECT_TRUE(fontVisible);
    EXPECT_TRUE(windowTabHidden);
    EXPECT_EQ(titleSelection, CB_ERR);
    EXPECT_EQ(shortCutCaptions, (std::vector<std::string>{"F5", "未設定", "SHIFT + A", "未設定"}));
    EXPECT_TRUE(Fields(s) == Fields(before));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST(frmOpt, OkStoresTheCheckBoxesTheLayoutAndTheTitle) {
    AppSettings s = Record();
    ShortCutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    Script script({OnDialog([] {
        ShowTab(1);
        // BM_SETCHECK and CB_SETCURSEL notify nobody, so these values reach the record only if OK
        // reads the controls themselves. BM_CLICK acts like a real click, notification included.
        SendMessageW(Item(ids::chkForeGamen), BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(Item(ids::chkWindowWaku), BM_SETCHECK, BST_CHECKED, 0);
        // The layout is stored counting from one, so button 2 gives "3"; the time format below
        // counts from zero, so button 1 gives "1".
        SendMessageW(Item(ids::optRayout0 + 2), BM_CLICK, 0, 0);
        SendMessageW(Item(ids::cmbTitle), CB_SETCURSEL, 4, 0);
        ShowTab(4);
        // The click toggles: the record starts with ExitOption "1", so the box goes off and "0" is
        // stored.
        SendMessageW(Item(ids::chkExitStapWatch), BM_CLICK, 0, 0);
        ShowTab(5);
        SendMessageW(Item(ids::optTime0 + 1), BM_CLICK, 0, 0);
        Click(ids::cmdOK);
    })});
    EXPECT_TRUE(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(s.Fore, "1");
    EXPECT_EQ(s.WindowWaku, "1");
    EXPECT_EQ(s.NotButton, "0");
    EXPECT_EQ(s.RayoutMode, "3");
    EXPECT_EQ(s.Title, "ストップウォッチ");
    EXPECT_EQ(s.ExitOption, "0");
    EXPECT_EQ(s.TimeFormat, "1");
    EXPECT_EQ(s.FontColor, "65280");
    EXPECT_EQ(s.FontSize, "12");
}

TEST(frmOpt, ADuplicateShortCutTurnsItsButtonRedUntilAUniqueKeyIsGiven) {
    AppSettings s = Record();  // entry 0 is F5
    ShortCutArrays keys = KeysOf(s);
    std::vector<std::string> captured, boxes;
    LONG_PTR backAtLoad = 0, backWhileDuplicate = 0, backAfter = 0;
    COLORREF shownWhileDuplicate = 0;
    std::string captionWhileDuplicate;
    // The first press, 116, equals entry 0 and brings up the box; the dialog then asks again and
    // gets 117, which is unique.
    const KeyCapture capture = FakeCapture(s, keys, {{0, 116}, {0, 117}}, captured, [&](int call) {
        // Only the second call finds the button in its duplicate state: the first comes before any
        // key was given.
        if (call != 1) return;
        HWND button = Item(ids::cmdShortCut0 + 1);
        backWhileDuplicate = GetWindowLongPtrW(button, GWLP_USERDATA);
        captionWhileDuplicate = Text(button);
        // Paints at once if a repaint is pending; otherwise the pixel read below could still show
        // the old colour.
        UpdateWindow(button);
        RECT rc{};
        GetClientRect(button, &rc);
        HDC dc = GetDC(button);
        shownWhileDuplicate = GetPixel(dc, rc.right / 4, rc.bottom / 2);
        ReleaseDC(button, dc);
    });
    Script script({OnDialog([&] {
                       ShowTab(2);
                       backAtLoad = GetWindowLongPtrW(Item(ids::cmdShortCut0 + 1), GWLP_USERDATA);
                       Click(ids::cmdShortCut0 + 1);
                   }),
                   AnswerBox(L"入力エラー", boxes), OnDialog([&] {
                       if (captured.size() < 2) return;
                       backAfter = GetWindowLongPtrW(Item(ids::cmdShortCut0 + 1), GWLP_USERDATA);
                       Click(ids::cmdCancel);
                   })});
    EXPECT_FALSE(frmOpt::Show(nullptr, s, keys, capture, "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(captured, (std::vector<std::string>{"キー入力画面 開始・停止", "キー入力画面 開始・停止"}));
    EXPECT_EQ(boxes, std::vector<std::string>{"同一キーがあります。"});
    // Cut to 32 bits, so that a sign-extended LONG_PTR compares equal as well.
    EXPECT_EQ(static_cast<DWORD>(backAtLoad), 0x80000009u);
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is the same red as RGB(255, 0, 0)
    // below.
    EXPECT_EQ(backWhileDuplicate, 0x0000FF);
    EXPECT_EQ(captionWhileDuplicate, "F5");
    EXPECT_EQ(shownWhileDuplicate, RGB(255, 0, 0));
    EXPECT_EQ(backAfter, 0xFFFFFF);
    // Cancel keeps what the capture wrote.
    EXPECT_EQ(s.ShortCut[1], "00000,00000000117");
    EXPECT_EQ(keys.ShortCutKeyCode[1], 117);
}

TEST(frmOpt, DeleteClearsTheEntryAtOnceAndCancelKeepsIt) {
    AppSettings s = Record();  // entry 2 is SHIFT + A
    ShortCutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::string caption;
    // Two steps, because the click is only posted: the entry is cleared after the first step has
    // returned, and the second reads the result.
    Script script({OnDialog([] {
                       ShowTab(2);
                       Click(ids::cmdDelShortCut0 + 2);
                   }),
                   OnDialog([&] {
                       caption = Text(Item(ids::cmdShortCut0 + 2));
                       Click(ids::cmdCancel);
                   })});
    EXPECT_FALSE(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(caption, "未設定");
    EXPECT_EQ(s.ShortCut[2], "00000,00000000000");
    EXPECT_EQ(keys.ShortCutKeyCode[2], 0);
    EXPECT_EQ(keys.ShortCutShift[2], 0);
    EXPECT_EQ(s.ShortCut[0], "00000,00000000116");
}

// A visible system dialog owned by the options dialog that has the control `id`.
HWND OwnedDialogWith(int id) {
    // Walks the top-level dialogs one after another, each search starting behind the last hit. The
    // owner test leaves out dialogs of other windows, and the control id tells the font dialog
    // from the colour dialog without relying on their titles.
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) == Dialog() && IsWindowVisible(w) && GetDlgItem(w, id)) return w;
    }
    return nullptr;
}

// Both ids belong to the system's own dialog templates, not to frmOptIds.
constexpr int kFontNameList = 1136;  // the font dialog's list of faces
constexpr int kColourRed = 706;      // the colour dialog's red field, in its custom part

TEST(frmOpt, EqualColoursAreRefusedUntilTheColourDialogGivesAnother) {
    AppSettings s = Record();
    s.FontColor = s.BackColor = "0";  // a hand-edited profile
    ShortCutArrays keys = KeysOf(s);
    std::vector<std::string> captured, boxes;
    bool customPartOpen = false;
    Script script({OnDialog([] { Click(ids::cmdFont); }),
                   [] {
                       HWND font = OwnedDialogWith(kFontNameList);
                       if (font) PostMessageW(font, WM_COMMAND, IDOK, 0);
                       return font != nullptr;
                   },
                   [] {
                       // The IDOK above was only posted, so wait until the font dialog is gone
                       // before clicking in the options dialog.
                       if (OwnedDialogWith(kFontNameList)) return false;
                       Click(ids::cmdBackColor);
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
                       // Green and blue stay 0 from the black confirmed before, so red 255 alone
                       // makes the colour value 255, stored as "255".
                       SetWindowTextW(GetDlgItem(colour, kColourRed), L"255");
                       PostMessageW(colour, WM_COMMAND, IDOK, 0);
                       return true;
                   },
                   [] {
                       // OK must not arrive while the colour dialog or the error box is still up
                       // over the options dialog.
                       if (OwnedDialogWith(kColourRed) || FindWindowW(L"#32770", L"エラー")) return false;
                       Click(ids::cmdOK);
                       return true;
                   }});
    EXPECT_TRUE(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(boxes, std::vector<std::string>{"背景色と文字色を同じにすることはできません。"});
    EXPECT_TRUE(customPartOpen);  // the font dialog's flags stay with the one common dialog
    EXPECT_EQ(s.BackColor, "255");
    EXPECT_EQ(s.FontColor, "0");
}

TEST(frmOpt, TabMovesTheFocusEnterIsOkAndEscapeIsCancel) {
    struct Case {
        const char* what;
        WPARAM key;
        bool ok;
    };
    for (const Case& c : {Case{"Enter", VK_RETURN, true}, Case{"Escape", VK_ESCAPE, false}}) {
        AppSettings s = Record();
        ShortCutArrays keys = KeysOf(s);
        std::vector<std::string> captured;
        std::vector<int> focused;
        const auto focusId = [] { return GetDlgCtrlID(GetFocus()); };
        Script script({OnDialog([&] {
                           ShowTab(1);
                           // Ticked without a click, so the focus stays where it is. The tick also
                           // tells the two endings apart: Enter stores Fore as "1", Escape leaves
                           // "0".
                           SendMessageW(Item(ids::chkForeGamen), BM_SETCHECK, BST_CHECKED, 0);
                           focused.push_back(focusId());
                           Key(VK_TAB);
                       }),
                       [&] {
                           // Read one step later, since the posted Tab takes effect only after the
                           // step that posted it has returned.
                           focused.push_back(focusId());
                           Key(VK_TAB);
                           return true;
                       },
                       [&] {
                           focused.push_back(focusId());
                           Key(c.key);
                           return true;
                       }});
        EXPECT_EQ(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"), c.ok)
            << c.what;
        EXPECT_FALSE(script.TimedOut()) << c.what;
        EXPECT_EQ(s.Fore, c.ok ? "1" : "0") << c.what;
        // The tab control first, then the first two controls of the page in view.
        EXPECT_EQ(focused, (std::vector<int>{ids::SSTab1, ids::chkForeGamen, ids::chkNotButton})) << c.what;
    }
}

TEST(frmOpt, CtrlTabTurnsThePagesBothWays) {
    AppSettings s = Record();
    ShortCutArrays keys = KeysOf(s);
    std::vector<std::string> captured;
    std::vector<int> pages;
    const auto press = [](bool shift) {
        // A posted key message does not change the modifier state, so Ctrl and Shift are set in
        // this thread's key table, where 0x80 means down. The table is read first to keep the
        // other keys as they are.
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = 0x80;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        Key(VK_TAB);
    };
    const auto page = [&] {
        pages.push_back(static_cast<int>(SendMessageW(Item(ids::SSTab1), TCM_GETCURSEL, 0, 0)));
        return IsWindowVisible(Item(pages.back() == 1 ? ids::chkForeGamen : ids::cmdFont)) != FALSE;
    };
    bool shownPages = true;
    Script script({OnDialog([&] { press(false); }),
                   [&] {
                       // page() stands first so that it runs, and records the tab, even after an
                       // earlier page failed.
                       shownPages = page() && shownPages;
                       press(true);
                       return true;
                   },
                   [&] {
                       shownPages = page() && shownPages;
                       // The key table belongs to the thread and outlasts the dialog; Ctrl or
                       // Shift left down would carry over into later tests.
                       BYTE state[256];
                       GetKeyboardState(state);
                       state[VK_CONTROL] = state[VK_SHIFT] = 0;
                       SetKeyboardState(state);
                       Click(ids::cmdCancel);
                       return true;
                   }});
    EXPECT_FALSE(frmOpt::Show(nullptr, s, keys, FakeCapture(s, keys, {{0, 0}}, captured), "12:34:56"));
    EXPECT_FALSE(script.TimedOut());
    // From tab 0, Ctrl+Tab leads to 1, and Ctrl+Shift+Tab back to 0.
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_TRUE(shownPages);
}

}  // namespace
}  // namespace quillet
