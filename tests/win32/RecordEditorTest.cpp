// The record editor as a real modal dialog, driven step by step from a timer
// while its own message loop runs.
#include "win32/dialogs/RecordEditor.h"

#include <gtest/gtest.h>

#include "tests/support/SettingsBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/RecordEditorIds.h"
#include "win32/kit/WinText.h"
#include "tests/support/FieldLabels.h"
#include "tests/support/SpokenNames.h"
#include "tests/support/TextFit.h"
#include "tests/support/ThreadDialogs.h"

namespace quillet {
namespace {

namespace ids = RecordEditorIds;
// Unit numbers are offsets from the first control id of a kind, so box, bar, caption and preview
// of one unit share the same number. The arrays of captions, ranges and texts in the tests are in
// this order too.
constexpr int kHours = 0, kMinutes = 1, kSeconds = 2, kMilli = 3;

using Step = std::function<void(HWND dialog)>;

// The script of the dialog now open; one step per timer tick.
struct Script {
    // Run in order, one per tick, each given the dialog's window.
    std::vector<Step> steps;
    // Index of the step to run on the next tick. It equals the number of steps once the script is
    // done, which Run checks.
    std::size_t next = 0;
    // Ticks on which the dialog was still open after the last step.
    int idleTicks = 0;
    // Set by the first tick that finds a visible dialog, so a dialog that never appeared does not
    // pass unnoticed.
    bool sawDialog = false;
} g_script;

// Called by the dialog's own message loop, on the test's thread, so a step may touch the dialog
// directly. Ticks that come before the dialog is visible are ignored and use up no step. The
// system delivers timer messages only when nothing posted is waiting, so a key posted by one step
// is handled before the next step runs.
void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    const HWND dialog = test::VisibleDialog();
    if (!dialog) return;
    g_script.sawDialog = true;
    if (g_script.next < g_script.steps.size()) {
        // The index moves on before the step is called, so a step during which messages are
        // dispatched is not started a second time.
        g_script.steps[g_script.next++](dialog);
        return;
    }
    // The script is done but the dialog stayed open: close it, and say so.
    if (++g_script.idleTicks == 40) {
        // 40 ticks of 30 ms are about 1.2 seconds. The comparison is for equality, so the failure
        // is reported once. Without the cancel sent here, Show would not return and the test run
        // would hang.
        ADD_FAILURE() << "the dialog did not close at the end of the script";
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

// The caption or content of a window as UTF-8, cut at 255 characters. The buffer starts zeroed, so
// a window without text gives an empty string.
std::string Text(HWND hwnd) {
    wchar_t buf[256] = {};
    GetWindowTextW(hwnd, buf, 256);
    return WideToUtf8(buf);
}
HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
HWND Box(HWND dialog, int unit) { return Item(dialog, ids::unitBox + unit); }
HWND Bar(HWND dialog, int unit) { return Item(dialog, ids::unitScroll + unit); }
// SB_CTL asks for the position of a scroll bar that is a control of its own, not one on a window's
// edge.
int BarValue(HWND dialog, int unit) { return GetScrollPos(Bar(dialog, unit), SB_CTL); }
std::string Preview(HWND dialog, int unit) { return Text(Item(dialog, ids::unitPreview + unit)); }

// The focus comes first because gaining it selects the box's text, so the characters replace it:
// "99" typed over "1" gives "99" and not "199". The characters are sent, not posted, so the box
// has taken them when this returns. It is meant for ASCII only, since each char is passed on as
// one character.
void Type(HWND box, std::string_view chars) {
    SetFocus(box);
    for (const char c : chars) SendMessageW(box, WM_CHAR, static_cast<WPARAM>(c), 0);
}
// Sent, so the button's command has been handled on return. For OK and Cancel this makes it the
// last act of a script.
void Click(HWND dialog, int id) { SendMessageW(Item(dialog, id), BM_CLICK, 0, 0); }
// Posted, not sent, because Tab, Enter and Escape get their dialog meaning in the message loop,
// which a sent message bypasses. The effect therefore comes only after the current step returns,
// and has to be checked in the next one.
void PostKey(UINT vk) { PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0); }

// A control's rectangle in the dialog's client coordinates. The RECT is mapped as its two corner
// points, hence the count of 2.
RECT RectIn(HWND dialog, HWND control) {
    RECT rc{};
    GetWindowRect(control, &rc);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The clock's look as designed: green on black.
AppSettings ClockLook() { return test::SettingsWith(); }

class RecordEditorTest : public ::testing::Test {
protected:
    // A visible owner at a known place, which the tests need to check that the dialog is modal to
    // it and centred on it.
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 120, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_TRUE(owner_);
    }
    void TearDown() override { DestroyWindow(owner_); }

    // Opens the editor, lets the script drive it, and returns what Show returned. The first
    // argument is the reading shown in the dialog and the second the record value handed in; tests
    // make them differ to see which one comes back. Show blocks until the dialog closes, so each
    // script has to end by closing it.
    std::int32_t Run(const std::string& displayed, std::int32_t record, std::vector<Step> steps,
                     const AppSettings& settings = ClockLook(), int dpi = 0) {
        // A fresh Script also resets the step index, the idle count and the flag left by an
        // earlier run; one test may call Run several times.
        g_script = Script{std::move(steps)};
        // Started before Show, since nothing after that call runs while the dialog is open. It
        // belongs to no window, so the loop hands its ticks straight to OnTick.
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, &OnTick);
        const std::int32_t result = RecordEditor::Show(owner_, displayed, record, settings, dpi);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_script.sawDialog);
        // Expectations inside steps that never ran would otherwise be skipped in silence.
        EXPECT_EQ(g_script.next, g_script.steps.size()) << "the dialog closed before the script ended";
        EXPECT_TRUE(IsWindowEnabled(owner_)) << "the owner is enabled again";
        return result;
    }

