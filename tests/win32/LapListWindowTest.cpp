// The lap list window, on its own and from the main window, in this process.
#include "win32/window/LapListWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/clock/LapStore.h"
#include "core/clock/Stopwatch.h"
#include "core/dialogs/RecordEditorIds.h"
#include "win32/window/LapListWindowIds.h"
#include "core/menu/MenuRules.h"
#include "tests/core/Fakes.h"
#include "tests/support/MainWindowRig.h"
#include "tests/support/ClipboardText.h"
#include "tests/support/ThreadDialogs.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

namespace ids = LapListWindowIds;

void Pump() { test::MainWindowRig::Pump(); }

std::string Cell(HWND list, int row, int column) {
    wchar_t buffer[128] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 128;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return WideToUtf8(buffer);
}

int Count(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

using test::ClipboardText;

std::wstring GetWindowTextOf(HWND w) {
    wchar_t buffer[512] = {};
    GetWindowTextW(w, buffer, 512);
    return buffer;
}

// A key pressed on the list with Ctrl held, as the thread's keyboard state says.
void CtrlKey(HWND list, UINT key) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const BYTE before = state[VK_CONTROL];
    state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
    SendMessageW(list, WM_KEYDOWN, key, 0);
    state[VK_CONTROL] = before;
    SetKeyboardState(state);
}

class FakeActions final : public LapListActions {
public:
    void OnLap() override { calls.push_back("lap"); }
    void ClearLaps() override { calls.push_back("clear"); }
    void LapListClosed() override { calls.push_back("closed"); }
    void ModalLoop(bool open) override {
        modalsOpen += open ? 1 : -1;
        if (open) ++modalsSeen;
    }
    std::vector<std::string> calls;
    int modalsOpen = 0, modalsSeen = 0;  // the clock is told of each question while it is open
};

class LapListWindowTest : public ::testing::Test {
protected:
    void Record(std::int32_t reading, const char* time = "12:00:00") {
        AppSettings running;
        running.StopwatchOn = "1";
        laps_.Record(running, reading, time);
    }
    void Open(int laps) {
        for (int i = 1; i <= laps; ++i) Record(i * 1000 + (i == 3 ? 500 : 0) - (i == 4 ? 400 : 0));
        ASSERT_TRUE(window_.Create(nullptr, PixelRect{100, 100, 500, 400}, 96));
        list_ = GetDlgItem(window_.Window(), ids::lapView);
        Pump();
    }
    HWND Item(int id) { return GetDlgItem(window_.Window(), id); }

    LapList laps_;
    FakeActions actions_;
    test::MemoryStorage storage_;
    LapListWindow window_{laps_, actions_, storage_, "C:\\Tools"};
    HWND list_ = nullptr;
};

