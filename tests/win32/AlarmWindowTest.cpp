// The alarm window, its editor and the ring window on the real main window, in
// this process, on a wall clock the test sets; the sound and the flash behind a seam.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/menu/MenuRules.h"
#include "tests/core/Fakes.h"
#include "tests/support/FieldLabels.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/TextFit.h"
#include "tests/support/ThreadDialogs.h"
#include "win32/dialogs/AlarmEditorIds.h"
#include "win32/kit/NotifyIcon.h"
#include "win32/kit/WinText.h"
#include "win32/window/AlarmWindowIds.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = AlarmWindowIds;
namespace editor = AlarmEditorIds;
using test::FixedWallClock;

class FakeSignals final : public AlarmSignals {
public:
    // The file name is part of the record, so an alarm without a sound file is recorded as "sound
    // " with the trailing space, and the tests compare against exactly that.
    void StartSound(const std::wstring& file) override { calls.push_back("sound " + WideToUtf8(file.c_str())); }
    // Leaves no record, so the exact call lists the tests compare do not depend on how often this
    // is called.
    void Ring() override {}
    void Silence() override { calls.push_back("silence"); }
    void Flash(HWND, bool on) override { calls.push_back(on ? "flash" : "no flash"); }
    std::vector<std::string> calls;
};

// The balloons the shell was asked to show.
class BalloonShell final : public ShellNotify {
public:
    // A change to the icon that carries no NIF_INFO is accepted but not recorded, so the list
    // holds balloon texts and nothing else.
    bool Notify(DWORD message, NOTIFYICONDATAW& d) override {
        if (message == NIM_MODIFY && (d.uFlags & NIF_INFO) != 0) balloons.push_back(WideToUtf8(d.szInfo));
        return true;
    }
    std::vector<std::string> balloons;
};

// Monday 6 May 2024.
std::int64_t Monday(int hour, int minute, int second, int ms = 0) {
    // The sum is in milliseconds: Monday(6, 59, 59, 700) is 300 ms before seven.
    return FixedWallClock::At(2024, 5, 6, hour, minute, second) + ms;
}

// The lines must bring their own line ends, the last one too, or the next section's header would
// join the last key.
std::string Section(int n, const std::string& lines) { return "[Alarm" + std::to_string(n) + "]\r\n" + lines; }

