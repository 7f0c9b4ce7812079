// The real program: readings, stopwatch buttons, mode switch, caption items, the 100-hour limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

// The label's text as milliseconds, so that tests can compare readings as numbers.
long long Reading(const QuilletProcess& app) { return ReadingMs(app.ControlText(ids::stopwatchLabel)); }

// Sends the click straight to the button, so the window need not be in front. The call returns
// once the program has handled the message, so callers can check the result on the next line; a
// hung program costs at most five seconds.
void Click(const QuilletProcess& app, int id) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(GetDlgItem(app.Window(), id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

// The whole text must match: the pattern for hours and minutes refuses a text with seconds after
// them.
bool Matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

TEST(Stopwatch, ACarriedOverRunningStopwatchStartsFromTheSavedReadingAndCounts) {
    ProgramFolderCopy folder;
    folder.WriteProfile("[Rayout]\r\nMode=1\r\n[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=10000\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    // The two seconds above the saved 10000 leave room for the program to start. A lower reading
    // would mean the saved one was lost.
    const long long first = Reading(app);
    EXPECT_GE(first, 10000);
    EXPECT_LT(first, 12000);
    EXPECT_EQ(app.ControlText(ids::startStopButton), "■");
    EXPECT_FALSE(app.ControlEnabled(ids::resetButton));
    EXPECT_TRUE(WaitFor([&] { return Reading(app) >= first + 500; }));
    ASSERT_TRUE(app.Close());
    const std::string profile = folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "Watching"), "1");
    // Closing does not stop the stopwatch: it is saved as still running, with the reading it had
    // reached, not the 10000 it began with.
    EXPECT_GE(std::stoll(ProfileValue(profile, "StopWatch", "ExitRecord")), first + 500);
}

// Minimised, the labels are not rewritten (nothing repaints), while the caption
// on the taskbar still counts; restored, the labels show the reading at once.
TEST(Stopwatch, MinimisedOnlyTheCaptionFollowsTheRunningStopwatch) {
    ProgramFolderCopy folder;
    // The title is the stopwatch too, so the caption and the label would show the same count if
    // the window were not minimised.
    folder.WriteProfile(
        "[Window]\r\nTitle=ストップウォッチ\r\n[Rayout]\r\nMode=1\r\n"
        "[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    ShowWindow(app.Window(), SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(app.Window()) != FALSE; }));
    ASSERT_TRUE(Answers(app.Window()));  // a tick that began before the minimise is over
    // Read only after the window has answered, since a tick still under way could rewrite the
    // label after this and make the comparison below fail.
    const std::string held = app.ControlText(ids::stopwatchLabel);
    const long long captionBefore = ReadingMs(app.Caption());
    EXPECT_TRUE(WaitFor([&] { return ReadingMs(app.Caption()) >= captionBefore + 600; }, 3000));
    EXPECT_EQ(app.ControlText(ids::stopwatchLabel), held);  // 12 ticks and more have passed

    ShowWindow(app.Window(), SW_RESTORE);
    // The caption gained 600 ms while the label stood still, so the restored label has to jump by
    // at least as much instead of counting on from the held text.
    EXPECT_TRUE(WaitFor([&] { return Reading(app) >= ReadingMs(held) + 600; }, 2000));
    ASSERT_TRUE(app.Close());
}

// Written in the same form as the clock label and the time caption, so the three can be compared
// as plain strings.
std::string LocalClock() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", st.wHour, st.wMinute, st.wSecond);
    return text;
}

// With nothing running, the clock ticks once a second, just after it begins:
// the shown seconds still follow the system clock within a moment.
TEST(Clock, TheSecondsFollowTheSystemClockWithTheStopwatchStopped) {
    ProgramFolderCopy folder;
    folder.WriteProfile("[Window]\r\nTitle=時刻\r\n[Rayout]\r\nMode=0\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    int changes = 0;
    DWORD worstLag = 0;
    // Starting from the current second keeps the part of a second already gone out of the
    // measurement: only turns seen by the loop count.
    std::string last = LocalClock();
    // Zero means that no turned second is waiting to be shown. Otherwise it holds the tick at
    // which the turn was noticed, and the loop may run up to one second past the end for it.
    ULONGLONG changedAt = 0;
    // A second that turns just before the end is given the time to show, as any other.
    const ULONGLONG end = GetTickCount64() + 3500;
    for (; GetTickCount64() < end || (changedAt != 0 && GetTickCount64() < end + 1000); Sleep(5)) {
        const std::string now = LocalClock();
        if (now != last) {
            last = now;
            changedAt = GetTickCount64();
            ++changes;
        }
        // Both the label and the caption must show the new second before the lag is taken, so the
        // slower of the two decides.
        if (changedAt != 0 && app.ControlText(ids::clockLabel) == last && app.Caption() == last) {
            worstLag = std::max(worstLag, static_cast<DWORD>(GetTickCount64() - changedAt));
            changedAt = 0;
        }
    }
    // A span of 3.5 seconds holds at least three turns of the second, wherever in a second it
    // begins.
    EXPECT_GE(changes, 3);
    EXPECT_EQ(changedAt, 0u) << "the last second never showed";
    EXPECT_LT(worstLag, 300u);  // a label or caption a second behind would show here
    ASSERT_TRUE(app.Close());
}

TEST(Stopwatch, TheButtonsStartStopAndResetIt) {
    ProgramFolderCopy folder;
    // A saved reading of 5 s, and F8 as the reset shortcut, which still reaches the
    // reset while the button is grayed.
    folder.WriteProfile(
        "[Rayout]\r\nMode=1\r\n[ShortCut]\r\nStReset=00000,00000000119\r\n"
        "[StopWatch]\r\nExitOption=1\r\nWatching=0\r\nExitRecord=5000\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    ASSERT_TRUE(app.ControlVisible(ids::startStopButton));
    EXPECT_EQ(app.ControlText(ids::stopwatchLabel), "00:00:05.000");

    // A real click lands on whatever window is on top at that point, so the program has to be in
    // front first.
    ASSERT_TRUE(BringToFront(app.Window()));
    ClickWithMouse(GetDlgItem(app.Window(), ids::startStopButton));  // a real click
    ASSERT_TRUE(WaitFor([&] { return app.ControlText(ids::startStopButton) == "■"; }));
    EXPECT_FALSE(app.ControlEnabled(ids::resetButton));
    EXPECT_TRUE(WaitFor([&] { return Reading(app) >= 5300; }));
    Click(app, ids::resetButton);   // ignored while running, by the button
    TapKey(VK_F8);                  // and by the shortcut
    Sleep(300);                     // three shortcut polls
    // At least 5300 was seen above and 300 ms have passed since, which makes 5600. Had either
    // reset worked, the reading would have begun again from zero and be far below that.
    EXPECT_GE(Reading(app), 5600);  // the reading went on from where it was

    Click(app, ids::startStopButton);
    EXPECT_EQ(app.ControlText(ids::startStopButton), "●");
    EXPECT_TRUE(app.ControlEnabled(ids::resetButton));
    // Taken after the stop has been handled, so it is final. The check below passes when its wait
    // runs out without a change.
    const long long stopped = Reading(app);
    // Four clock ticks: a stopwatch still counting would have moved.
    EXPECT_FALSE(WaitFor([&] { return Reading(app) != stopped; }, 200));

    Click(app, ids::resetButton);
    EXPECT_EQ(app.ControlText(ids::stopwatchLabel), "00:00:00.000");
    ASSERT_TRUE(app.Close());
}

// No profile is written here; the checks expect the clock view at the start. The mode button's
// text is the mode it leads to, so it changes with each press, opposite to the label in view.
TEST(Mode, TheModeButtonSwitchesLabelButtonsAndCaption) {
    ProgramFolderCopy folder;
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    EXPECT_TRUE(app.ControlVisible(ids::clockLabel));
    EXPECT_FALSE(app.ControlVisible(ids::stopwatchLabel));
    EXPECT_EQ(app.ControlText(ids::modeButton), "ストップウォッチ");
    EXPECT_FALSE(app.ControlVisible(ids::startStopButton));

    Click(app, ids::modeButton);
    EXPECT_FALSE(app.ControlVisible(ids::clockLabel));
    EXPECT_TRUE(app.ControlVisible(ids::stopwatchLabel));
    EXPECT_EQ(app.ControlText(ids::modeButton), "時計");
    EXPECT_TRUE(app.ControlVisible(ids::startStopButton));
    EXPECT_TRUE(app.ControlVisible(ids::resetButton));

    Click(app, ids::modeButton);
    EXPECT_TRUE(app.ControlVisible(ids::clockLabel));
    EXPECT_EQ(app.ControlText(ids::modeButton), "ストップウォッチ");
    // A third press leaves the program in stopwatch mode. After two it would be back where it
    // began, and the saved mode could not show that the switch was kept.
    Click(app, ids::modeButton);
    ASSERT_TRUE(app.Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "Rayout", "Mode"), "1");
}

TEST(Clock, TimeFormatGivesSecondsOrNot) {
    // Each format needs a program of its own, because the profile is written before the start.
    for (const auto& [format, pattern] : {std::pair{"0", R"(\d\d:\d\d:\d\d)"}, std::pair{"1", R"(\d\d:\d\d)"}}) {
        ProgramFolderCopy folder;
        folder.WriteProfile(std::string("[Window]\r\nTIME=") + format + "\r\n");
        QuilletProcess app(folder);
        ASSERT_TRUE(app.WaitForWindow());
        EXPECT_TRUE(Matches(app.ControlText(ids::clockLabel), pattern)) << app.ControlText(ids::clockLabel);
        ASSERT_TRUE(app.Close());
    }
}

struct TitleCase {
    const char* title;
    const char* pattern;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TitleCase.
// Failures then name the case by its title.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.title; }

// The instantiated tests run under the name EveryTitle/Caption, so the plain Caption test further
// down is a suite apart and takes no parameter.
class Caption : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Caption, ShowsTheChosenItemFromTheStart) {
    ProgramFolderCopy folder;
    folder.WriteProfile(std::string("[Window]\r\nTitle=") + GetParam().title + "\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    EXPECT_TRUE(Matches(app.Caption(), GetParam().pattern)) << app.Caption();
    ASSERT_TRUE(app.Close());
}

// The last title is not a known item and falls back to the program's name, as the first one does.
// The stopwatch item can be matched exactly because nothing is running, so it stays at zero.
INSTANTIATE_TEST_SUITE_P(EveryTitle, Caption,
                         ::testing::Values(TitleCase{"プログラム名", "クイレット Ver1\\.06"},
                                           TitleCase{"時刻", R"(\d\d:\d\d:\d\d)"},
                                           TitleCase{"月日", R"(\d{4}/\d\d/\d\d)"},
                                           TitleCase{"月日＋時刻", R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d)"},
                                           TitleCase{"ストップウォッチ", R"(00:00:00\.000)"},
                                           TitleCase{"なにか", "クイレット Ver1\\.06"}));

// The stopwatch label is hidden, but having the stopwatch in the caption is enough to bring it
// into view, so the start button is there and works.
TEST(Caption, FollowsTheStopwatchInClockViewWhereItsButtonsWork) {
    ProgramFolderCopy folder;
    folder.WriteProfile("[Window]\r\nTitle=ストップウォッチ\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    EXPECT_FALSE(app.ControlVisible(ids::stopwatchLabel));
    ASSERT_TRUE(app.ControlVisible(ids::startStopButton));
    Click(app, ids::startStopButton);
    EXPECT_TRUE(WaitFor([&] { return ReadingMs(app.Caption()) >= 300; })) << app.Caption();
    ASSERT_TRUE(app.Close());
}

TEST(Stopwatch, StopsAtTheHundredHourLimit) {
    ProgramFolderCopy folder;
    // The saved reading is 599 ms short of the limit of 359999999, so the running stopwatch
    // reaches it soon after the start.
    folder.WriteProfile("[Rayout]\r\nMode=1\r\n[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=359999400\r\n");
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    ASSERT_TRUE(WaitFor([&] { return app.ControlText(ids::startStopButton) == "●"; }, 5000));
    EXPECT_EQ(app.ControlText(ids::stopwatchLabel), "99:59:59.999");
    EXPECT_TRUE(app.ControlEnabled(ids::resetButton));
    // Four clock ticks: it stays at the limit.
    EXPECT_FALSE(WaitFor([&] { return app.ControlText(ids::stopwatchLabel) != "99:59:59.999"; }, 200));
    ASSERT_TRUE(app.Close());
    const std::string profile = folder.ProfileBytes();
    // The limit is saved exactly, not the tick's reading that went past it, and as stopped, so the
    // next start does not run on from there.
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "ExitRecord"), "359999999");
    EXPECT_EQ(ProfileValue(profile, "StopWatch", "Watching"), "0");
}

}  // namespace
}  // namespace quillet::e2e
