// Laps on the real program: recorded by the shortcut, the menu and the list's
// button; copied, saved as CSV, kept across a restart and cleared by Reset.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

#include <commctrl.h>

#include <sstream>

#include "win32/window/LapListWindowIds.h"
#include "core/dialogs/OptionsDialogIds.h"
#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "tests/support/ClipboardText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;
namespace list = LapListWindowIds;

// Each test runs the program in a folder of its own with a prepared profile, drives it from
// outside with posted commands, button clicks and real key presses, and reads back control texts,
// the clipboard and files. LapClock finds the lap list and counts its rows, while Rows cuts copied
// or saved text into cells for ExpectLapsAddUp to check. A posted message returns before the
// program has acted on it, so a step that relies on its effect first waits for that effect to
// show. The profile and the lap store are read only after Close.
constexpr char kProfile[] =
    "[Window]\r\nDoubleRun=1\r\nSCREEN_X=1500\r\nSCREEN_Y=1500\r\n[Rayout]\r\nMode=1\r\n"
    "[ShortCut]\r\nModeChange=00000,00000000116\r\nStLap=00000,00000000119\r\n"  // F5 mode, F8 lap
    "[StopWatch]\r\nExitOption=1\r\n";

// Waits for the answer, unlike PostMessageW, but for five seconds at most, so a stuck program
// cannot stall the test run. A send that fails gives 0.
LRESULT Send(HWND w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

using test::ClipboardText;

// A row counts only once its CRLF is found: "a,b\r\nc" gives the single row {a, b}. Quotes get no
// special treatment, and an empty field after the last separator is dropped by getline.
std::vector<std::vector<std::string>> Rows(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::vector<std::string> fields;
        std::stringstream line(text.substr(start, end - start));
        for (std::string field; std::getline(line, field, separator);) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// The list window is looked up afresh on each call, because it appears only during a test and is a
// different window after a restart.
struct LapClock : StartedClock {
    using StartedClock::StartedClock;
    HWND List() const { return ProcessWindow(Pid(), list::kWindowClass, nullptr); }
    // -1 means there is no list window, 0 an open list without laps, so WaitForCount(0) also
    // demands that the list is open.
    int Count() const {
        const HWND w = List();
        return w ? static_cast<int>(Send(GetDlgItem(w, list::lapView), LVM_GETITEMCOUNT)) : -1;
    }
    long long Reading() const { return ReadingMs(app->ControlText(ids::stopwatchLabel)); }
    // Waits for exactly n: a count that has already gone past n fails.
    bool WaitForCount(int n) const {
        return WaitFor([&] { return Count() == n; });
    }
};

// The splits are the sums of the laps to the millisecond, and the stopwatch
// never goes back while laps are taken.
void ExpectLapsAddUp(const std::vector<std::vector<std::string>>& rows, std::size_t laps) {
    // The extra row is the header.
    ASSERT_EQ(rows.size(), laps + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"No.", "ラップ", "スプリット", "時刻"}));
    long long sum = 0, previous = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 4u);
        EXPECT_EQ(rows[i][0], std::to_string(i));
        // Laps of 1200 and 800 ms must show splits of 1200 and 2000.
        sum += ReadingMs(rows[i][1]);
        const long long split = ReadingMs(rows[i][2]);
        EXPECT_EQ(split, sum) << i;
        EXPECT_GE(split, previous);
        previous = split;
        EXPECT_EQ(rows[i][3].size(), 8u) << rows[i][3];  // HH:MM:SS
    }
}

