// The key capture dialog on a real window, driven with SendInput from a second thread.
#include "win32/dialogs/KeyCaptureDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "win32/keys/Win32KeyStates.h"
#include "core/keys/KeyNames.h"
#include "win32/kit/WinText.h"
#include "tests/support/FieldLabels.h"
#include "tests/support/SpokenNames.h"
#include "tests/support/TextFit.h"
#include "tests/support/UserActions.h"

namespace quillet {
namespace {

namespace ids = KeyCaptureDialogIds;

// Hides the Win32 Sleep for the unqualified calls below, so they all take plain milliseconds as an
// int.
void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

using test::SendKey;

// Holds the key for 20 ms and returns once the release is injected. The dialog may not have
// handled it by then, so callers that depend on the effect wait for the label, a box or the
// closing.
void Tap(WORD vk) {
    SendKey(vk, false);
    Sleep(20);
    SendKey(vk, true);
}

// Keys pressed and released one after the other in one call: they are all in the
// dialog's queue before it handles the first, however busy the machine is.
void TapInOneGo(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD vk : keys) {
        // Each key gets its press and its release before the next one starts: F5 and F6 become
        // four inputs, F5 down, F5 up, F6 down, F6 up.
        for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            // The virtual key decides what is pressed, as KEYEVENTF_SCANCODE is not set; the scan
            // code only makes the message look like one from a keyboard.
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Gives at most 255 characters, and an empty string for a null or vanished window. For a window of
// this process the call sends WM_GETTEXT, so on the driver thread it waits until the dialog's
// thread answers.
std::string TextOf(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return WideToUtf8(text);
}

using test::ClickWithMouse;

// The message box the dialog shows over itself, if any.
HWND OwnedBox(HWND dialog) {
    // Carries the owner into the enumeration callback and the match back out, since a captureless
    // lambda gets nothing but the LPARAM.
    struct Search {
        HWND owner, found;
    } search{dialog, nullptr};
    EnumThreadWindows(
        GetWindowThreadProcessId(dialog, nullptr),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(lp);
            wchar_t cls[16] = {};
            GetClassNameW(hwnd, cls, 16);
            // Message boxes have the system dialog class #32770. The owner test leaves out boxes
            // of other windows, and the visibility test those still being built. TRUE goes on to
            // the next window, FALSE below stops at the first match.
            if (std::wstring_view(cls) != L"#32770" || GetWindow(hwnd, GW_OWNER) != s.owner || !IsWindowVisible(hwnd)) {
                return TRUE;
            }
            s.found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls for about 3 s and gives null if no box came, so a caller must check the result before it
// answers.
HWND WaitForBox(HWND dialog) {
    for (int i = 0; i < 150; ++i) {
        if (const HWND box = OwnedBox(dialog)) return box;
        Sleep(20);
    }
    return nullptr;
}

// Waits, for at most 5 s, until the window has gone.
void WaitUntilGone(HWND window) {
    for (int i = 0; i < 250 && IsWindow(window); ++i) Sleep(20);
}

// What a confirmation showed before it was answered.
struct Question {
    std::string caption, text;
    bool yes = false, no = false;
    bool noIsDefault = false;
};

// Reads everything before it presses the button, because the controls are gone once the box
// closes. A missing button leaves its flag false.
Question Answer(HWND box, int button) {
    Question q;
    q.caption = TextOf(box);
    q.text = TextOf(GetDlgItem(box, 0xFFFF));
    q.yes = GetDlgItem(box, IDYES) != nullptr;
    q.no = GetDlgItem(box, IDNO) != nullptr;
    // The button kind sits in the low bits of the style, so the rest is masked off before the
    // comparison. Without a No button the style reads as 0, which is not BS_DEFPUSHBUTTON.
    q.noIsDefault = (GetWindowLongPtrW(GetDlgItem(box, IDNO), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The same message a real click on the button sends to the box; it is posted, so the box's own
    // loop takes it.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    // Without this wait a following OwnedBox or StaysOpen could still find the box that was just
    // answered.
    WaitUntilGone(box);
    return q;
}

// Waits while the dialog stays open, answering no question.
bool StaysOpen(HWND dialog, int ms) {
    // Looks once every 20 ms, so 500 ms makes 25 looks; a time below 20 ms makes none and only the
    // final IsWindow counts.
    for (int i = 0; i < ms / 20; ++i) {
        // A question over the dialog counts as not staying open, so an unexpected box ends the
        // wait early.
        if (!IsWindow(dialog) || OwnedBox(dialog)) return false;
        Sleep(20);
    }
    return IsWindow(dialog) != FALSE;
}

// Waits, for at most 5 s, until `label` shows `text` or goes with its dialog.
void WaitForText(HWND label, const std::string& text) {
    // Running out of time is not reported: the caller has to check the text or the result itself.
    for (int i = 0; i < 250 && IsWindow(label) && TextOf(label) != text; ++i) Sleep(20);
}

// Waits, for at most 5 s, until a key pressed now reaches the dialog: it is in front
// with the focus in its key sink, and its loop has answered since.
bool WaitUntilTakingKeys(HWND dialog) {
    const HWND sink = GetDlgItem(dialog, ids::keySink);
    for (int i = 0; i < 250 && IsWindow(dialog); ++i) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        // SendInput goes to the foreground window and from there to the control with the focus, so
        // both must be right before a script presses anything.
        if (GetForegroundWindow() == dialog && GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) &&
            info.hwndFocus == sink) {
            DWORD_PTR result = 0;
            // WM_NULL does nothing, but it is answered only when the dialog's thread gets round to
            // handling messages. A nonzero return means that it did within 5 s.
            return SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
        }
        Sleep(20);
    }
    return false;
}

HWND FindDialog() {
    for (int i = 0; i < 250; ++i) {
        // A window can be found by class before it is shown, so the visibility test keeps the
        // script from starting on a half-built dialog. Gives null after about 5 s.
        if (const HWND dialog = FindWindowW(ids::kWindowClass, nullptr); dialog && IsWindowVisible(dialog))
            return dialog;
        Sleep(20);
    }
    return nullptr;
}

class KeyCaptureDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"Static", L"owner", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
        ShowWindow(owner_, SW_SHOW);
        // Every entry starts with the same known text, five digits for the modifiers and eleven
        // for the key code, so a write to the wrong entry shows.
        for (auto& text : settings_.Shortcut) text = "00000,00000000000";
    }
    void TearDown() override {
        // Destroying a std::thread that is still joinable ends the whole process, so a driver left
        // over from an early exit is joined first.
        if (driver_.joinable()) driver_.join();
        // A script that returns early may leave a modifier down. Injected keys change the state of
        // the whole session, so a held Shift would spoil the tests after this one.
        for (WORD vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) SendKey(vk, true);
        DestroyWindow(owner_);
    }
    // Shows the dialog for `entry` while `script` drives it from another thread.
    // A cancelled capture gives "<cancelled>".
    std::string Run(int entry, std::function<void(HWND dialog)> script, int dpi = 0) {
        // Both are set anew because some tests call Run several times, and each run is judged by
        // its own values.
        unasked_ = 0;
        tookKeys_ = false;
        // The driver must be running before Show is called, since Show returns only when the
        // dialog has closed.
        driver_ = std::thread([this, script = std::move(script)] {
            const HWND dialog = FindDialog();
            if (!dialog) return;
            tookKeys_ = WaitUntilTakingKeys(dialog);
            script(dialog);
            // A dialog that missed its key would never close, nor a question nobody
            // expected: end them with a key the cases never expect, so that the
            // test fails instead of hanging.
            for (int i = 0; i < 100 && IsWindow(dialog); ++i) {
                if (const HWND box = OwnedBox(dialog)) {
                    ++unasked_;
                    // Yes lets the dialog finish with the key it has; the count keeps the
                    // unexpected question visible to the test.
                    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
                }
                Sleep(20);
            }
            // Posted straight to the key sink, so it arrives even when the dialog is not in front
            // and injected keys would go elsewhere.
            if (IsWindow(dialog)) PostMessageW(GetDlgItem(dialog, ids::keySink), WM_KEYDOWN, VK_PAUSE, 0);
        });
        const std::optional<std::string> result =
            KeyCaptureDialog::Show(owner_, entry, "キー入力画面 リセット", settings_, keys_, keyStates_, dpi);
        // The scripts write to locals of the test by reference. Joining here makes those values
        // complete before the test reads them, and keeps the script from outliving them.
        driver_.join();
        EXPECT_TRUE(tookKeys_) << "the dialog never had the focus in its key sink";
        return result.value_or("<cancelled>");
    }

    // Entry 2 as a hand-edited profile may hold it, and a latch that is set.
    void SetEntryTwo() {
        // The trailing x is not part of the form the dialog stores, so a text rebuilt from the two
        // numbers, even with the same values, would differ from this one.
        settings_.Shortcut[2] = "00001,00000000116x";
        keys_.ShortcutShift[2] = 1;
        keys_.ShortcutKeyCode[2] = 116;
        keys_.ShortcutLatch[2] = true;
    }
    void ExpectEntryTwoAsItWas() {
        EXPECT_EQ(settings_.Shortcut[2], "00001,00000000116x");
        EXPECT_EQ(keys_.ShortcutShift[2], 1);
        EXPECT_EQ(keys_.ShortcutKeyCode[2], 116);
        EXPECT_TRUE(keys_.ShortcutLatch[2]);
        // The other entries must still hold the text from SetUp, which shows that nothing was
        // written beside entry 2.
        for (int i = 0; i < kShortcutCount; ++i) {
            if (i == 2) continue;
            EXPECT_EQ(settings_.Shortcut[i], "00000,00000000000") << i;
        }
        EXPECT_EQ(FindWindowW(ids::kWindowClass, nullptr), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner_));
    }

    HWND owner_ = nullptr;
    AppSettings settings_;
    ShortcutArrays keys_;
    Win32KeyStates keyStates_;
    std::thread driver_;
    // Atomic, like the flag below, because the driver thread writes it and the test thread reads
    // it.
    std::atomic<int> unasked_{0};  // questions the script did not answer
    std::atomic<bool> tookKeys_{false};
};

TEST_F(KeyCaptureDialogTest, RecordsTheModifiersHeldBeforeTheKey) {
    struct Case {
        const char* name;
        std::vector<WORD> held;
        const char* heldText;  // what the dialog shows while they are held
        WORD key;
        const char* text;
        const char* stored;
    };
    // The modifier digits read Shift, Alt, Ctrl from the third place on: Shift is 00100, Alt
    // 00010, Ctrl 00001, and Ctrl with Alt 00011. The key code follows in eleven digits, so 'A',
    // 65, gives 00000000065. Tab, Enter and Space would normally work the dialog's controls, and
    // F10 and the Alt keys arrive as system keys; here each must be recorded like any other.
    const Case cases[] = {
        {"Shift+A", {VK_SHIFT}, "SHIFT + ", 'A', "SHIFT + A", "00100,00000000065"},
        {"Ctrl+Z", {VK_CONTROL}, "CTRL + ", 'Z', "CTRL + Z", "00001,00000000090"},
        {"Alt+0", {VK_MENU}, "ALT + ", '0', "ALT + 0", "00010,00000000048"},
        {"Enter", {}, "", VK_RETURN, "Enter", "00000,00000000013"},
        {"Space", {}, "", VK_SPACE, "Space", "00000,00000000032"},
        {"Numpad7", {}, "", VK_NUMPAD7, "Numpad7", "00000,00000000103"},
        {"Tab", {}, "", VK_TAB, "Tab", "00000,00000000009"},
        {"F10", {}, "", VK_F10, "F10", "00000,00000000121"},
        {"Alt+F4", {VK_MENU}, "ALT + ", VK_F4, "ALT + F4", "00010,00000000115"},
        {"Ctrl+Alt+1", {VK_CONTROL, VK_MENU}, "ALT + CTRL + ", '1', "ALT + CTRL + 1", "00011,00000000049"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each capture to show that storing a new key leaves the latch alone.
        keys_.ShortcutLatch[2] = true;
        const std::string result = Run(2, [&c](HWND dialog) {
            const HWND label = GetDlgItem(dialog, ids::promptLabel);
            for (WORD vk : c.held) SendKey(vk, false);
            WaitForText(label, c.heldText);  // the dialog reads the modifiers on its own timer
            Tap(c.key);
            WaitForText(label, c.text);  // held until the key is in
            for (WORD vk : c.held) SendKey(vk, true);
        });
        EXPECT_EQ(result, c.text);
        EXPECT_EQ(settings_.Shortcut[2], c.stored);
        // The numbers in the arrays and the stored text must describe the same key, so one is
        // rebuilt from the other.
        EXPECT_EQ(ShortcutStoredText(keys_.ShortcutShift[2], keys_.ShortcutKeyCode[2]), c.stored);
        EXPECT_TRUE(keys_.ShortcutLatch[2]);
        EXPECT_EQ(FindWindowW(ids::kWindowClass, nullptr), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner_));
        EXPECT_EQ(unasked_, 0);  // stored without a question
    }
}

TEST_F(KeyCaptureDialogTest, EscapeAndTheCancelButtonLeaveTheEntryAsItWas) {
    struct Case {
        const char* name;
        std::function<void(HWND dialog)> script;
    };
    // Each case ends the dialog in another way, and all must give the same result: cancelled, with
    // text, numbers and latch untouched.
    const Case cases[] = {
        {"Escape", [](HWND) { Tap(VK_ESCAPE); }},
        {"Shift+Escape",
         [](HWND dialog) {
             SendKey(VK_SHIFT, false);
             // The dialog must have noticed Shift before Escape comes, or this would be the plain
             // Escape case again.
             WaitForText(GetDlgItem(dialog, ids::promptLabel), "SHIFT + ");
             Tap(VK_ESCAPE);
             SendKey(VK_SHIFT, true);
         }},
        // Within the quarter second after a key: nothing of it is stored.
        {"F5 then Escape",
         [](HWND) {
             TapInOneGo({VK_F5, VK_ESCAPE});
         }},
        {"the button", [](HWND dialog) { ClickWithMouse(GetDlgItem(dialog, ids::cancelButton)); }},
        {"the button while Shift is held",
         [](HWND dialog) {
             SendKey(VK_SHIFT, false);
             WaitForText(GetDlgItem(dialog, ids::promptLabel), "SHIFT + ");
             ClickWithMouse(GetDlgItem(dialog, ids::cancelButton));
             // Shift stays down until the dialog has gone; released earlier, it might no longer be
             // held when the click is handled.
             WaitUntilGone(dialog);
             SendKey(VK_SHIFT, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back before each case, so that damage done by one does not show up as a failure of
        // the next.
        SetEntryTwo();
        EXPECT_EQ(Run(2, c.script), "<cancelled>");
        ExpectEntryTwoAsItWas();
        EXPECT_EQ(unasked_, 0);
    }
}

TEST_F(KeyCaptureDialogTest, ABareLetterOrDigitIsStoredOnlyWhenTheUserSaysYes) {
    Question yes;
    SetEntryTwo();
    EXPECT_EQ(Run(2,
                  [&](HWND dialog) {
                      Tap('A');
                      // If no box comes, the answer stays empty and the checks below fail, while
                      // Run closes the dialog.
                      if (const HWND box = WaitForBox(dialog)) yes = Answer(box, IDYES);
                  }),
              "A");
    EXPECT_EQ(settings_.Shortcut[2], "00000,00000000065");
    EXPECT_EQ(keys_.ShortcutKeyCode[2], 'A');
    EXPECT_EQ(keys_.ShortcutShift[2], 0);
    EXPECT_EQ(yes.caption, "キー入力画面 リセット");
    EXPECT_EQ(yes.text,
              "修飾キー (Shift / Ctrl / Alt) なしの文字キーは、ほかのプログラムでの入力にも反応します。\r\n"
              "このキーを設定しますか?");
    EXPECT_TRUE(yes.yes);
    EXPECT_TRUE(yes.no);
    EXPECT_TRUE(yes.noIsDefault);
    EXPECT_EQ(unasked_, 0);

    // No: back to waiting, with nothing stored and the label empty; a modified
    // key then goes in without a question.
    Question no;
    bool openAfterNo = false;
    std::string labelAfterNo, storedAfterNo;
    SetEntryTwo();
    EXPECT_EQ(Run(2,
                  [&](HWND dialog) {
                      Tap('7');
                      const HWND box = WaitForBox(dialog);
                      if (!box) return;
                      no = Answer(box, IDNO);
                      // Twice the quarter second after which a key is taken, so a refused 7 that
                      // was still pending would have closed the dialog by now.
                      openAfterNo = StaysOpen(dialog, 500);
                      labelAfterNo = TextOf(GetDlgItem(dialog, ids::promptLabel));
                      // Read while the dialog is still open, because the Shift+B that follows
                      // overwrites the entry.
                      storedAfterNo = settings_.Shortcut[2];
                      const HWND label = GetDlgItem(dialog, ids::promptLabel);
                      SendKey(VK_SHIFT, false);
                      WaitForText(label, "SHIFT + ");
                      Tap('B');
                      WaitForText(label, "SHIFT + B");
                      SendKey(VK_SHIFT, true);
                  }),
              "SHIFT + B");
    // Only a box that really came leaves a text here, so this shows that the 7 was asked about.
    EXPECT_FALSE(no.text.empty());
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(labelAfterNo, "");
    EXPECT_EQ(storedAfterNo, "00001,00000000116x");
    EXPECT_EQ(settings_.Shortcut[2], "00100,00000000066");
    EXPECT_EQ(unasked_, 0);

    // No, then Escape: the entry as it was.
    SetEntryTwo();
    EXPECT_EQ(Run(2,
                  [&](HWND dialog) {
                      Tap('Q');
                      const HWND box = WaitForBox(dialog);
                      if (!box) return;
                      Answer(box, IDNO);
                      // Escape is pressed only if the dialog is still there; otherwise it would go
                      // to whatever window is in front.
                      if (StaysOpen(dialog, 300)) Tap(VK_ESCAPE);
                  }),
              "<cancelled>");
    ExpectEntryTwoAsItWas();
    EXPECT_EQ(unasked_, 0);
}

TEST_F(KeyCaptureDialogTest, AModifierAloneRecordsNothingAndOnlyShowsItself) {
    std::string whileHeld, afterRelease;
    bool openWhileHeld = false, openAfterRelease = false;
    const std::string result = Run(1, [&](HWND dialog) {
        const HWND label = GetDlgItem(dialog, ids::promptLabel);
        SendKey(VK_SHIFT, false);
        WaitForText(label, "SHIFT + ");
        // Copied at once and checked after the run, because the label changes again when Shift is
        // released.
        whileHeld = TextOf(label);
        // Longer than a key takes to close the dialog: a modifier is no key.
        openWhileHeld = StaysOpen(dialog, 400) && IsWindowVisible(dialog);
        SendKey(VK_SHIFT, true);
        WaitForText(label, "");
        afterRelease = TextOf(label);
        openAfterRelease = StaysOpen(dialog, 400) && IsWindowVisible(dialog);
        // A modifier never ends the dialog, so a real key is needed to close it. F7 raises no
        // question and shows that capturing still works afterwards.
        Tap(VK_F7);
    });
    EXPECT_EQ(whileHeld, "SHIFT + ");
    EXPECT_TRUE(openWhileHeld);
    EXPECT_EQ(afterRelease, "");
    EXPECT_TRUE(openAfterRelease);
    EXPECT_EQ(result, "F7");
    EXPECT_EQ(settings_.Shortcut[1], "00000,00000000118");
}

TEST_F(KeyCaptureDialogTest, ASecondKeyWithinAQuarterSecondReplacesTheFirst) {
    // The second key right behind the first: well inside the quarter second.
    const std::string result = Run(0, [](HWND) { TapInOneGo({VK_F5, VK_F6}); });
    // F5 is 116 and F6 is 117: the text, the stored code and the array must all name the second
    // key, with no trace of the first.
    EXPECT_EQ(result, "F6");
    EXPECT_EQ(settings_.Shortcut[0], "00000,00000000117");
    EXPECT_EQ(keys_.ShortcutKeyCode[0], VK_F6);
}

TEST_F(KeyCaptureDialogTest, IsAModalFixedDialogCentredWithItsPromptACancelButtonAndAHiddenFocusHolder) {
    // Filled by the driver while the dialog is open and checked after it has closed. The flags
    // start at the value that fails, so a script that never ran cannot pass.
    struct Seen {
        LONG_PTR style = 0, exStyle = 0, cancelStyle = 0;
        HWND windowOwner = nullptr;
        bool ownerEnabled = true;
        std::string caption, prompt, promptClass, labelClass, focusClass, cancelText, cancelClass;
        RECT client{}, window{}, label{}, cancel{};
        HWND focus = nullptr, keySink = nullptr;
        bool dumyVisibleInClient = true, cancelVisible = false;
    } seen;
    const std::string result = Run(3, [&](HWND dialog) {
        seen.style = GetWindowLongPtrW(dialog, GWL_STYLE);
        seen.exStyle = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
        seen.windowOwner = GetWindow(dialog, GW_OWNER);
        seen.ownerEnabled = IsWindowEnabled(GetWindow(dialog, GW_OWNER));
        seen.caption = TextOf(dialog);
        seen.prompt = TextOf(GetDlgItem(dialog, ids::instructionLabel));
        wchar_t cls[64] = {};
        GetClassNameW(GetDlgItem(dialog, ids::instructionLabel), cls, 64);
        seen.promptClass = WideToUtf8(cls);
        GetClassNameW(GetDlgItem(dialog, ids::promptLabel), cls, 64);
        seen.labelClass = WideToUtf8(cls);
        GetClientRect(dialog, &seen.client);
        GetWindowRect(dialog, &seen.window);
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
        seen.focus = info.hwndFocus;
        seen.keySink = GetDlgItem(dialog, ids::keySink);
        GetClassNameW(seen.keySink, cls, 64);
        seen.focusClass = WideToUtf8(cls);
        RECT keySinkRect{};
        GetWindowRect(seen.keySink, &keySinkRect);
        // A null source window means screen coordinates. The count of 2 converts the rectangle as
        // its two corner points.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&keySinkRect), 2);
        // The key sink has to exist and hold the focus without being seen, so its top must lie at
        // or below the lower edge of the client area.
        seen.dumyVisibleInClient = keySinkRect.top < seen.client.bottom;
        const HWND cancel = GetDlgItem(dialog, ids::cancelButton);
        seen.cancelText = TextOf(cancel);
        GetClassNameW(cancel, cls, 64);
        seen.cancelClass = WideToUtf8(cls);
        seen.cancelStyle = GetWindowLongPtrW(cancel, GWL_STYLE);
        seen.cancelVisible = IsWindowVisible(cancel) != FALSE;
        const auto inDialog = [dialog](HWND control) {
            RECT rc{};
            GetWindowRect(control, &rc);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
            return rc;
        };
        seen.cancel = inDialog(cancel);
        seen.label = inDialog(GetDlgItem(dialog, ids::promptLabel));
        // Space closes the dialog without a question, so the run ends as soon as everything has
        // been read.
        Tap(VK_SPACE);
    });
    EXPECT_EQ(result, "Space");
    EXPECT_EQ(settings_.Shortcut[3], "00000,00000000032");

    EXPECT_TRUE(seen.style & WS_CAPTION);
    // Without these styles there is no close box, no minimising or maximising and no resizing by
    // the border.
    EXPECT_FALSE(seen.style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(seen.exStyle & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(seen.exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(seen.windowOwner, owner_);  // owned: no taskbar button
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(seen.caption, "キー入力画面 リセット");
    EXPECT_EQ(seen.prompt, "キーを入力してください。");
    EXPECT_EQ(seen.promptClass, "Static");
    EXPECT_EQ(seen.labelClass, "Static");

    // Run was called without a DPI, so the expected size is worked out from the screen's own, with
    // 96 if no screen context can be had.
    int dpi = 96;
    if (const HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    // The size is given in twips, 1440 to the inch: at 96 dpi the width of 3570 is 238 pixels and
    // the height of 1350 is 90.
    EXPECT_EQ(seen.client.right, MulDiv(3570, dpi, 1440));
    EXPECT_EQ(seen.client.bottom, MulDiv(1350, dpi, 1440));
    // The button below the captured keys, centred, wholly inside the client area.
    EXPECT_EQ(seen.cancelText, "キャンセル");
    EXPECT_EQ(seen.cancelClass, "Button");
    EXPECT_TRUE(seen.cancelVisible);
    EXPECT_EQ(seen.cancelStyle & BS_TYPEMASK, BS_PUSHBUTTON);  // Enter is a key to record
    EXPECT_GE(seen.cancel.top, seen.label.bottom);
    EXPECT_LE(seen.cancel.bottom, seen.client.bottom);
    // Centred means equal margins left and right; one pixel is allowed for an odd remainder.
    EXPECT_NEAR(seen.cancel.left, seen.client.right - seen.cancel.right, 1);
    EXPECT_GT(seen.cancel.left, 0);
    const int centreX = (seen.window.left + seen.window.right) / 2;
    const int centreY = (seen.window.top + seen.window.bottom) / 2;
    // The centre is compared with that of the primary screen, not of the owner, and integer
    // halving can cost a pixel.
    EXPECT_NEAR(centreX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(centreY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    EXPECT_EQ(seen.focus, seen.keySink);
    EXPECT_EQ(seen.focusClass, "Edit");
    EXPECT_FALSE(seen.dumyVisibleInClient);
}

// The box that holds the focus shows nothing: a screen reader names it by the
// instruction right before it.
TEST_F(KeyCaptureDialogTest, TheBoxThatTakesTheKeysIsNamedByTheInstruction) {
    // Starts with an entry no good result has, so that a script that never ran fails the
    // comparison with the empty list.
    std::vector<int> unlabelled{-1};
    std::string label, spoken;
    Run(3, [&](HWND dialog) {
        unlabelled = test::FieldsWithoutLabel(dialog);
        label = test::LabelOf(GetDlgItem(dialog, ids::keySink));
        // The label above comes from the test's own lookup, this name from the system's
        // accessibility interface; both must give the instruction.
        spoken = test::SystemAccessibleName(GetDlgItem(dialog, ids::keySink));
        Tap(VK_SPACE);
    });
    EXPECT_EQ(unlabelled, std::vector<int>{});
    EXPECT_EQ(label, "キーを入力してください。");
    EXPECT_EQ(spoken, "キーを入力してください。");
}

TEST_F(KeyCaptureDialogTest, NoTextWrapsInsideAWordAt96Or144Dpi) {
    for (int dpi : {96, 144}) {
        // The placeholder is cleared only inside the script, so an empty list at the end means
        // measured and fitting, not skipped.
        std::vector<std::string> tooWide{"not measured"};
        Run(
            3,
            [&](HWND dialog) {
                tooWide.clear();
                // The dialog is laid out for the DPI handed to Run, so the texts have to be
                // measured at that same DPI, whatever the screen uses.
                for (const test::TextRoom& r : test::TextsThatDoNotFit(dialog, dpi)) {
                    tooWide.push_back(WideToUtf8(r.text));
                }
                Tap(VK_SPACE);
            },
            dpi);
        EXPECT_EQ(tooWide, std::vector<std::string>{}) << dpi;
    }
}

}  // namespace
}  // namespace quillet