    HWND owner_ = nullptr;
};

TEST_F(RecordEditorTest, OpensOnTheDisplayedReading) {
    // The displayed reading is 3,723,004 ms while the record is 12345, so the value returned on
    // Cancel tells which of the two was kept.
    const std::int32_t result = Run("01:02:03.004", 12345, {[this](HWND d) {
                                        EXPECT_EQ(Text(d), "レコード編集");
                                        EXPECT_FALSE(IsWindowEnabled(owner_)) << "modal to its owner";
                                        EXPECT_EQ(GetWindow(d, GW_OWNER), owner_);
                                        const char* captions[] = {"時", "分", "秒", "ミリ秒"};
                                        // Boxes show plain numbers; only the preview pads them, so
                                        // the milliseconds are "4" in the box and "004" in the
                                        // preview.
                                        const char* boxes[] = {"1", "2", "3", "4"};
                                        for (int i = 0; i < 4; ++i) {
                                            EXPECT_EQ(Text(Item(d, ids::unitCaption + i)), captions[i]);
                                            EXPECT_EQ(Text(Box(d, i)), boxes[i]);
                                            EXPECT_EQ(BarValue(d, i), i + 1);
                                        }
                                        EXPECT_EQ(Text(Item(d, IDOK)), "OK");
                                        EXPECT_EQ(Text(Item(d, IDCANCEL)), "キャンセル");
                                        // The preview is seven labels side by side, four numbers
                                        // and three separators, so its text has to be put together
                                        // here.
                                        std::string line;
                                        for (int i = 0; i < 4; ++i) {
                                            line += Preview(d, i);
                                            if (i < 3) line += Text(Item(d, ids::separatorLabel + i));
                                        }
                                        EXPECT_EQ(line, "01:02:03.004");
                                        // Ranges as the units have them.
                                        const int maxima[] = {99, 59, 59, 999};
                                        for (int i = 0; i < 4; ++i) {
                                            // Starts from values no unit has, so a range that was
                                            // not filled in fails the check.
                                            int lo = -1, hi = -1;
                                            GetScrollRange(Bar(d, i), SB_CTL, &lo, &hi);
                                            EXPECT_EQ(lo, 0);
                                            EXPECT_EQ(hi, maxima[i]);
                                        }
                                        Click(d, IDCANCEL);
                                    }});
    EXPECT_EQ(result, 12345);  // Cancel: the value handed in, not the displayed one
}

