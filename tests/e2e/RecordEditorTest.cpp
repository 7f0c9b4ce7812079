// The record editor of the real program, opened from its menu and driven from outside.
#include <gtest/gtest.h>

#include "QuilletProcess.h"
#include "win32/window/MainWindowIds.h"
#include "core/dialogs/RecordEditorIds.h"
#include "core/menu/MenuRules.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;
namespace lap = RecordEditorIds;

constexpr int kRecordEdit = kKeyRecordEdit;

// An edit box's text across processes: WM_GETTEXT, not GetWindowTextW.
std::wstring BoxText(HWND box) {
    // A timeout or failed send leaves this empty, so the caller compares against an empty string;
    // 64 counts characters, the terminating null included.
    wchar_t text[64] = L"";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 3000, &ignored);
    return text;
}

// Sent rather than posted: unless the 3 s timeout strikes, the box has handled the text on return,
// so a caller may read it back at once.
void SetBoxText(HWND box, const wchar_t* text) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 3000, &ignored);
}

// `stopwatchOn` is "0" for a stopped stopwatch and "1" for one running from the start. ExitRecord
// is in milliseconds: 3723004 = 3600000 + 2 * 60000 + 3 * 1000 + 4, shown as 01:02:03.004.
std::string Profile(const char* stopwatchOn) {
    return std::string("[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n[StopWatch]\r\nExitOption=1\r\nWatching=") +
           stopwatchOn + "\r\nExitRecord=3723004\r\n";
}

HWND Editor(const QuilletProcess& app) { return ProcessWindow(app.Id(), nullptr, L"レコード編集"); }

// Asks the clock for the record editor, as its menu item does, and waits for it.
HWND OpenEditor(const QuilletProcess& app) {
    // Posted, so the test does not block while the program handles the command.
    PostMessageW(app.Window(), WM_COMMAND, kRecordEdit, 0);
    HWND dialog = nullptr;
    // The condition stores the handle as it polls; after 5 s without an editor it is still null,
    // which callers must check.
    WaitFor([&] { return (dialog = Editor(app)) != nullptr; });
    return dialog;
}

TEST(RecordEditor, OpensOnTheReadingTakesClampedUnitsAndSetsTheClock) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("0"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    ASSERT_EQ(app.ControlText(ids::stopwatchLabel), "01:02:03.004");

    const HWND dialog = OpenEditor(app);
    ASSERT_NE(dialog, nullptr);
    // The four boxes have consecutive ids: hours, minutes, seconds, milliseconds.
    const auto box = [&](int unit) { return GetDlgItem(dialog, lap::unitBox + unit); };
    EXPECT_EQ(BoxText(box(0)), L"1");
    EXPECT_EQ(BoxText(box(1)), L"2");
    EXPECT_EQ(BoxText(box(2)), L"3");
    EXPECT_EQ(BoxText(box(3)), L"4");

    SetBoxText(box(0), L"99");
    SetBoxText(box(1), L"75");
    // 75 minutes is cut to 59 as soon as it is set, before OK; 99 hours is kept.
    EXPECT_EQ(BoxText(box(1)), L"59");
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return Editor(app) == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return app.ControlText(ids::stopwatchLabel) == "99:59:03.004"; }));

    ASSERT_TRUE(app.Close());
    // 99 * 3600000 + 59 * 60000 + 3 * 1000 + 4 = 359943004.
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "StopWatch", "ExitRecord"), "359943004");
}

TEST(RecordEditor, CancelKeepsTheReading) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("0"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    const HWND dialog = OpenEditor(app);
    ASSERT_NE(dialog, nullptr);
    // Were this taken over, the label would read 42:02:03.004.
    SetBoxText(GetDlgItem(dialog, lap::unitBox), L"42");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return Editor(app) == nullptr; }));
    EXPECT_EQ(app.ControlText(ids::stopwatchLabel), "01:02:03.004");
    ASSERT_TRUE(app.Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "StopWatch", "ExitRecord"), "3723004");
}

TEST(RecordEditor, DoesNotOpenWhileTheStopwatchRuns) {
    ProgramFolderCopy folder;
    folder.WriteProfile(Profile("1"));
    QuilletProcess app(folder);
    ASSERT_TRUE(app.WaitForWindow());
    // Not through OpenEditor, which would wait its full 5 s for a window that must not come.
    PostMessageW(app.Window(), WM_COMMAND, kRecordEdit, 0);
    // Long enough for the editor to have come: it opens within a tenth of that when it may.
    EXPECT_FALSE(WaitFor([&] { return Editor(app) != nullptr; }, 700));
    // The stop sign shows that the stopwatch was still running when the editor stayed away.
    EXPECT_EQ(app.ControlText(ids::startStopButton), "■");
}

}  // namespace
}  // namespace quillet::e2e