TEST_F(LapListWindowTest, ShowsEveryLapWithItsMarksAndTheNewestInView) {
    Open(40);
    EXPECT_EQ(GetText(window_.Window()), "ラップ一覧");
    ASSERT_EQ(Count(list_), 40);
    // Laps of 1 s, except the third (1.5 s, the slowest) and the fourth (0.1 s, the fastest).
    EXPECT_EQ(Cell(list_, 0, 0), "1");
    EXPECT_EQ(Cell(list_, 0, 1), "00:00:01.000");
    EXPECT_EQ(Cell(list_, 2, 1), "00:00:01.500 最遅");
    EXPECT_EQ(Cell(list_, 3, 1), "00:00:00.100 最速");
    EXPECT_EQ(Cell(list_, 3, 2), "00:00:03.600");
    EXPECT_EQ(Cell(list_, 39, 2), "00:00:40.000");
    EXPECT_EQ(Cell(list_, 39, 3), "12:00:00");
    const int top = static_cast<int>(SendMessageW(list_, LVM_GETTOPINDEX, 0, 0));
    const int page = static_cast<int>(SendMessageW(list_, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_GT(top, 0);
    EXPECT_GE(top + page, 40);

    Record(41'000, "12:00:41");
    window_.LapsChanged();
    Pump();
    EXPECT_EQ(Count(list_), 41);
    EXPECT_EQ(Cell(list_, 40, 3), "12:00:41");
    EXPECT_GE(SendMessageW(list_, LVM_GETTOPINDEX, 0, 0) + page, 41);
}

TEST_F(LapListWindowTest, ButtonsAskTheClockAndAreThereOnlyWhenTheyCanDoSomething) {
    Open(0);
    EXPECT_FALSE(IsWindowEnabled(Item(ids::lapButton)));  // stopped
    for (int id : {ids::copyButton, ids::saveCsvButton, ids::clearButton})
        EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
    window_.SetRunning(true);
    Record(1000);
    window_.LapsChanged();
    EXPECT_TRUE(IsWindowEnabled(Item(ids::lapButton)));
    for (int id : {ids::copyButton, ids::saveCsvButton, ids::clearButton}) EXPECT_TRUE(IsWindowEnabled(Item(id))) << id;
    SendMessageW(Item(ids::lapButton), BM_CLICK, 0, 0);
    // "クリア" asks first, with the count, No by default: No keeps the laps, Yes clears them.
    std::vector<std::string> questions;
    for (int answer : {IDNO, IDYES}) {
        test::ModalScript script({[&] {
                                     const HWND box = test::VisibleDialog();
                                     if (!box) return false;
                                     questions.push_back(WideToUtf8(GetWindowTextOf(GetDlgItem(box, 0xFFFF))));
                                     // Enter presses the focused button.
                                     EXPECT_EQ(actions_.modalsOpen, 1);
                                     EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDNO);
                                     PostMessageW(box, WM_COMMAND, answer, 0);
                                     return true;
                                 }},
                                 [] {
                                     if (const HWND box = test::VisibleDialog()) PostMessageW(box, WM_COMMAND, IDNO, 0);
                                 });
        SendMessageW(Item(ids::clearButton), BM_CLICK, 0, 0);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(actions_.calls.back(), answer == IDNO ? "lap" : "clear");
    }
    EXPECT_EQ(questions, (std::vector<std::string>(2, "ラップ 1 件をすべて消去しますか？")));
    EXPECT_EQ(actions_.calls, (std::vector<std::string>{"lap", "clear"}));
    EXPECT_EQ(actions_.modalsSeen, 2);
    EXPECT_EQ(actions_.modalsOpen, 0);

    // Closing hides the list and tells the clock, which destroys it later.
    SendMessageW(window_.Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window_.Window()));
    EXPECT_EQ(actions_.calls.back(), "closed");
}

TEST_F(LapListWindowTest, CtrlCCopiesTheSelectedRowsOrAllAndCtrlASelectsAll) {
    Open(5);
    CtrlKey(list_, 'C');
    EXPECT_EQ(ClipboardText(), LapsClipboardText(laps_.Laps()));  // none selected: all

    LVITEMW select{};
    select.stateMask = select.state = LVIS_SELECTED;
    for (WPARAM row : {1, 3}) SendMessageW(list_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&select));
    CtrlKey(list_, 'C');
    EXPECT_EQ(ClipboardText(), LapsClipboardText(laps_.Laps(), {1, 3}));
    EXPECT_EQ(ClipboardText().rfind("No.\tラップ\tスプリット\t時刻\r\n2\t", 0), 0u);

    CtrlKey(list_, 'A');
    EXPECT_EQ(SendMessageW(list_, LVM_GETSELECTEDCOUNT, 0, 0), 5);
    SendMessageW(Item(ids::copyButton), BM_CLICK, 0, 0);
    EXPECT_EQ(ClipboardText(), LapsClipboardText(laps_.Laps()));
}