TEST(Laps, ShortcutMenuAndButtonRecordLapsThatAddUpAndCopyAsATable) {
    LapClock c(kProfile);
    ASSERT_TRUE(c.app->WaitForWindow());
    // Stopped: a lap does nothing, and no list comes; three ticks are long enough to see one come.
    PostMessageW(c.Window(), WM_COMMAND, kKeyLap, 0);
    EXPECT_FALSE(WaitFor([&] { return c.List() != nullptr; }, 300));

    PostMessageW(GetDlgItem(c.Window(), ids::startStopButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return c.app->ControlText(ids::startStopButton) == "■"; }));
    long long last = c.Reading();
    // Shares `last` between calls, so each reading is compared with the one before it, across all
    // three ways of taking a lap.
    const auto stillCounting = [&] {
        const long long now = c.Reading();
        EXPECT_GE(now, last);
        last = now;
    };
    {
        // One long press must give one lap: if each poll recorded one, the count would be past 1
        // by the time it is checked below.
        const HeldKey f8(VK_F8);
        Sleep(250);  // held for two polls
    }
    ASSERT_TRUE(c.WaitForCount(1)) << "the first lap opens the list";
    stillCounting();
    PostMessageW(c.Window(), WM_COMMAND, kKeyLap, 0);
    ASSERT_TRUE(c.WaitForCount(2));
    stillCounting();
    // This button sits on the list itself, so it can only be tried once an earlier lap has opened
    // the list.
    PostMessageW(GetDlgItem(c.List(), list::lapButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(c.WaitForCount(3));
    stillCounting();
    EXPECT_EQ(c.app->ControlText(ids::startStopButton), "■");

    // Emptied first, so that any text found afterwards comes from the copy button and not from
    // earlier use.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    PostMessageW(GetDlgItem(c.List(), list::copyButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !ClipboardText().empty(); }));
    const std::string copied = ClipboardText();
    ExpectLapsAddUp(Rows(copied, '\t'), 3);
    // The reading shown runs on past the last split: the laps took nothing from it.
    const long long lastSplit = ReadingMs(Rows(copied, '\t')[3][2]);
    EXPECT_TRUE(WaitFor([&] { return c.Reading() > lastSplit; }));

    // CSV保存... through the save dialog, into the program's folder.
    PostMessageW(GetDlgItem(c.List(), list::saveCsvButton), BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = ProcessWindow(c.Pid(), L"#32770", nullptr)) != nullptr; }));
    const std::wstring csv = c.folder.Path() + L"\\laps.csv";
    HWND name = nullptr;
    // The file name field can have either id, and the dialog window can be found before its
    // controls exist, hence the wait.
    ASSERT_TRUE(WaitFor([&] { return (name = GetDlgItem(dialog, 0x480)) || (name = GetDlgItem(dialog, 0x47C)); }));
    // Sent rather than posted, so the path is in the field before the posted IDOK makes the dialog
    // read it.
    Send(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(csv.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return GetFileAttributesW(csv.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    const ProgramFolderCopy& folder = c.folder;
    std::string bytes;
    {
        UniqueFile file(CreateFileW(csv.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        char buffer[4096];
        DWORD read = 0;
        ASSERT_TRUE(ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr));
        bytes.assign(buffer, read);
    }
    // The byte order mark must come first. It is cut off before parsing, or it would stick to the
    // "No." header cell.
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::vector<std::vector<std::string>> saved = Rows(bytes.substr(3), ',');
    ExpectLapsAddUp(saved, 3);
    EXPECT_EQ(Rows(copied, '\t'), saved);
    // No temporary file may stay behind beside the finished CSV.
    EXPECT_EQ(GetFileAttributesW((csv + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);

    // Kept with the carried reading: back after a restart, the list open again.
    ASSERT_TRUE(c.app->Close());
    EXPECT_EQ(ProfileValue(folder.ProfileBytes(), "LapList", "Show"), "1");
    // The new process starts before the assignment lets go of the old object, so the old program
    // must already have been closed.
    c.app = std::make_unique<QuilletProcess>(folder);
    ASSERT_TRUE(c.app->WaitForWindow());
    ASSERT_TRUE(c.WaitForCount(3));
    // Reset clears them.
    PostMessageW(GetDlgItem(c.Window(), ids::startStopButton), BM_CLICK, 0, 0);
    // The click stops the stopwatch, which shows that it came back from the restart still
    // counting.
    ASSERT_TRUE(WaitFor([&] { return c.app->ControlText(ids::startStopButton) == "●"; }));
    PostMessageW(GetDlgItem(c.Window(), ids::resetButton), BM_CLICK, 0, 0);
    EXPECT_TRUE(c.WaitForCount(0));
    ASSERT_TRUE(c.app->Close());
    // With no laps left, the exit leaves no store behind, even with ExitOption=1.
    EXPECT_EQ(GetFileAttributesW((folder.Path() + L"\\Quillet_laps.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Laps, WithoutCarryOverTheLapsAreGoneAfterARestart) {
    LapClock c("[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n[StopWatch]\r\nExitOption=0\r\n");
    ASSERT_TRUE(c.app->WaitForWindow());
    PostMessageW(GetDlgItem(c.Window(), ids::startStopButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return c.app->ControlText(ids::startStopButton) == "■"; }));
    PostMessageW(c.Window(), WM_COMMAND, kKeyLap, 0);
    ASSERT_TRUE(c.WaitForCount(1));
    ASSERT_TRUE(c.app->Close());
    // One lap was on the list at exit, yet with ExitOption=0 no store is written for it.
    EXPECT_EQ(GetFileAttributesW((c.folder.Path() + L"\\Quillet_laps.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    c.app = std::make_unique<QuilletProcess>(c.folder);
    ASSERT_TRUE(c.app->WaitForWindow());
    ASSERT_TRUE(c.WaitForCount(0));  // the list opens as it was left, empty
}

// F5 already belongs to the mode change in kProfile, so giving it to the lap row must be refused
// with a message naming that use. The key window then takes F9 instead.
TEST(Laps, TheFifthShortcutRowCatchesADuplicateKey) {
    LapClock c(kProfile);
    ASSERT_TRUE(c.app->WaitForWindow());
    PostMessageW(GetDlgItem(c.Window(), ids::optionsButton), BM_CLICK, 0, 0);
    HWND options = nullptr;
    ASSERT_TRUE(
        WaitFor([&] { return (options = ProcessWindow(c.Pid(), nullptr, L"オプション画面　クイレット Ver1.06")); }));
    // Tabs count from 0, so 2 is the third page. TCM_SETCURFOCUS notifies the dialog of the
    // change, which TCM_SETCURSEL would not, and the page has to be switched before the row can be
    // visible.
    Send(GetDlgItem(options, OptionsDialogIds::tabs), TCM_SETCURFOCUS, 2);
    const HWND row = GetDlgItem(options, OptionsDialogIds::shortcutButton0 + 4);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(IsWindowVisible(row));
    const auto capture = [&] { return ProcessWindow(c.Pid(), nullptr, L"キー入力画面 ラップ"); };
    PostMessageW(row, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return capture() != nullptr; }));
    // TapKey presses a real key, which goes to the window in front, so the key window must be
    // there first.
    ASSERT_TRUE(BringToFront(capture()));
    TapKey(VK_F5);  // the mode key
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        // 0xFFFF is the id of a message box's text. Waiting for it as well keeps the test from
        // reading a box that is not yet filled, or another dialog of the same class.
        return (box = ProcessWindow(c.Pid(), L"#32770", nullptr)) != nullptr && GetDlgItem(box, 0xFFFF) != nullptr;
    }));
    wchar_t text[128] = L"";
    GetWindowTextW(GetDlgItem(box, 0xFFFF), text, 128);
    EXPECT_STREQ(text, L"同一キーがあります。\r\n「機能変更」で使われています。");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // The refusal leaves the key window open for another try.
    ASSERT_TRUE(WaitFor([&] { return capture() != nullptr; }));
    ASSERT_TRUE(BringToFront(capture()));
    TapKey(VK_F9);
    ASSERT_TRUE(WaitFor([&] { return capture() == nullptr; }));
    PostMessageW(options, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(
        WaitFor([&] { return ProcessWindow(c.Pid(), nullptr, L"オプション画面　クイレット Ver1.06") == nullptr; }));
    ASSERT_TRUE(c.app->Close());
    // 120 is the code of F9. The refused F5 would have been 116, and the 119 from kProfile is
    // replaced.
    EXPECT_EQ(ProfileValue(c.folder.ProfileBytes(), "ShortCut", "StLap"), "00000,00000000120");
}

}  // namespace
}  // namespace quillet::e2e
