// The real program: first start, profile round trips, one copy only, every way to close.
#include <gtest/gtest.h>

#include <algorithm>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

// The names a newly written profile holds, as section/key and in file order. The first-start and
// empty-profile tests compare against this list directly, so a key added to the program's record
// must be added here at its own place. CallOption stands in two sections, which is why each entry
// carries its section.
const std::vector<std::string> kKeyOrder = {
    "FONT/Name",           "FONT/Size",           "FONT/Bold",           "FONT/Italic",          "FONT/UnderLine",
    "FONT/Color",          "Window/BackColor",    "Window/Transparent",  "Window/NotButton",     "Window/Fore",
    "Window/Title",        "Window/SCREEN_X",     "Window/SCREEN_Y",     "Window/SCREEN_W",      "Window/SCREEN_H",
    "Window/TIME",         "Window/DoubleRun",    "Window/WindowWaku",   "Window/WindowWakuAX",  "Window/WindowWakuAY",
    "Window/WindowWakuAW", "Window/WindowWakuAH", "ShortCut/ModeChange", "ShortCut/StStart",     "ShortCut/StReset",
    "ShortCut/CallOption", "Option/CallOption",   "Rayout/Mode",         "StopWatch/ExitOption", "StopWatch/Watching",
    "StopWatch/ExitRecord"};

// Every key of the record, in whatever order a profile that existed before holds them.
::testing::AssertionResult HasEveryKey(const std::string& profile) {
    // Both lists are sorted copies, so only the order is forgiven: a missing key, a second copy of
    // one or a key outside the record still makes them differ. A profile with foreign keys, such
    // as the one with [Mine], can't be checked this way.
    std::vector<std::string> keys = KeysInOrder(profile);
    std::vector<std::string> expected = kKeyOrder;
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    if (keys == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "profile holds " << keys.size() << " keys:\n" << profile;
}

TEST(FirstStart, ShowsTheDesignedWindowAndCreatesTheProfileWithEveryKeyInOrder) {
    ProgramFolderCopy folder;
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    EXPECT_FALSE(folder.HasProfile());  // nothing is written while the program runs

    // The time differs from run to run, so only the length is checked: eight bytes, as in
    // 12:34:56.
    EXPECT_EQ(app.ControlText(ids::clockLabel).size(), 8u);
    EXPECT_EQ(app.ControlText(ids::optionsButton), "Option");
    EXPECT_EQ(app.ControlText(ids::startStopButton), "●");
    EXPECT_EQ(app.ControlText(ids::resetButton), "R");
    // The start and reset buttons are hidden in the first layout, yet their texts could be read
    // just above: the controls exist whether or not they are in view.
    EXPECT_TRUE(app.ControlVisible(ids::optionsButton));
    EXPECT_FALSE(app.ControlVisible(ids::startStopButton));
    EXPECT_FALSE(app.ControlVisible(ids::resetButton));

    // The rectangle has to be taken before Close, while the window still exists. The profile can
    // be read only after it, because saving happens at closing.
    RECT rc{};
    GetWindowRect(app.Window(), &rc);
    ASSERT_TRUE(app.Close());

    const std::string profile = folder.ProfileBytes();
    EXPECT_EQ(KeysInOrder(profile), kKeyOrder);
    EXPECT_EQ(ProfileValue(profile, "FONT", "Name"), "ＭＳ Ｐゴシック");
    EXPECT_EQ(ProfileValue(profile, "FONT", "Size"), "12");
    EXPECT_EQ(ProfileValue(profile, "FONT", "Bold"), "False");
    EXPECT_EQ(ProfileValue(profile, "FONT", "Color"), "65280");
    EXPECT_EQ(ProfileValue(profile, "Window", "BackColor"), "0");
    EXPECT_EQ(ProfileValue(profile, "Window", "Title"), "プログラム名");
    EXPECT_EQ(ProfileValue(profile, "Window", "DoubleRun"), "0");
    EXPECT_EQ(ProfileValue(profile, "ShortCut", "StStart"), "00000,00000000000");
    EXPECT_EQ(ProfileValue(profile, "Option", "CallOption"), "1");
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "ExitRecord"), "0");
    // The rectangle at closing, in twips (15 per pixel at 96 dpi).
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_X"), std::to_string(rc.left * 15));
    // The width is right minus left, turned into twips: a window from 100 to 300 pixels is saved
    // as SCREEN_X 1500 and SCREEN_W 3000.
    EXPECT_EQ(ProfileValue(profile, "Window", "SCREEN_W"), std::to_string((rc.right - rc.left) * 15));
}