// Typing goes through the box one character at a time, so the limit is applied while the user
// types: after "7" and "5" the minutes read 59.
TEST_F(RecordEditorTest, TypedHoursAndMinutesGiveTheirSumOnOk) {
    const std::int32_t result = Run("01:02:03.004", 0,
                                    {
                                        [](HWND d) { Type(Box(d, kHours), "99"); },
                                        [](HWND d) { Type(Box(d, kMinutes), "75"); },
                                        [](HWND d) {
                                            EXPECT_EQ(Text(Box(d, kHours)), "99");
                                            EXPECT_EQ(BarValue(d, kHours), 99);
                                            EXPECT_EQ(Text(Box(d, kMinutes)), "59");
                                            EXPECT_EQ(BarValue(d, kMinutes), 59);
                                            EXPECT_EQ(Preview(d, kMinutes), "59");
                                            // Typing goes on after the replaced text: a backspace takes its last digit.
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, VK_BACK, 0);
                                            // The backspace turned "59" into "5", so this 0 makes
                                            // it "50", which is within range and stays.
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, '0', 0);
                                            EXPECT_EQ(Text(Box(d, kMinutes)), "50");
                                            // Takes away both digits, then types 75 once more, so
                                            // that OK is pressed straight after a value was cut to
                                            // 59.
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, VK_BACK, 0);
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, VK_BACK, 0);
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, '7', 0);
                                            SendMessageW(Box(d, kMinutes), WM_CHAR, '5', 0);
                                            Click(d, IDOK);
                                        },
                                    });
    // The parts are 99 * 3,600,000 = 356,400,000, 59 * 60,000 = 3,540,000, and 3,004 for the
    // seconds and milliseconds.
    EXPECT_EQ(result, 359'943'004);  // 99:59:03.004
}

// Sets whole texts at once, which also reaches input that digit keys would not give: a sign, a
// fraction, letters and nothing at all.
TEST_F(RecordEditorTest, TextInABoxIsClampedAndFollowedByItsBarAndPreview) {
    // What is put into the box, and then what the box, the bar and the preview have to show for
    // it. The three can differ: "5.9" stays in the box as it is, the bar stands at 5, cut and not
    // rounded, and the preview reads "05".
    struct Case {
        int unit;
        const char* text;
        const char* shown;
        int bar;
        const char* preview;
    };
    // Static, so that the lambda can use the table without capturing it.
    static const Case cases[] = {
        {kMinutes, "75", "59", 59, "59"}, {kMinutes, "-3", "0", 0, "00"},      {kMinutes, "5.9", "5.9", 5, "05"},
        {kMinutes, "", "0", 0, "00"},     {kMinutes, "abc", "0", 0, "00"},     {kHours, "150", "99", 99, "99"},
        {kSeconds, "7", "7", 7, "07"},    {kMilli, "1000", "999", 999, "999"}, {kMilli, "5", "5", 5, "005"},
    };
    const std::int32_t result = Run("00:00:00.000", 777, {[](HWND d) {
                                        for (const Case& c : cases) {
                                            // The edit control sends its change notice while the
                                            // text is being set, so box, bar and preview can be
                                            // checked right after.
                                            SetWindowTextW(Box(d, c.unit), Utf8ToWide(c.text).c_str());
                                            EXPECT_EQ(Text(Box(d, c.unit)), c.shown) << c.text;
                                            EXPECT_EQ(BarValue(d, c.unit), c.bar) << c.text;
                                            EXPECT_EQ(Preview(d, c.unit), c.preview) << c.text;
                                        }
                                        Click(d, IDOK);
                                    }});
    // The last value of each unit: 99 hours, 0 minutes, 7 seconds, 5 ms.
    EXPECT_EQ(result, 99 * 3'600'000 + 7 * 1000 + 5);
}

