// Key names, the stored form, the press test and the flush.
#include "core/keys/KeyNames.h"

#include <gtest/gtest.h>

#include <vector>

#include "Fakes.h"
#include "core/dialogs/OptionsMapping.h"

namespace quillet {
namespace {

using test::FakeKeys;

// Windows virtual-key codes, the same numbers a stored shortcut carries in its last eleven digits:
// 116 is written 00000000116.
constexpr std::int32_t kF5 = 116;
constexpr std::int32_t kA = 65;

// The shift number uses decimal digits as flags, not bits: 100 for Shift, 10 for Alt and 1 for
// Ctrl, added up. So 110 is Shift with Alt, and 11 is Alt with Ctrl.
struct StoredCase {
    const char* stored;
    std::int16_t shift;
    std::int32_t keyCode;
    const char* display;
};

TEST(ShortcutText, StoredFormsParseAndDisplay) {
    const StoredCase cases[] = {
        {"00000,00000000000", 0, 0, "未設定"},
        {"00100,00000000065", 100, 65, "SHIFT + A"},
        {"00011,00000000116", 11, 116, "ALT + CTRL + F5"},
        {"00110,00000000096", 110, 96, "SHIFT + ALT + Numpad0"},
        {"00111,00000000027", 111, 27, "SHIFT + ALT + CTRL + ESC"},
        {"00001,00000000244", 1, 244, "CTRL + 半角/全角"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.stored);
        const ParsedShortcut parsed = ParseShortcutText(c.stored);
        EXPECT_EQ(parsed.shift, c.shift);
        EXPECT_EQ(parsed.keyCode, c.keyCode);
        // Writing the numbers back must give the very same text, with its zeros: five digits, a
        // comma, eleven digits.
        EXPECT_EQ(ShortcutStoredText(c.shift, c.keyCode), c.stored);

        // The same text now goes the way of the settings, into the arrays and out as a caption.
        // Entry 2 is used and its latch set beforehand, so a parse that filled the wrong entry or
        // reset the latch would show.
        AppSettings s;
        s.Shortcut[2] = c.stored;
        ShortcutArrays keys;
        keys.ShortcutLatch[2] = true;
        ParseShortcuts(s, keys);
        EXPECT_EQ(ShortcutCaption(keys, 2), c.display);  // as the options dialog shows it
        EXPECT_TRUE(keys.ShortcutLatch[2]);              // the parse leaves the latch alone
    }
}

TEST(ShortcutText, HandEditedTextsReadTheBrokenFieldAsUnset) {
    struct Case {
        const char* stored;
        std::int16_t shift;
        std::int32_t keyCode;
    };
    // Length comes first: under 17 characters both fields read as 0, even when the first is sound.
    // Otherwise the first five and the last eleven characters are read on their own, which is why
    // the text with xx in the middle still gives 100 and 65. 99999 is over 32767, the most a
    // signed 16-bit number holds.
    const Case cases[] = {
        {"", 0, 0},
        {"00100,0000000065", 0, 0},  // 16 characters: too short for both fields
        {"00100", 0, 0},
        {"0010x,00000000065", 0, 65},  // only the broken field reads as 0
        {"00100,0000000006A", 100, 0},
        {"-0100,00000000065", 0, 65},  // a sign is not a digit
        {" 0100,00000000065", 0, 65},
        {"99999,00000000065", 0, 65},      // beyond a 16-bit number
        {"00100,99999999999", 100, 0},     // beyond a 32-bit number
        {"00100;00000000065", 100, 65},    // the separator is never looked at
        {"00100,xx00000000065", 100, 65},  // longer: the two ends count
        {"ＳＨＩＦＴ+Ａ,00000000065", 0, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const ParsedShortcut parsed = ParseShortcutText(c.stored);
        EXPECT_EQ(parsed.shift, c.shift);
        EXPECT_EQ(parsed.keyCode, c.keyCode);
    }
}

TEST(KeyName, NamesTheKeysOfTheJapaneseKeyboard) {
    struct Case {
        std::int32_t code;
        const char* name;
    };
    // Ranges are sampled at their ends. 0xA1 and 0xDF bound the half-width kana, and their
    // neighbours 0xA0 and 0xE0 fall back to the decimal code in brackets, as do 256 and -1, which
    // are no key codes at all. Several codes share a name, such as 109 and 189, so a name cannot
    // be turned back into a code.
    const Case cases[] = {
        {0, ""},
        {1, "LButton"},
        {8, "BS"},
        {13, "Enter"},
        {27, "ESC"},
        {28, "変換"},
        {29, "無変換"},
        {32, "Space"},
        {37, "←"},
        {40, "↓"},
        {44, "Snapshow"},
        {48, "0"},
        {49, "1"},
        {57, "9"},
        {65, "A"},
        {90, "Z"},
        {91, "左Windows"},
        {92, "右Windows"},
        {93, "Menu"},
        {96, "Numpad0"},
        {97, "Numpad1"},
        {105, "Numpad9"},
        {106, "*"},
        {109, "-"},
        {110, "."},
        {111, "/"},
        {112, "F1"},
        {123, "F12"},
        {144, "Numlock"},
        {145, "ScrollLock"},
        {186, ":"},
        {187, ";"},
        {189, "-"},
        {190, "."},
        {191, "/"},
        {192, "@"},
        {219, "["},
        {220, "\\"},
        {221, "]"},
        {222, "^"},
        {226, "\\"},
        {242, "かたひら"},
        {244, "半角/全角"},
        // Not in the table: the character of the Japanese code page, or the code.
        {124, "|"},
        {126, "~"},
        {0xA1, "｡"},
        {0xB1, "ｱ"},
        {0xDF, "ﾟ"},
        {243, "[243]"},
        {5, "[5]"},
        {127, "[127]"},
        {0xA0, "[160]"},
        {0xE0, "[224]"},
        {255, "[255]"},
        {256, "[256]"},
        {-1, "[-1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KeyName(c.code), c.name);
    }
}

TEST(ShiftText, PutsTheModifiersInOrderEachWithItsBlank) {
    // These are the eight possible combinations. The text ends in a plus sign and a blank, so a
    // key name can follow directly.
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, ""},           {1, "CTRL + "},           {10, "ALT + "},          {11, "ALT + CTRL + "},
        {100, "SHIFT + "}, {101, "SHIFT + CTRL + "}, {110, "SHIFT + ALT + "}, {111, "SHIFT + ALT + CTRL + "},
    };
    for (const auto& [shift, text] : cases) {
        ShortcutArrays keys;
        keys.ShortcutShift[3] = shift;
        EXPECT_EQ(ShiftText(keys, 3), text) << shift;
    }
}

// The other entries and the latches keep their starting values, so assigning the result over an
// existing set also re-arms it.
ShortcutArrays OneShortcut(int i, std::int16_t shift, std::int32_t keyCode) {
    ShortcutArrays keys;
    keys.ShortcutShift[static_cast<std::size_t>(i)] = shift;
    keys.ShortcutKeyCode[static_cast<std::size_t>(i)] = keyCode;
    return keys;
}

TEST(ShortcutPressed, AHeldCombinationFiresOnceAndReArmsWhenAPartIsReleased) {
    ShortcutArrays keys = OneShortcut(1, 101, kF5);  // Shift+Ctrl+F5
    FakeKeys state;
    state.Hold(kVkShift);
    state.Hold(kVkControl);
    state.Hold(kF5);
    EXPECT_TRUE(ShortcutPressed(1, keys, state));
    EXPECT_TRUE(keys.ShortcutLatch[1]);
    // The keys still report down here; the latch alone keeps the shortcut from firing at each
    // poll.
    for (int poll = 0; poll < 5; ++poll) EXPECT_FALSE(ShortcutPressed(1, keys, state));

    // A required modifier up for one poll re-arms it, like the key itself.
    for (std::int32_t part : {kVkControl, kVkShift, kF5}) {
        SCOPED_TRACE(part);
        // The poll before has already spent the press marks, so this part now reads as fully up. A
        // mark left over would still count as pressed.
        state.Release(part);
        EXPECT_FALSE(ShortcutPressed(1, keys, state));
        EXPECT_FALSE(keys.ShortcutLatch[1]);
        state.Hold(part);
        EXPECT_TRUE(ShortcutPressed(1, keys, state));
        EXPECT_FALSE(ShortcutPressed(1, keys, state));
    }
}

// The order matters because a query uses up the mark of a press since the last one. Asking for a
// modifier without need would take that mark from another shortcut that wants it.
TEST(ShortcutPressed, AsksTheKeyThenOnlyTheModifiersItNeedsUpToTheFirstOneUp) {
    FakeKeys state;
    ShortcutArrays keys = OneShortcut(0, 111, kA);
    EXPECT_FALSE(ShortcutPressed(0, keys, state));
    EXPECT_EQ(state.queries, std::vector<std::int32_t>({kA}));

    // Clearing the log leaves the key states alone, so each step sees just its own queries.
    state.queries.clear();
    state.Hold(kA);
    state.Hold(kVkShift);
    EXPECT_FALSE(ShortcutPressed(0, keys, state));  // Alt is up: Ctrl is not asked
    EXPECT_EQ(state.queries, std::vector<std::int32_t>({kA, kVkShift, kVkMenu}));

    state.queries.clear();
    state.Hold(kVkMenu);
    state.Hold(kVkControl);
    EXPECT_TRUE(ShortcutPressed(0, keys, state));
    EXPECT_EQ(state.queries, std::vector<std::int32_t>({kA, kVkShift, kVkMenu, kVkControl}));

    state.queries.clear();
    // A fresh entry is not latched, so A, held all along, fires at once. The shift number 10 asks
    // for Alt alone.
    keys = OneShortcut(0, 10, kA);
    EXPECT_TRUE(ShortcutPressed(0, keys, state));
    EXPECT_EQ(state.queries, std::vector<std::int32_t>({kA, kVkMenu}));
}

TEST(ShortcutPressed, APressAndReleaseBetweenTwoPollsCountsOnce) {
    ShortcutArrays keys = OneShortcut(2, 1, kA);  // Ctrl+A, both tapped before the poll
    FakeKeys state;
    state.Tap(kVkControl);
    state.Tap(kA);
    // Both keys are up again and answer with just the low bit, 1 instead of 0x8000; that is enough
    // to count as pressed.
    EXPECT_TRUE(ShortcutPressed(2, keys, state));
    EXPECT_FALSE(ShortcutPressed(2, keys, state));  // the press is spent
    // The second poll found the key up and re-armed the entry, so the next press can fire.
    EXPECT_FALSE(keys.ShortcutLatch[2]);
}

TEST(ShortcutPressed, ModifiersOutsideTheCombinationDoNotStopIt) {
    FakeKeys state;
    state.Hold(kVkShift);
    state.Hold(kF5);
    ShortcutArrays keys = OneShortcut(0, 0, kF5);
    EXPECT_TRUE(ShortcutPressed(0, keys, state));  // F5 under Shift

    // F5 in entry 0 and Ctrl+F5 in entry 1: Ctrl+Alt+F5 fires both.
    FakeKeys ctrlF5;
    ctrlF5.Hold(kVkControl);
    ctrlF5.Hold(kVkMenu);
    ctrlF5.Hold(kF5);
    keys = OneShortcut(0, 0, kF5);
    keys.ShortcutShift[1] = 1;
    keys.ShortcutKeyCode[1] = kF5;
    // Asking for entry 0 spends the press mark of F5, but the key is still held and answers down
    // for entry 1 too. After a mere tap the second entry would find nothing.
    EXPECT_TRUE(ShortcutPressed(0, keys, ctrlF5));
    EXPECT_TRUE(ShortcutPressed(1, keys, ctrlF5));
}

TEST(ShortcutPressed, AnUnsetShortcutNeverFires) {
    FakeKeys state;
    // With all three modifiers held, the key code 0 is what keeps each combination from firing.
    for (std::int32_t code : {kVkShift, kVkMenu, kVkControl, kA}) state.Hold(code);
    for (std::int16_t shift : {0, 1, 10, 100, 111}) {
        ShortcutArrays keys = OneShortcut(3, shift, 0);
        EXPECT_FALSE(ShortcutPressed(3, keys, state)) << shift;
    }
}

TEST(KeyStateFlush, AsksEveryKeyCodeOnceAndNothingAbove255) {
    FakeKeys state;
    // These two marks show that the flush really spends presses, up to and including the last
    // code.
    state.Tap(kA);
    state.Tap(255);
    KeyStateFlush(state);
    // This stops the test on a wrong count, as the loop below would otherwise read past the end of
    // the list.
    ASSERT_EQ(state.queries.size(), 256u);
    for (std::int32_t code = 0; code < 256; ++code) EXPECT_EQ(state.queries[static_cast<std::size_t>(code)], code);
    EXPECT_TRUE(state.pressed.empty());
    EXPECT_EQ(state.Flushes(), 1);

    state.Flush();  // the seam's own flush is the same one
    // The log was not cleared, so the second run adds to the first: 2 x 256 = 512.
    EXPECT_EQ(state.queries.size(), 512u);
    EXPECT_EQ(state.Flushes(), 2);
}

TEST(SetShortcut, WritesBothNumbersAndTheStoredTextOfOneEntry) {
    AppSettings s;
    ShortcutArrays keys;
    // Set beforehand to show that a new combination leaves the latch as it was; entry 0, checked
    // at the end, shows that the neighbours stay untouched.
    keys.ShortcutLatch[1] = true;
    SetShortcut(1, 11, kF5, s, keys);
    EXPECT_EQ(keys.ShortcutShift[1], 11);
    EXPECT_EQ(keys.ShortcutKeyCode[1], kF5);
    EXPECT_EQ(s.Shortcut[1], "00011,00000000116");
    EXPECT_TRUE(keys.ShortcutLatch[1]);
    EXPECT_EQ(s.Shortcut[0], "");
    EXPECT_EQ(keys.ShortcutKeyCode[0], 0);
}

}  // namespace
}  // namespace quillet