TEST(Profile, AnEmptyProfileGivesTheMissingKeyDefaults) {
    ProgramFolderCopy folder;
    // A file that exists but is empty is not a first start. Its missing keys get other defaults
    // than those of a program without a profile: FONT/Color, for one, is not the 65280 expected in
    // the test above.
    folder.WriteProfileBytes("");
    {
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        ASSERT_TRUE(app.Close());
    }
    const std::string profile = folder.ProfileBytes();
    EXPECT_EQ(KeysInOrder(profile), kKeyOrder);
    EXPECT_EQ(ProfileValue(profile, "FONT", "Color"), "-2147483630");
    EXPECT_EQ(ProfileValue(profile, "Window", "BackColor"), "-2147483633");
    EXPECT_EQ(ProfileValue(profile, "Option", "CallOption"), "1");
}

TEST(Profile, UnknownSectionsAndKeysAndJapaneseValuesSurviveASave) {
    ProgramFolderCopy folder;
    folder.WriteProfile(
        "; 自分のメモ\r\n[Mine]\r\nColour=青\r\n[Window]\r\nTitle=月日＋時刻\r\nExtra=残す\r\n"
        "[FONT]\r\nName=ＭＳ 明朝\r\n");
    {
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        ASSERT_TRUE(app.Close());
    }
    const std::string text = folder.ProfileText();
    // With start position 0, rfind can match only at the very beginning, so this is a prefix test.
    // The expected text stops after Extra because the save adds the missing Window keys to the
    // file, and they may come between that line and [FONT].
    EXPECT_EQ(text.rfind("; 自分のメモ\r\n[Mine]\r\nColour=青\r\n[Window]\r\nTitle=月日＋時刻\r\nExtra=残す\r\n", 0),
              0u)
        << text;
    const std::string profile = folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "FONT", "Name"), "ＭＳ 明朝");
    EXPECT_EQ(ProfileValue(profile, "Window", "Title"), "月日＋時刻");
}

TEST(Profile, HandEditedNonsenseDoesNotEndTheProgramAndIsWrittenBackAsItStands) {
    ProgramFolderCopy folder;
    folder.WriteProfile(
        "[FONT]\r\nSize=huge\r\nColor=green\r\n[Window]\r\nSCREEN_X=left\r\nSCREEN_W=-99999999999\r\n"
        "[Rayout]\r\nMode=9\r\n[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=1e99\r\n"
        "[ShortCut]\r\nStStart=,,,\r\n");
    {
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        // Six clock ticks and three caption ticks over the odd values: long enough to have failed.
        EXPECT_FALSE(app.WaitForExit(300));
        ASSERT_TRUE(app.Close());
    }
    const std::string profile = folder.ProfileBytes();
    EXPECT_TRUE(HasEveryKey(profile));
    EXPECT_EQ(ProfileValue(profile, "FONT", "Size"), "huge");
    EXPECT_EQ(ProfileValue(profile, "Rayout", "Mode"), "9");
    EXPECT_EQ(ProfileValue(profile, "ShortCut", "StStart"), ",,,");
    // A reading past 32 bits counts as past the 100-hour limit: the running stopwatch stopped there.
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "ExitRecord"), "359999999");
    // 100 hours are 360,000,000 ms, so the record above is the last millisecond below the limit.
    // Watching went in as 1 and comes back as 0 because of that stop.
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "Watching"), "0");
}

TEST(SingleInstance, WithDoubleRun0ASecondCopyEndsByItselfAndTheFirstRunsOn) {
    ProgramFolderCopy folder;
    folder.WriteProfile("[Window]\r\nDoubleRun=0\r\nSCREEN_X=3000\r\nSCREEN_Y=3000\r\n");
    // Taken before either copy starts. The comparison below has to come before the first copy is
    // closed, since closing rewrites the file.
    const std::string before = folder.ProfileBytes();
    QuilletProcess first(folder);
    ASSERT_TRUE(first.WaitForWindow());
    {
        QuilletProcess second(folder);
        EXPECT_TRUE(second.WaitForExit(5000));
    }
    EXPECT_FALSE(first.WaitForExit(300));  // the first copy runs on
    // The refused copy wrote nothing: the running copy owns the file.
    EXPECT_EQ(folder.ProfileBytes(), before);
    EXPECT_TRUE(first.Close());
}

TEST(SingleInstance, WithDoubleRun1BothCopiesRunAndTheNoTaskbarProgramCountsAsTheSame) {
    ProgramFolderCopy folder;
    folder.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    QuilletProcess first(folder);
    ASSERT_TRUE(first.WaitForWindow());
    QuilletProcess second(folder);
    ASSERT_TRUE(second.WaitForWindow());
    EXPECT_FALSE(second.WaitForExit(300));  // a refused copy ends within this time
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(second.Close());
    // Both copies must be gone before the next part: their closing saves over the profile, and one
    // left running would get the next clock refused under DoubleRun=0.
    EXPECT_TRUE(first.Close());

    // The other program, started while this one runs with DoubleRun 0, is refused too.
    folder.WriteProfile("[Window]\r\nDoubleRun=0\r\n");
    // This program has a folder and a profile of its own, so its refusal shows that the check for
    // a running copy depends on neither the folder nor the program's file name.
    ProgramFolderCopy other(L"Quillet_notaskbar.exe");
    other.WriteProfile("[Window]\r\nDoubleRun=0\r\n");
    QuilletProcess clock(folder);
    ASSERT_TRUE(clock.WaitForWindow());
    QuilletProcess notaskbar(other);
    EXPECT_TRUE(notaskbar.WaitForExit(5000));
    EXPECT_TRUE(clock.Close());
}