// Scroll messages are sent to the dialog as a bar would send them, with the bar's handle in lParam
// to say which unit is meant.
TEST_F(RecordEditorTest, ABarChangeUpdatesItsBoxAndPreview) {
    struct Case {
        int unit;
        int code;
        int value;
        const char* preview;
    };
    // The cases build on each other, since they share one dialog opened at 1, 2, 3 and 4. Seconds
    // go 3, 4 and back to 3. A page is 100 for milliseconds, 4 to 104, and 10 for minutes, 2 to
    // 12. A step beyond either end leaves the value where it is: 999 stays 999 and 0 stays 0.
    static const Case cases[] = {
        {kSeconds, SB_LINERIGHT, 4, "04"}, {kSeconds, SB_LINELEFT, 3, "03"},   {kMilli, SB_PAGERIGHT, 104, "104"},
        {kMilli, SB_RIGHT, 999, "999"},    {kMilli, SB_LINERIGHT, 999, "999"}, {kHours, SB_LEFT, 0, "00"},
        {kHours, SB_LINELEFT, 0, "00"},    {kMinutes, SB_PAGERIGHT, 12, "12"}, {kMinutes, SB_RIGHT, 59, "59"},
    };
    const std::int32_t result = Run(
        "01:02:03.004", 0, {[](HWND d) {
            for (const Case& c : cases) {
                SendMessageW(d, WM_HSCROLL, MAKEWPARAM(c.code, 0), reinterpret_cast<LPARAM>(Bar(d, c.unit)));
                // The message alone does not move the bar; the dialog has to set the new position
                // itself.
                EXPECT_EQ(BarValue(d, c.unit), c.value) << c.unit << " " << c.code;
                EXPECT_EQ(Text(Box(d, c.unit)), std::to_string(c.value)) << c.unit << " " << c.code;
                EXPECT_EQ(Preview(d, c.unit), c.preview) << c.unit << " " << c.code;
            }
            // Dragging the thumb follows the track position.
            SendMessageW(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), reinterpret_cast<LPARAM>(Bar(d, kSeconds)));
            EXPECT_EQ(Preview(d, kSeconds), "40");
            // Thumb messages carry the position in the high word of wParam, here 42 after the 40
            // of the drag.
            SendMessageW(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 42), reinterpret_cast<LPARAM>(Bar(d, kSeconds)));
            EXPECT_EQ(BarValue(d, kSeconds), 42);
            EXPECT_EQ(Text(Box(d, kSeconds)), "42");
            EXPECT_EQ(Preview(d, kSeconds), "42");
            Click(d, IDOK);
        }});
    // The hours ended at 0, the minutes at 59 and the milliseconds at 999, with 42 seconds from
    // the thumb: 3,582,999 ms.
    EXPECT_EQ(result, 0 * 3'600'000 + 59 * 60'000 + 42 * 1000 + 999);
}

TEST_F(RecordEditorTest, CancelAndClosingKeepTheOldReading) {
    // Takes each unit to its end, 99:59:59.999, so that getting the old value back cannot come
    // from an edit that changed nothing.
    const auto changeEverything = [](HWND d) {
        for (int i = 0; i < 4; ++i) SendMessageW(d, WM_HSCROLL, SB_RIGHT, reinterpret_cast<LPARAM>(Bar(d, i)));
    };
    EXPECT_EQ(Run("01:02:03.004", 3'723'004, {changeEverything, [](HWND d) { Click(d, IDCANCEL); }}), 3'723'004);
    // Closing the window counts as Cancel, not as OK.
    EXPECT_EQ(Run("01:02:03.004", 3'723'004, {changeEverything, [](HWND d) { SendMessageW(d, WM_CLOSE, 0, 0); }}),
              3'723'004);
    // Alt+F4 on the focused control.
    EXPECT_EQ(Run("01:02:03.004", 3'723'004,
                  {changeEverything, [](HWND) { PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F4, KF_ALTDOWN << 16); }}),
              3'723'004);
}

TEST_F(RecordEditorTest, OkWithAllZeroGivesZero) {
    // Zero is a proper result of OK: it must not be taken for a missing value and replaced by the
    // 45,296,789 handed in.
    EXPECT_EQ(Run("12:34:56.789", 45'296'789, {[](HWND d) {
                      for (int i = 0; i < 4; ++i) SetWindowTextW(Box(d, i), L"0");
                      Click(d, IDOK);
                  }}),
              0);
}