class AlarmWindowTest : public ::testing::Test {
protected:
    // A test that needs a certain starting time must set the wall clock before this call. The
    // assertion leaves this helper and not the test, which goes on after a failure here.
    void Open(const std::string& profile) {
        MainWindow::Options options;
        options.alarm = &signals_;
        options.wall = &wall_;
        options.shell = &shell_;
        ASSERT_TRUE(rig_.Open("[Window]\r\nDoubleRun=1\r\n" + profile, keys_, {}, options));
    }
    void OpenList() {
        SendMessageW(rig_.Window(), WM_COMMAND, kKeyAlarms, 0);  // 「アラーム...」
        ASSERT_NE(List(), nullptr);
    }
    // Looked up anew on every call, so no test holds on to a handle after the alarm window has
    // closed.
    HWND List() { return GetDlgItem(rig_.Main().AlarmListHandle(), ids::list); }
    HWND Ring() { return rig_.Main().AlarmRingHandle(); }
    const AlarmClock& Alarms() { return rig_.Main().Alarms(); }
    int Rows() { return static_cast<int>(SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0)); }
    std::string Cell(int row, int column) {
        wchar_t text[256] = L"";
        ListView_GetItemText(List(), row, column, text, 256);
        return WideToUtf8(text);
    }
    bool Checked(int row) { return ListView_GetCheckState(List(), row) != FALSE; }
    // Sets selection and focus together, so the row is the current one whichever of the two is
    // asked for.
    void Select(int row) {
        ListView_SetItemState(List(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // BM_CLICK is sent, not posted: when the button opens a modal dialog, this returns after that
    // dialog has closed. The pump then delivers what was posted meanwhile.
    void Click(HWND window, int id) {
        SendMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0);
        test::MainWindowRig::Pump();
    }
    std::string RingText(int id) { return GetText(GetDlgItem(Ring(), id)); }
    // Closed as the user closes it, and the profile it saved.
    std::string CloseAndRead() {
        SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
        // Pumped before the profile is read, so that messages posted during the closing are
        // handled first.
        test::MainWindowRig::Pump();
        return rig_.SavedProfile();
    }
    template <class F>
    static bool PumpUntil(F done, DWORD ms) {
        return test::MainWindowRig::PumpUntil(done, ms);
    }
    // Every dialog that shows is handed to `step` until it returns true; a
    // watchdog closes whatever is left.
    static test::ModalScript Script(std::vector<test::ModalScript::Step> steps) {
        // The script is built directly in the caller's variable. That matters because its
        // constructor stores its own address for the timer, and it can be neither copied nor
        // moved.
        return test::ModalScript(std::move(steps), [] {
            // Posted, so the tick can return before the dialog ends. One dialog is closed per
            // tick, and nested ones follow on later ticks.
            if (const HWND box = test::VisibleDialog()) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        });
    }

    // The window is given pointers to these members, so they are declared before rig_ and
    // destroyed after it.
    test::FakeKeys keys_;
    FakeSignals signals_;
    BalloonShell shell_;
    FixedWallClock wall_{Monday(12, 0, 0)};
    test::MainWindowRig rig_;
};

// Five kept alarms show with their times, 繰り返し texts, names and check boxes;
// a check box turns its alarm off, and the profile keeps every alarm's keys,
// the unknown ones too.
TEST_F(AlarmWindowTest, TheListShowsTheKeptAlarmsAndItsCheckBoxesTurnThemOnAndOff) {
    // Colour and Extra are the keys the program does not know; they must come back in the saved
    // text.
    Open(Section(1, "Time=07:00\r\nDays=0111110\r\nName=起床\r\nOn=1\r\nColour=blue\r\n") +
         Section(2, "Time=21:30\r\nDays=1111111\r\nName=薬\r\nOn=0\r\n") +
         Section(3, "Time=09:05\r\nDays=1000001\r\nName=\r\nOn=1\r\n") +
         Section(4, "Time=13:00\r\nDays=0101010\r\nName=ジム\r\nOn=1\r\n") +
         Section(5, "Time=06:15\r\nDays=0000000\r\nName=once\r\nOn=0\r\nExtra=1\r\n"));
    OpenList();
    EXPECT_EQ(GetText(rig_.Main().AlarmListHandle()), "アラーム");
    struct Row {
        const char* time;
        const char* repeat;
        const char* name;
        bool on;
    };
    // The digits of Days run from Sunday to Saturday: 0111110 is Monday to Friday, 1000001 is
    // Sunday and Saturday, and all zeros is an alarm that rings once.
    const Row rows[] = {{"07:00", "平日", "起床", true},
                        {"21:30", "毎日", "薬", false},
                        {"09:05", "週末", "", true},
                        {"13:00", "月水金", "ジム", true},
                        {"06:15", "1回", "once", false}};
    ASSERT_EQ(Rows(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Cell(i, 0), rows[i].time) << i;
        EXPECT_EQ(Cell(i, 1), rows[i].repeat) << i;
        EXPECT_EQ(Cell(i, 2), rows[i].name) << i;
        EXPECT_EQ(Checked(i), rows[i].on) << i;
    }
    // Changing the state image makes the list view notify its parent, which is how the model
    // learns of the change without a mouse click.
    ListView_SetCheckState(List(), 0, FALSE);
    ListView_SetCheckState(List(), 1, TRUE);
    test::MainWindowRig::Pump();
    EXPECT_FALSE(Alarms().At(0).on);
    EXPECT_TRUE(Alarms().At(1).on);
    EXPECT_TRUE(Alarms().NextDueUtcMs(1).has_value()) << "turned on, it is due";
    const std::string saved = CloseAndRead();
    // One search over the whole section also checks the order of the keys: only On has changed,
    // and Colour still follows it.
    EXPECT_NE(saved.find("[Alarm1]\r\nTime=07:00\r\nDays=0111110\r\nName=起床\r\nOn=0\r\nColour=blue\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("[Alarm2]\r\nTime=21:30\r\nDays=1111111\r\nName=薬\r\nOn=1\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Name=once\r\nOn=0\r\nExtra=1\r\n"), std::string::npos) << saved;
    // The list was still open when the program closed, so it is saved as showing.
    EXPECT_NE(saved.find("[Alarms]\r\nShow=1\r\n"), std::string::npos) << saved;
}

// The editor: each bad input is refused at once and the field shows what it
// held; a name the profile cannot keep says why. What it sets is the new row.
TEST_F(AlarmWindowTest, TheEditorRefusesBadInputAtOnceAndAddsWhatItSets) {
    Open("");
    OpenList();
    struct Case {
        int field;
        const char* typed;
        const char* shown;  // afterwards
    };
    // The cases run in order on one dialog, and each starts from what the last one left. "24" and
    // "x" fall back to 07, then "6" is taken. The values left at the end, 6, 45, 10 and 朝会, are
    // what OK stores. The refused name comes last, so the reason is read right after it.
    const Case cases[] = {
        {editor::hourEdit, "24", "07"},      {editor::hourEdit, "x", "07"},    {editor::hourEdit, "6", "6"},
        {editor::minuteEdit, "60", "00"},    {editor::minuteEdit, "45", "45"}, {editor::snoozeEdit, "0", "5"},
        {editor::snoozeEdit, "61", "5"},     {editor::snoozeEdit, "10", "10"}, {editor::nameEdit, "朝会", "朝会"},
        {editor::nameEdit, "朝会😀", "朝会"},
    };
    // Starts with an entry, so the later comparison with an empty list fails if the dialog was
    // never measured.
    std::vector<std::string> failures, labels, tooWide{"not measured"};
    std::string why, firstTime;
    test::ModalScript script = Script({[&] {
        const HWND dialog = test::VisibleDialog();
        // The timer may tick before the dialog shows; false makes the script ask again on the next
        // tick.
        if (!dialog) return false;
        // Read before the cases below change the fields.
        firstTime =
            GetText(GetDlgItem(dialog, editor::hourEdit)) + ":" + GetText(GetDlgItem(dialog, editor::minuteEdit));
        tooWide.clear();
        for (const test::TextRoom& r : test::TextsThatDoNotFit(dialog, 96)) tooWide.push_back(WideToUtf8(r.text));
        for (const Case& c : cases) {
            // No message is pumped between setting and reading back, so a refusal has to take
            // effect while the text is being set.
            SetText(GetDlgItem(dialog, c.field), c.typed);
            const std::string shown = GetText(GetDlgItem(dialog, c.field));
            if (shown != c.shown) failures.push_back(std::string(c.typed) + " shows " + shown);
        }
        why = GetText(GetDlgItem(dialog, editor::why));
        for (int field : {editor::hourEdit, editor::minuteEdit, editor::nameEdit, editor::snoozeEdit}) {
            labels.push_back(test::LabelOf(GetDlgItem(dialog, field)));
        }
        // The offset from dayCheck0 is the day's number, with Sunday as 0.
        SendDlgItemMessageW(dialog, editor::dayCheck0 + 1, BM_CLICK, 0, 0);  // 月
        SendDlgItemMessageW(dialog, editor::dayCheck0 + 3, BM_CLICK, 0, 0);  // 水
        SendDlgItemMessageW(dialog, editor::soundCheck, BM_CLICK, 0, 0);     // off
        // Ends the dialog, which lets the click that opened it return.
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }});
    Click(rig_.Main().AlarmListHandle(), ids::addButton);
    // Stops here if the watchdog had to close the dialog, since the values gathered below would
    // then mean nothing.
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(firstTime, "07:00") << "two figures from the start";
    EXPECT_EQ(tooWide, std::vector<std::string>{}) << "every text whole";
    EXPECT_FALSE(why.empty()) << "a refused name says why";
    EXPECT_EQ(labels, (std::vector<std::string>{"時(&H)", "分(&M)", "名前(&N)", "スヌーズ(&Z)"}));
    ASSERT_EQ(Alarms().Count(), 1u);
    Alarm expected;
    expected.hour = 6;
    expected.minute = 45;
    // The rightmost digit is bit 0, so bits 1 and 3 are set. This is the reverse of the profile,
    // where the same days read 0101000.
    expected.days = Weekdays("0001010");  // bit 0 Sunday: 月 and 水
    expected.name = "朝会";
    expected.snoozeMinutes = 10;
    expected.sound = false;
    // Compares the whole alarm, so fields the test did not touch must still have their defaults.
    EXPECT_EQ(Alarms().At(0), expected);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0) + " " + Cell(0, 1) + " " + Cell(0, 2), "06:45 月水 朝会");
    EXPECT_TRUE(Checked(0));

    // Cancelled, the edit changes nothing.
    test::ModalScript cancel = Script({[&] {
        const HWND dialog = test::VisibleDialog();
        if (!dialog) return false;
        SetText(GetDlgItem(dialog, editor::hourEdit), "9");
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    }});
    Select(0);
    Click(rig_.Main().AlarmListHandle(), ids::editButton);
    ASSERT_TRUE(cancel.Finished());
    EXPECT_EQ(Alarms().At(0), expected);
}

// Delete asks first for an alarm that is on; the later sections move up with
// their unknown keys, and the last number goes.
TEST_F(AlarmWindowTest, DeleteAsksForOneThatIsOnAndTheLaterSectionsMoveUpWithTheirKeys) {
    Open(Section(1, "Time=07:00\r\nOn=1\r\nName=a\r\n") + Section(2, "Time=08:00\r\nOn=0\r\nName=b\r\nColour=red\r\n") +
         Section(3, "Time=09:00\r\nOn=1\r\nName=c\r\nExtra=1\r\n"));
    OpenList();
    std::vector<std::string> questions;
    // The step holds this by reference, so changing it between two presses changes the next
    // answer.
    int answer = IDNO;
    test::ModalScript script = Script({[&] {
        if (const HWND box = test::VisibleDialog()) {
            questions.push_back(GetText(GetDlgItem(box, 0xFFFF)));
            SendMessageW(box, WM_COMMAND, answer, 0);
        }
        // Stays unfinished on purpose: the same step answers every question that comes, and
        // Finished() is not asked.
        return false;
    }});
    const auto pressDelete = [&](int row) {
        Select(row);
        SetFocus(List());
        // The list view passes the key on to its parent as a notification, so the list's own
        // handling of Delete is tested.
        SendMessageW(List(), WM_KEYDOWN, VK_DELETE, 0);
        test::MainWindowRig::Pump();
    };
    pressDelete(0);
    EXPECT_EQ(questions, std::vector<std::string>{"このアラームはオンになっています。削除しますか？"});
    EXPECT_EQ(Alarms().Count(), 3u) << "answered no";
    answer = IDYES;
    pressDelete(0);
    ASSERT_EQ(Alarms().Count(), 2u);
    EXPECT_EQ(Cell(0, 2), "b");
    pressDelete(0);  // off: gone without a question
    // The two are the one answered no and the one answered yes; removing b added none.
    EXPECT_EQ(questions.size(), 2u);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 2), "c");
    const std::string saved = CloseAndRead();
    // This alarm was the third section; its unknown key has moved with it to number 1.
    EXPECT_NE(saved.find("[Alarm1]\r\nTime=09:00\r\nOn=1\r\nName=c\r\nExtra=1\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("[Alarm2]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Colour=red"), std::string::npos) << saved;
}

// Two alarms due at 07:00 ring at once in one window, in front without the
// focus; 停止 ends it and the once alarm is off; スヌーズ rings again after its minutes.
TEST_F(AlarmWindowTest, TwoDueAtOnceRingInOneWindowSnoozeRingsAgainAndStopTurnsTheOnceOneOff) {
    // Set before opening, 300 ms ahead of the alarms, so they are still to come at the start and
    // not missed.
    wall_.Set(Monday(6, 59, 59, 700));
    Open("[Window]\r\nTrayIcon=1\r\n" + Section(1, "Time=07:00\r\nDays=0000000\r\nName=起床\r\nOn=1\r\n") +
         Section(2, "Time=07:00\r\nDays=1111111\r\nName=会議\r\nOn=1\r\nSnooze=5\r\n"));
    // Makes the clock the active window first, so the check below can tell whether the ring window
    // took that away.
    SetForegroundWindow(rig_.Window());
    SetActiveWindow(rig_.Window());
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_FALSE(Alarms().Ringing());
    wall_.Set(Monday(7, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return Ring() != nullptr; }, 5000));
    EXPECT_TRUE(Alarms().Ringing());
    EXPECT_EQ(RingText(ids::lineName0) + "," + RingText(ids::lineName0 + 1), "起床,会議");
    EXPECT_EQ(RingText(ids::lineTime0), "07:00");
    EXPECT_EQ(RingText(ids::stopButton), "停止(&S)");
    EXPECT_EQ(RingText(ids::snoozeButton), "スヌーズ (5分)(&Z)");
    // One sound and one flash for two alarms: the exact list would show a second start.
    EXPECT_EQ(signals_.calls, (std::vector<std::string>{"sound ", "flash"}));
    EXPECT_EQ(shell_.balloons, std::vector<std::string>{Alarms().BalloonText()});
    EXPECT_NE(shell_.balloons.front().find("起床"), std::string::npos);
    EXPECT_EQ(GetActiveWindow(), rig_.Window()) << "the ring window took the focus";
    EXPECT_NE(GetWindowLongW(Ring(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    Click(Ring(), ids::snoozeButton);
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_FALSE(Alarms().Ringing());
    EXPECT_EQ(signals_.calls, (std::vector<std::string>{"sound ", "flash", "silence", "no flash"}));
    // Five minutes on, as the wall clock says, the wake-up armed for them comes.
    wall_.Set(Monday(7, 5, 0));
    // Moving the wall clock does not hurry a real timer, which would take five minutes, so its
    // message is sent by hand.
    SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kAlarmWakeTimer, 0);
    ASSERT_TRUE(PumpUntil([&] { return Ring() != nullptr; }, 5000)) << "the snooze ends at 07:05";
    EXPECT_TRUE(Alarms().Ringing());

    Click(Ring(), ids::stopButton);
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_FALSE(Alarms().Ringing());
    EXPECT_FALSE(Alarms().At(0).on) << "a once alarm turns itself off";
    EXPECT_TRUE(Alarms().At(1).on);
    // The daily alarm is next due on Tuesday at 07:00; the snooze to 07:05 has not shifted it.
    EXPECT_EQ(Alarms().NextDueUtcMs(1), FixedWallClock::At(2024, 5, 7, 7, 0, 0));
}

// A click on the ringing clock ends the ringing as 停止 does.
TEST_F(AlarmWindowTest, AClickOnTheRingingClockEndsIt) {
    wall_.Set(Monday(7, 59, 59, 900));
    Open(Section(1, "Time=08:00\r\nDays=1111111\r\nName=x\r\nOn=1\r\n"));
    // 20 ms late, since a real wake-up seldom falls exactly on the minute.
    wall_.Set(Monday(8, 0, 0, 20));
    ASSERT_TRUE(PumpUntil([&] { return Alarms().Ringing(); }, 5000));
    // Pressed and released at the same point, so it is a click and not a drag.
    SendMessageW(rig_.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(rig_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    test::MainWindowRig::Pump();
    EXPECT_FALSE(Alarms().Ringing());
    EXPECT_EQ(Ring(), nullptr);
}

// Due while the program was closed: shown without sound, saying when and
// 「（終了中）」, and next due at its time tomorrow.
TEST_F(AlarmWindowTest, OneMissedWhileClosedShowsWithoutSoundAndIsDueTomorrow) {
    wall_.Set(Monday(7, 0, 0));
    const std::int64_t due = Monday(6, 58, 0);
    // Next holds the time the alarm was due, two minutes before the clock at this start, which
    // marks it as missed.
    Open(Section(1, "Time=06:58\r\nDays=1111111\r\nName=朝\r\nOn=1\r\nNext=" + std::to_string(due) + "\r\n"));
    ASSERT_TRUE(PumpUntil([&] { return Ring() != nullptr; }, 5000));
    EXPECT_EQ(RingText(ids::lineName0), "朝");
    EXPECT_NE(RingText(ids::lineTime0).find("（終了中）"), std::string::npos) << RingText(ids::lineTime0);
    // The empty list also rules out a flash.
    EXPECT_EQ(signals_.calls, std::vector<std::string>{}) << "missed: no sound";
    EXPECT_FALSE(Alarms().Ringing());
    EXPECT_EQ(Alarms().NextDueUtcMs(0), FixedWallClock::At(2024, 5, 7, 6, 58, 0));
    Click(Ring(), ids::stopButton);
    EXPECT_EQ(Ring(), nullptr);
}

}  // namespace
}  // namespace quillet