TEST(Programs, DifferOnlyInTheTaskbarButton) {
    ProgramFolderCopy withButton;
    ProgramFolderCopy withoutButton(L"Quillet_notaskbar.exe");
    // The two programs count as the same one, so both need DoubleRun=1 to run side by side.
    withoutButton.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    withButton.WriteProfile("[Window]\r\nDoubleRun=1\r\n");
    QuilletProcess a(withButton);
    QuilletProcess b(withoutButton);
    ASSERT_TRUE(a.WaitForWindow());
    ASSERT_TRUE(b.WaitForWindow());
    const LONG_PTR exA = GetWindowLongPtrW(a.Window(), GWL_EXSTYLE);
    const LONG_PTR exB = GetWindowLongPtrW(b.Window(), GWL_EXSTYLE);
    EXPECT_TRUE(exA & WS_EX_APPWINDOW);
    EXPECT_FALSE(exB & WS_EX_APPWINDOW);
    // With the taskbar bit masked out of the first value, every other extended style bit must
    // agree.
    EXPECT_EQ(exA & ~WS_EX_APPWINDOW, exB);
    EXPECT_EQ(GetWindowLongPtrW(a.Window(), GWL_STYLE), GetWindowLongPtrW(b.Window(), GWL_STYLE));
    EXPECT_EQ(a.Caption(), b.Caption());
    EXPECT_TRUE(a.Close());
    EXPECT_TRUE(b.Close());
}

// Each way to close writes the profile before the process ends.
enum class CloseBy { Message, SystemMenu, AltF4, EndSession };

// GoogleTest finds this function by its parameter type and uses it to show the parameter in its
// messages. The names are indexed by the enumerator's value, so they must keep the order of
// CloseBy.
void PrintTo(CloseBy by, std::ostream* os) {
    const char* const names[] = {"close message", "system menu", "Alt+F4", "end of session"};
    *os << names[static_cast<int>(by)];
}

class ClosePath : public ::testing::TestWithParam<CloseBy> {};

// SendInput goes to whichever window is in front, hence BringToFront first. The four events are
// Alt down, F4 down, F4 up, Alt up: entries 2 and 3 carry the key-up flag.
void PressAltF4(HWND target) {
    EXPECT_TRUE(BringToFront(target));
    INPUT in[4] = {};
    const WORD keys[4] = {VK_MENU, VK_F4, VK_F4, VK_MENU};
    for (int i = 0; i < 4; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i];
        in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, in, sizeof(INPUT));
}

TEST_P(ClosePath, SavesTheProfileAndEnds) {
    ProgramFolderCopy folder;
    // Fore=1 is the value that must survive each way of closing. As the file already holds a key,
    // HasEveryKey is used here instead of a comparison in order.
    folder.WriteProfile("[Window]\r\nFore=1\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    switch (GetParam()) {
        // Posted, not sent: the call returns at once, and the wait after the switch sees the
        // process end.
        case CloseBy::Message: PostMessageW(app.Window(), WM_CLOSE, 0, 0); break;
        case CloseBy::SystemMenu: PostMessageW(app.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case CloseBy::AltF4: PressAltF4(app.Window()); break;
        // The test plays the system's part: it asks first, then announces the end. The timeout
        // keeps a hung program from blocking the test, and answer stays 0, failing the check, if
        // no reply comes.
        case CloseBy::EndSession: {
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(app.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                                &answer);
            EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
            // When WM_ENDSESSION has been answered the system may end the process at once.
            SendMessageTimeoutW(app.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
            // Checked before waiting for the exit: the profile must be complete by the time
            // WM_ENDSESSION has been answered.
            EXPECT_TRUE(HasEveryKey(folder.ProfileBytes()));
            break;
        }
    }
    ASSERT_TRUE(app.WaitForExit(10000));
    const std::string profile = folder.ProfileBytes();
    EXPECT_TRUE(HasEveryKey(profile));
    EXPECT_EQ(ProfileValue(profile, "Window", "Fore"), "1");
}

// A new way to close needs an entry here as well as an enumerator, a name in PrintTo and a case in
// the switch.
INSTANTIATE_TEST_SUITE_P(Every, ClosePath,
                         ::testing::Values(CloseBy::Message, CloseBy::SystemMenu, CloseBy::AltF4, CloseBy::EndSession));

}  // namespace
}  // namespace quillet::e2e