TEST_F(RecordEditorTest, EnterIsOkAndEscapeIsCancel) {
    // Typing leaves the focus in the minutes box, so the key posted by the next step arrives there
    // and not at a button.
    const auto editMinutes = [](HWND d) { Type(Box(d, kMinutes), "30"); };
    EXPECT_EQ(Run("00:00:00.000", 5, {editMinutes, [](HWND) { PostKey(VK_RETURN); }}), 30 * 60'000);
    // The 5 is the record handed in; the 30 minutes typed before are dropped.
    EXPECT_EQ(Run("00:00:00.000", 5, {editMinutes, [](HWND) { PostKey(VK_ESCAPE); }}), 5);
}

// Walks the focus once around the dialog and records where it lands. At each box it also checks
// that arriving by Tab selected the content.
TEST_F(RecordEditorTest, TabMovesThroughTheControlsAndSelectsABoxsText) {
    std::vector<int> order;  // control ids, in the order the focus went
    std::vector<Step> steps;
    // Records where the focus is on opening, before the first Tab.
    steps.push_back([&order](HWND) { order.push_back(GetDlgCtrlID(GetFocus())); });
    // The dialog has ten stops, four bars, four boxes and two buttons, so the tenth Tab returns to
    // the first and the list has eleven entries.
    for (int i = 0; i < 10; ++i) {
        steps.push_back([](HWND) { PostKey(VK_TAB); });
        // A step of its own, because the posted Tab is handled only after the step that posted it
        // has returned.
        steps.push_back([&order](HWND) {
            const HWND focus = GetFocus();
            const int id = GetDlgCtrlID(focus);
            order.push_back(id);
            if (id >= ids::unitBox && id < ids::unitBox + 4) {
                // The starting values are impossible for a selection, so an unanswered query would
                // fail below.
                DWORD from = 1, to = 0;
                SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
                EXPECT_EQ(from, 0u);
                // From 0 to the length of the text, so the whole content is selected and typing
                // replaces it.
                EXPECT_EQ(to, static_cast<DWORD>(GetWindowTextLengthW(focus)));
            }
        });
    }
    steps.push_back([](HWND d) { Click(d, IDCANCEL); });
    Run("01:02:03.004", 0, std::move(steps));

    // Rows from the top (milliseconds first), bar then box, then OK, Cancel, and round again.
    const std::vector<int> expected = {ids::unitScroll + 3,
                                       ids::unitBox + 3,
                                       ids::unitScroll + 2,
                                       ids::unitBox + 2,
                                       ids::unitScroll + 1,
                                       ids::unitBox + 1,
                                       ids::unitScroll + 0,
                                       ids::unitBox + 0,
                                       IDOK,
                                       IDCANCEL,
                                       ids::unitScroll + 3};
    EXPECT_EQ(order, expected);
}

TEST_F(RecordEditorTest, ClickingIntoABoxSelectsItsText) {
    Run("01:02:03.004", 0, {[](HWND d) {
            const HWND box = Box(d, kMilli);
            // Puts the caret behind the "4" with nothing selected, so a selection found later was
            // made by the focus change.
            SendMessageW(box, EM_SETSEL, 1, 1);
            // The focus has to leave first: setting it to the window that already has it would not
            // make the box gain it again.
            SetFocus(Bar(d, kHours));
            SetFocus(box);
            DWORD from = 1, to = 0;
            SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
            EXPECT_EQ(from, 0u);
            EXPECT_EQ(to, 1u);  // "4"
            Click(d, IDCANCEL);
        }});
}

// Checks the layout by how the controls meet, not by fixed numbers, so it holds at any size of the
// dialog and for any preview text. It is called on opening, after a resize and after an edit.
void ExpectLaidOut(HWND d) {
    RECT client{};
    GetClientRect(d, &client);
    const RECT ok = RectIn(d, Item(d, IDOK));
    const RECT cancel = RectIn(d, Item(d, IDCANCEL));
    EXPECT_EQ(ok.right, client.right);
    EXPECT_EQ(cancel.left, ok.left);
    // The same as ok.bottom <= cancel.top: the two buttons may touch but not overlap.
    EXPECT_LT(ok.bottom, cancel.top + 1);
    // The milliseconds caption sets the width of the caption column: the bars of the four rows
    // start at that width.
    const RECT caption0 = RectIn(d, Item(d, ids::unitCaption + 3));
    for (int i = 0; i < 4; ++i) {
        const RECT box = RectIn(d, Box(d, i));
        const RECT bar = RectIn(d, Bar(d, i));
        // Each row closes up without gaps, the bar ending where the box begins and the box where
        // the buttons begin.
        EXPECT_EQ(box.right, ok.left) << i;
        EXPECT_EQ(bar.right, box.left) << i;
        EXPECT_EQ(bar.left, caption0.right - caption0.left) << i;
    }
    // The preview line is packed from the left edge, each part where the last one's text ends.
    const int line[] = {ids::unitPreview,     ids::separatorLabel,     ids::unitPreview + 1, ids::separatorLabel + 1,
                        ids::unitPreview + 2, ids::separatorLabel + 2, ids::unitPreview + 3};
    const HDC dc = GetDC(d);
    // Where the next label has to start; it grows by the measured text, not by the width of the
    // label.
    int left = 0;
    for (const int id : line) {
        const HWND label = Item(d, id);
        const RECT rc = RectIn(d, label);
        // The label's own font must be selected before measuring, or the extent would be that of
        // the device context's default font.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring text = Utf8ToWide(Text(label));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, old);
        EXPECT_EQ(rc.left, left) << id;
        // A label may be wider than its text but never narrower, or the text would be cut. The
        // height has to fit exactly.
        EXPECT_GE(rc.right - rc.left, extent.cx) << id;
        EXPECT_EQ(rc.bottom - rc.top, extent.cy) << id;
        left += extent.cx;
    }
    ReleaseDC(d, dc);
}

TEST_F(RecordEditorTest, LaysOutOnOpenAndOnEveryResize) {
    Run("01:02:03.004", 0,
        {
            [](HWND d) {
                RECT client{};
                GetClientRect(d, &client);
                // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 5280 / 15 = 352 and 2520 / 15 =
                // 168.
                EXPECT_EQ(client.right, 352);  // 5280 x 2520 twips at 96 dpi
                EXPECT_EQ(client.bottom, 168);
                ExpectLaidOut(d);
                RECT rc{};
                GetWindowRect(d, &rc);
                // The size given is that of the outer window. The frame does not change, so the
                // client area grows by the same amount: 352 + 150 = 502, as the next step expects.
                SetWindowPos(d, nullptr, 0, 0, rc.right - rc.left + 150, rc.bottom - rc.top + 40,
                             SWP_NOMOVE | SWP_NOZORDER);
            },
            [](HWND d) {
                RECT client{};
                GetClientRect(d, &client);
                EXPECT_EQ(client.right, 502);
                ExpectLaidOut(d);
                // A longer preview text moves what follows it.
                SetWindowTextW(Box(d, kHours), L"88");
                ExpectLaidOut(d);
                Click(d, IDCANCEL);
            },
        });
}

TEST_F(RecordEditorTest, OpensCentredOnItsOwner) {
    Run("00:00:00.000", 0, {[this](HWND d) {
            RECT o{}, w{};
            GetWindowRect(owner_, &o);
            GetWindowRect(d, &w);
            // Halving whole pixels can shift a centre by one, hence the tolerance.
            EXPECT_NEAR((w.left + w.right) / 2, (o.left + o.right) / 2, 1);
            EXPECT_NEAR((w.top + w.bottom) / 2, (o.top + o.bottom) / 2, 1);
            Click(d, IDCANCEL);
        }});
}

// Asks the labels for their font and the dialog for its colours, instead of looking at painted
// pixels.
TEST_F(RecordEditorTest, ThePreviewHasTheClocksFontAndColours) {
    // The settings are strings, as AppSettings holds them, followed by the two colours they have
    // to come out as.
    struct Case {
        const char* fontName;
        const char* size;
        const char* bold;
        const char* italic;
        const char* fontColor;
        const char* backColor;
        COLORREF text, back;
    };
    // Colour settings are decimal numbers with red in the lowest byte: 65280 is 0x00FF00, green;
    // 255 is red and 16711680, 0xFF0000, is blue. Negative ones have the top bit set and name a
    // system colour by its index: -2147483630 is 0x80000012, index 18, the button text, and
    // -2147483633 is 0x8000000F, index 15, the button face.
    const Case cases[] = {
        {"ＭＳ Ｐゴシック", "12", "False", "False", "65280", "0", RGB(0, 255, 0), RGB(0, 0, 0)},
        {"Arial", "20", "True", "True", "255", "16711680", RGB(255, 0, 0), RGB(0, 0, 255)},
        // System colours are painted in the system's current colour.
        {"ＭＳ Ｐゴシック", "9", "False", "True", "-2147483630", "-2147483633", GetSysColor(COLOR_BTNTEXT),
         GetSysColor(COLOR_BTNFACE)},
    };
    for (const Case& c : cases) {
        AppSettings s = ClockLook();
        s.FontName = c.fontName;
        s.FontSize = c.size;
        s.FontBold = c.bold;
        s.FontItalic = c.italic;
        s.FontColor = c.fontColor;
        s.BackColor = c.backColor;
        Run("00:00:00.000", 0, {[&c](HWND d) {
                // A memory device context for the dialog to set its colours on, so they can be
                // read back without painting anything.
                const HDC dc = CreateCompatibleDC(nullptr);
                for (const int id :
                     {ids::unitPreview, ids::separatorLabel, ids::unitPreview + 3, ids::separatorLabel + 2}) {
                    const HWND label = Item(d, id);
                    LOGFONTW lf{};
                    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof lf, &lf);
                    EXPECT_EQ(WideToUtf8(lf.lfFaceName), c.fontName) << id;
                    // A negative height asks for the size of the characters without their internal
                    // leading. At 96 dpi 12 points give -16, 20 points give 26.67 and so -27, and
                    // 9 points give -12.
                    EXPECT_EQ(lf.lfHeight, -std::lround(std::stof(c.size) * 96 / 72)) << id;
                    EXPECT_EQ(lf.lfWeight >= FW_BOLD, std::string(c.bold) == "True") << id;
                    EXPECT_EQ(lf.lfItalic != 0, std::string(c.italic) == "True") << id;
                    EXPECT_FALSE(lf.lfUnderline) << id;

                    // The same question a static control puts to its parent before it paints. The
                    // answer is the brush, while text colour and background mode are left in the
                    // device context.
                    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
                        d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
                    ASSERT_TRUE(brush) << id;
                    LOGBRUSH lb{};
                    GetObjectW(brush, sizeof lb, &lb);
                    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_NULL)) << id << ": transparent";
                    EXPECT_EQ(GetTextColor(dc), c.text) << id;
                    EXPECT_EQ(GetBkMode(dc), TRANSPARENT) << id;
                }
                // The dialog's own background is the clock's too.
                const auto dlgBrush = reinterpret_cast<HBRUSH>(
                    SendMessageW(d, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(d)));
                LOGBRUSH lb{};
                GetObjectW(dlgBrush, sizeof lb, &lb);
                EXPECT_EQ(lb.lbColor, c.back);
                DeleteDC(dc);
                Click(d, IDCANCEL);
            }},
            s);
    }
}