// On a monitor of another DPI the font, the columns and the window follow; the
// window takes the system's rectangle, which lies elsewhere and is not simply
// half as large again.
// The list shows its owner's icons, the clock's own, not the default window's.
TEST_F(LapListWindowTest, ShowsTheIconsOfTheWindowThatOwnsIt) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(nullptr, IDI_INFORMATION);
    wc.hIconSm = LoadIconW(nullptr, IDI_WARNING);
    wc.lpszClassName = L"QuilletIconOwner";
    RegisterClassExW(&wc);
    const HWND owner =
        CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(owner);
    ASSERT_TRUE(window_.Create(owner, PixelRect{100, 100, 500, 400}, 96));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window_.Window(), WM_GETICON, ICON_SMALL, 0)), wc.hIconSm);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window_.Window(), WM_GETICON, ICON_BIG, 0)), wc.hIcon);
    DestroyWindow(window_.Window());
    DestroyWindow(owner);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

TEST_F(LapListWindowTest, FollowsAChangeOfDpi) {
    Open(3);
    const auto fontHeight = [&] {
        LOGFONTW lf{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(list_, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return std::abs(lf.lfHeight);
    };
    const LONG before = fontHeight();
    const LRESULT columnBefore = SendMessageW(list_, LVM_GETCOLUMNWIDTH, 1, 0);
    RECT suggested{137, 91, 748, 554};  // opened at 100, 100 as 400 x 300
    SendMessageW(window_.Window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(window_.Dpi(), 144);
    EXPECT_NEAR(fontHeight(), before * 3 / 2, 1);
    EXPECT_NEAR(SendMessageW(list_, LVM_GETCOLUMNWIDTH, 1, 0), columnBefore * 3 / 2, 1);
    RECT rc{};
    GetWindowRect(window_.Window(), &rc);
    EXPECT_EQ(rc.left, 137);
    EXPECT_EQ(rc.top, 91);
    EXPECT_EQ(rc.right, 748);
    EXPECT_EQ(rc.bottom, 554);
    // Nonsense changes nothing.
    SendMessageW(window_.Window(), WM_DPICHANGED, 0, 0);
    EXPECT_EQ(window_.Dpi(), 144);
}

TEST_F(LapListWindowTest, TenThousandLapsAreAskedForOnlyWhereShown) {
    Open(10'000);
    EXPECT_EQ(Count(list_), 10'000);
    EXPECT_EQ(Cell(list_, 9'999, 0), "10000");
    EXPECT_EQ(Cell(list_, 9'999, 2), "02:46:40.000");
}

// A CSV file is whole or not there: a folder that is gone leaves nothing behind,
// and a file that was there keeps its bytes.
TEST(SaveLapsCsv, WritesTheWholeFileOrNothing) {
    test::TempFolder folder(L"quillet-csv-");
    Win32ProfileStorage storage;
    const std::vector<Lap> laps{{1000, 1000, "12:00:00"}, {2500, 1500, "12:00:01"}};
    const std::string path = WideToUtf8(folder.Path() + L"\\laps.csv");
    ASSERT_EQ(SaveLapsCsv(storage, path, laps), KeepResult::Saved);
    EXPECT_EQ(storage.ReadAll(path), LapsCsv(laps));
    EXPECT_EQ(folder.Count(), 1);

    EXPECT_EQ(SaveLapsCsv(storage, WideToUtf8(folder.Path() + L"\\gone\\laps.csv"), laps), KeepResult::Failed);
    SetFileAttributesW(Utf8ToWide(path).c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(SaveLapsCsv(storage, path, {}), KeepResult::ReadOnly);
    EXPECT_EQ(storage.ReadAll(path), LapsCsv(laps));
    EXPECT_EQ(folder.Count(), 1);
    EXPECT_EQ(CsvSaveProblemText(path).rfind("CSVファイルを保存できませんでした。", 0), 0u);
    EXPECT_NE(CsvSaveProblemText(path).find(path), std::string::npos);
}

// The main window: laps from the menu and the shortcut, the list opening by
// itself, Reset clearing, and the laps kept with the carried reading.
class MainWindowLaps : public ::testing::Test {
protected:
    static constexpr const char* kProfile =
        "[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n"
        "[ShortCut]\r\nStReset=00000,00000000119\r\nStLap=00100,00000000118\r\n"  // F8, Shift+F7
        "[StopWatch]\r\nExitOption=1\r\n";
    void Menu(std::int32_t key) {
        SendMessageW(rig_.Window(), WM_COMMAND, static_cast<WPARAM>(key), 0);
        Pump();
    }
    void Start() { SendMessageW(GetDlgItem(rig_.Window(), MainWindowIds::startStopButton), BM_CLICK, 0, 0); }
    void ShortcutTick() { SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0); }
    std::string Reading() const { return GetText(GetDlgItem(rig_.Window(), MainWindowIds::stopwatchLabel)); }
    std::wstring StorePath() const { return rig_.Folder() + L"\\Quillet_laps.txt"; }
    // The stopwatch started and one lap taken: the list it opens.
    HWND OpenWithALap() {
        if (!rig_.Open(kProfile, keys_)) return nullptr;
        Start();
        Sleep(20);
        Menu(kKeyLap);
        return rig_.Main().LapListHandle();
    }
    static void ExpectPlace(HWND w, RECT expected) {
        RECT rc{};
        GetWindowRect(w, &rc);
        EXPECT_EQ(rc.left, expected.left);
        EXPECT_EQ(rc.top, expected.top);
        EXPECT_EQ(rc.right, expected.right);
        EXPECT_EQ(rc.bottom, expected.bottom);
    }

    test::FakeKeys keys_;
    test::MainWindowRig rig_;
};

TEST_F(MainWindowLaps, LapsComeFromTheMenuAndTheShortcutOnlyWhileRunning) {
    ASSERT_TRUE(rig_.Open(kProfile, keys_));
    Menu(kKeyLap);
    EXPECT_TRUE(rig_.Main().Laps().Laps().empty());  // stopped: nothing
    EXPECT_EQ(rig_.Main().LapListHandle(), nullptr);

    Start();
    Sleep(30);
    Menu(kKeyLap);
    ASSERT_EQ(rig_.Main().Laps().Laps().size(), 1u);
    // The first lap opens the list.
    const HWND list = rig_.Main().LapListHandle();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetWindow(list, GW_OWNER), rig_.Window());

    keys_.Hold(VK_F7);
    keys_.Hold(VK_SHIFT);
    ShortcutTick();
    const std::vector<Lap>& laps = rig_.Main().Laps().Laps();
    ASSERT_EQ(laps.size(), 2u);
    EXPECT_GE(laps[1].split, laps[0].split);
    EXPECT_EQ(laps[0].lap + laps[1].lap, laps[1].split);
    EXPECT_EQ(rig_.Main().Settings().StopwatchOn, "1");  // the stopwatch runs on

    // The reset shortcut while running is refused: the reading and the laps stay.
    keys_.Release(VK_F7);
    keys_.Release(VK_SHIFT);
    SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kClockTimer, 0);
    const std::string reading = Reading();
    ASSERT_NE(reading, kWatchZero);
    keys_.Hold(VK_F8);
    ShortcutTick();
    keys_.Release(VK_F8);
    EXPECT_EQ(Reading(), reading);
    EXPECT_EQ(laps.size(), 2u);
    EXPECT_EQ(Count(GetDlgItem(list, ids::lapView)), 2);
    EXPECT_EQ(rig_.Main().Settings().StopwatchOn, "1");

    // Closed by the user: the next lap leaves it closed, and the menu opens it again.
    SendMessageW(list, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(rig_.Main().LapListHandle(), nullptr);
    EXPECT_EQ(rig_.Main().Settings().LapListShow, "0");
    Menu(kKeyLap);
    EXPECT_EQ(rig_.Main().LapListHandle(), nullptr);
    Menu(kKeyLapList);
    ASSERT_NE(rig_.Main().LapListHandle(), nullptr);
    EXPECT_EQ(Count(GetDlgItem(rig_.Main().LapListHandle(), ids::lapView)), 3);

    // Reset clears them.
    Start();  // stops
    SendMessageW(GetDlgItem(rig_.Window(), MainWindowIds::resetButton), BM_CLICK, 0, 0);
    EXPECT_TRUE(rig_.Main().Laps().Laps().empty());
    EXPECT_EQ(Count(GetDlgItem(rig_.Main().LapListHandle(), ids::lapView)), 0);
}

TEST_F(MainWindowLaps, TheLapsAndTheListsPlaceAreKeptExactlyWithTheCarriedReading) {
    ASSERT_TRUE(rig_.Open(kProfile, keys_));
    Start();
    Sleep(20);
    Menu(kKeyLap);
    Sleep(20);
    Menu(kKeyLap);
    const std::vector<Lap> laps = rig_.Main().Laps().Laps();
    SetWindowPos(rig_.Main().LapListHandle(), nullptr, 40, 50, 333, 222, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();

    Win32ProfileStorage storage;
    const std::optional<std::string> store = storage.ReadAll(WideToUtf8(StorePath()));
    ASSERT_TRUE(store);
    EXPECT_EQ(*store, LapStoreText(laps));

    // The next start has them back, and the list open where it was left.
    ASSERT_TRUE(rig_.Open(std::nullopt, keys_));
    EXPECT_EQ(rig_.Main().Laps().Laps(), laps);
    const HWND list = rig_.Main().LapListHandle();
    ASSERT_NE(list, nullptr);
    ExpectPlace(list, {40, 50, 373, 272});
    EXPECT_EQ(Count(GetDlgItem(list, ids::lapView)), 2);

    // Carry-over turned off: the laps are not kept.
    Start();  // stops
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    Win32ProfileStorage().ReplaceAll(WideToUtf8(rig_.Folder() + L"\\Quillet.ini"),
                                     "[Window]\r\nDoubleRun=1\r\n[StopWatch]\r\nExitOption=0\r\n");
    ASSERT_TRUE(rig_.Open(std::nullopt, keys_));
    EXPECT_TRUE(rig_.Main().Laps().Laps().empty());
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    EXPECT_EQ(GetFileAttributesW(StorePath().c_str()), INVALID_FILE_ATTRIBUTES);
}

// A full list, as kept from the last run, refuses every further lap; the user
// hears so once, not at every lap refused.
TEST_F(MainWindowLaps, AFullListRefusesLapsAndSaysSoOnce) {
    std::string store;
    for (std::size_t i = 0; i < kMaxLaps; ++i) store += "1000,12:00:00\r\n";
    ASSERT_TRUE(Win32ProfileStorage().ReplaceAll(WideToUtf8(StorePath()), store));
    ASSERT_TRUE(rig_.Open(std::string(kProfile) + "ExitRecord=1000\r\n", keys_));
    ASSERT_EQ(rig_.Main().Laps().Laps().size(), kMaxLaps);
    std::vector<std::string> notices;
    // Every message box that shows is read and closed, for the whole test.
    test::ModalScript script({[&] {
                                 if (const HWND box = test::VisibleDialog()) {
                                     notices.push_back(WideToUtf8(GetWindowTextOf(GetDlgItem(box, 0xFFFF))));
                                     SendMessageW(box, WM_COMMAND, IDOK, 0);
                                 }
                                 return false;
                             }},
                             [] {
                                 if (const HWND box = test::VisibleDialog()) PostMessageW(box, WM_COMMAND, IDOK, 0);
                             });
    Start();
    Menu(kKeyLap);
    EXPECT_EQ(notices, std::vector<std::string>{LapLimitText()});
    Menu(kKeyLap);
    keys_.Hold(VK_F7);
    keys_.Hold(VK_SHIFT);
    ShortcutTick();
    EXPECT_EQ(notices, std::vector<std::string>{LapLimitText()});
    EXPECT_EQ(rig_.Main().Laps().Laps().size(), kMaxLaps);
    EXPECT_EQ(rig_.Main().Settings().StopwatchOn, "1");  // the stopwatch runs on
}

// The user moves the list and closes it; opened again (same run, and the
// next run) it should stand where the user left it.
TEST_F(MainWindowLaps, AListClosedByTheUserReopensWhereItWasLeft) {
    const HWND list = OpenWithALap();
    ASSERT_NE(list, nullptr);
    SetWindowPos(list, nullptr, 40, 50, 333, 222, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(list, WM_CLOSE, 0, 0);
    Pump();
    ASSERT_EQ(rig_.Main().LapListHandle(), nullptr);
    EXPECT_NE(rig_.Main().Settings().LapListX, "") << "the place the user gave it was not kept";
    Menu(kKeyLapList);
    const HWND again = rig_.Main().LapListHandle();
    ASSERT_NE(again, nullptr);
    ExpectPlace(again, {40, 50, 373, 272});
}

// The list dragged onto a monitor of 144 dpi (the system sends it
// WM_DPICHANGED) while the clock stays at 96: the size kept is the list's own,
// in the twips of the DPI it is shown at, as Placement.h says.
TEST_F(MainWindowLaps, TheListsSizeIsKeptAtItsOwnDpi) {
    const HWND list = OpenWithALap();
    ASSERT_NE(list, nullptr);
    RECT suggested{100, 100, 700, 550};  // 600 x 450 at 144 dpi: 4 1/6 x 3 1/8 inches
    SendMessageW(list, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    const std::string profile = rig_.SavedProfile();
    EXPECT_NE(profile.find("W=6000\r\n"), std::string::npos) << profile;
    EXPECT_NE(profile.find("H=4500\r\n"), std::string::npos) << profile;
}

// The record editor opened from the menu, answered by `answer` inside its own loop.
void EditRecord(HWND window, const std::function<void(HWND editor)>& answer) {
    test::ModalScript script({[&] {
                                 const HWND editor = test::VisibleDialog();
                                 if (!editor) return false;
                                 answer(editor);
                                 return true;
                             }},
                             [] {
                                 if (const HWND editor = test::VisibleDialog()) {
                                     PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
                                 }
                             });
    SendMessageW(window, WM_COMMAND, kKeyRecordEdit, 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut());
}

// Laps of another reading than the one the record editor sets mean nothing: they
// go, and so does their store. Cancel, or OK on the same reading, keeps both.
TEST_F(MainWindowLaps, ANewReadingFromTheRecordEditorClearsTheLapsAndTheirStore) {
    ASSERT_NE(OpenWithALap(), nullptr);
    Sleep(20);
    Menu(kKeyLap);
    Start();  // stops
    const std::vector<Lap> laps = rig_.Main().Laps().Laps();
    ASSERT_EQ(laps.size(), 2u);
    const std::string reading = rig_.Main().Settings().StopwatchReading;
    const auto press = [](int button) {
        return [button](HWND editor) { PostMessageW(editor, WM_COMMAND, button, 0); };
    };

    EditRecord(rig_.Window(), press(IDCANCEL));
    EXPECT_EQ(rig_.Main().Laps().Laps(), laps);
    EditRecord(rig_.Window(), press(IDOK));
    EXPECT_EQ(rig_.Main().Settings().StopwatchReading, reading);
    EXPECT_EQ(rig_.Main().Laps().Laps(), laps);
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    ASSERT_TRUE(rig_.Open(std::nullopt, keys_));
    EXPECT_EQ(rig_.Main().Laps().Laps(), laps);

    // An hour more than the laps add up to: were they kept, the next start would take them back.
    EditRecord(rig_.Window(), [](HWND editor) {
        SetWindowTextW(GetDlgItem(editor, RecordEditorIds::unitBox), L"1");
        PostMessageW(editor, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(rig_.Main().Settings().StopwatchReading, std::to_string(3'600'000 + std::stoi(reading)));
    EXPECT_TRUE(rig_.Main().Laps().Laps().empty());
    const HWND list = rig_.Main().LapListHandle();  // open again at the start, as it was left
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Count(GetDlgItem(list, ids::lapView)), 0);
    SendMessageW(rig_.Window(), WM_CLOSE, 0, 0);
    rig_.Close();
    ASSERT_TRUE(rig_.Open(std::nullopt, keys_));
    EXPECT_TRUE(rig_.Main().Laps().Laps().empty());
}

}  // namespace
}  // namespace quillet