// The preview strip as it stands on the screen, pixel by pixel.
std::vector<COLORREF> PreviewPixels(HWND d) {
    RECT client{};
    GetClientRect(d, &client);
    const RECT first = RectIn(d, Item(d, ids::unitPreview));
    // The strip runs over the full client width, from the top of the first label to the bottom, so
    // remains of old text beside the labels are caught too.
    const int top = first.top, width = client.right, height = client.bottom - first.top;
    const HDC screen = GetDC(d);
    const HDC mem = CreateCompatibleDC(screen);
    // Made compatible with the dialog's device context, because a new memory one is monochrome and
    // would give a bitmap without colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(mem, bitmap);
    BitBlt(mem, 0, 0, width, height, screen, 0, top, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(mem, x, y));
    }
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(d, screen);
    return pixels;
}

// Reaches the same reading in two ways, by opening on it and by editing a wider one into it, and
// compares the pixels. The ones are narrower than the digits they replace, so anything not erased
// would show as a difference.
TEST_F(RecordEditorTest, ThePreviewRepaintsWithoutLeavingOldText) {
    AppSettings s = ClockLook();
    s.FontSize = "20";
    s.FontBold = "True";
    s.FontItalic = "True";
    std::vector<COLORREF> fresh, edited;
    // Used for the first run only. A forced redraw after the edits would wipe away the very
    // remains the second run looks for.
    const auto settle = [](HWND d) {
        RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    };
    Run("11:11:11.111", 0,
        {settle,
         [&fresh](HWND d) {
             fresh = PreviewPixels(d);
             Click(d, IDCANCEL);
         }},
        s);
    Run("88:48:58.888", 0,
        {[](HWND d) {
             for (int i = 0; i < 4; ++i) SetWindowTextW(Box(d, i), L"11");
             // The loop has put "11" into the milliseconds as well; the third digit makes the
             // reading equal to that of the first run.
             SetWindowTextW(Box(d, kMilli), L"111");
         },
         [&edited](HWND d) {
             // Taken one step later, which leaves the dialog's loop time to paint after the edits.
             edited = PreviewPixels(d);
             Click(d, IDCANCEL);
         }},
        s);
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(edited, fresh);
    // Something of the text is there, on the clock's background.
    EXPECT_NE(std::count(fresh.begin(), fresh.end(), RGB(0, 255, 0)), 0);
    // More than half of the strip is background, so an equal but wrongly filled picture does not
    // pass.
    EXPECT_GT(std::count(fresh.begin(), fresh.end(), RGB(0, 0, 0)), static_cast<long>(fresh.size() / 2));
}

TEST_F(RecordEditorTest, PaintingAndEditingCreateNoGdiObjects) {
    if (GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) == 0) {
        GTEST_SKIP() << "the GDI object count cannot be read here (Wine reports 0)";
    }
    Run("01:02:03.004", 0, {[](HWND d) {
            // A full paint before the first count, so objects made once, on first use, are not
            // taken for a leak.
            RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
            for (int n = 0; n < 50; ++n) {
                // Right and left take turns, so the milliseconds go between 4 and 5 and each round
                // really changes the preview.
                SendMessageW(d, WM_HSCROLL, n % 2 ? SB_LINELEFT : SB_LINERIGHT,
                             reinterpret_cast<LPARAM>(Bar(d, kMilli)));
                RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            }
            EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
            Click(d, IDCANCEL);
        }});
}

// The boxes show only numbers: a screen reader names each by the label before it,
// which says the unit as its row's caption does; the bars have their row's caption.
TEST_F(RecordEditorTest, EveryBoxAndBarIsPrecededByItsUnitsLabel) {
    Run("01:02:03.004", 0, {[](HWND d) {
            // An empty list means that no field of the dialog lacks a label.
            EXPECT_EQ(test::FieldsWithoutLabel(d), std::vector<int>{});
            const char* units[] = {"時", "分", "秒", "ミリ秒"};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(test::LabelOf(Box(d, i)), units[i]) << i;
                EXPECT_EQ(test::LabelOf(Bar(d, i)), units[i]) << i;
                // What the system's accessible object of the box says, as a screen reader hears it.
                EXPECT_EQ(test::SystemAccessibleName(Box(d, i)), units[i]) << i;
                // The window just before a box in the sibling order, which is where a box takes
                // its name from. It is hidden, and still names the box.
                const HWND label = GetWindow(Box(d, i), GW_HWNDPREV);
                EXPECT_FALSE(IsWindowVisible(label)) << "the dialog looks as it did";
            }
            Click(d, IDCANCEL);
        }});
}

// Measures the dialog's texts at two scales; the same dpi goes to the dialog and to the measuring,
// so room and text are compared at one size.
TEST_F(RecordEditorTest, NoTextWrapsInsideAWordAt96Or144Dpi) {
    for (int dpi : {96, 144}) {
        // The placeholder entry makes the test fail if the step that measures never runs; that
        // step clears it first.
        std::vector<std::string> tooWide{"not measured"};
        Run("01:02:03.004", 0, {[&](HWND d) {
                tooWide.clear();
                for (const test::TextRoom& r : test::TextsThatDoNotFit(d, dpi)) tooWide.push_back(WideToUtf8(r.text));
                Click(d, IDCANCEL);
            }},
            ClockLook(), dpi);
        // Comparing whole lists makes a failure print the texts that did not fit.
        EXPECT_EQ(tooWide, std::vector<std::string>{}) << dpi;
    }
}

}  // namespace
}  // namespace quillet
