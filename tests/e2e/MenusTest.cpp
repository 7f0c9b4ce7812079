// The real program's right-click and system menus, driven from outside as a user would.
#include <gtest/gtest.h>

#include "QuilletProcess.h"
#include <cstdio>
#include <string>

#include "core/calendar/CivilDate.h"
#include "core/calendar/DateTexts.h"
#include "core/menu/MenuRules.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = MainWindowIds;

constexpr wchar_t kMenuClass[] = L"#32768";

bool Topmost(HWND w) { return (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
bool Framed(HWND w) { return (GetWindowLongPtrW(w, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME)) != 0; }

struct Running : StartedClock {
    explicit Running(const std::string& profile)
        : StartedClock("[Window]\r\nDoubleRun=1\r\nSCREEN_X=3000\r\nSCREEN_Y=3000\r\n" + profile) {}
    // Right click on the clock text; true when the right-click menu is open.
    // A right click soon after the last one, within the double-click time, opens the menu as well.
    bool OpenContextMenu() const {
        if (!BringToFront(Window())) return false;
        const RECT label = WindowRect(GetDlgItem(Window(), ids::clockLabel));
        RightClickAt({(label.left + label.right) / 2, (label.top + label.bottom) / 2});
        return WaitFor([&] { return ProcessWindow(Pid(), kMenuClass, nullptr) != nullptr; }, 3000);
    }
    // Opens the right-click menu and chooses the item `downs` steps from the top.
    void Choose(int downs) const {
        ASSERT_TRUE(OpenContextMenu());
        for (int i = 0; i < downs; ++i) TapKey(VK_DOWN);
        TapKey(VK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return ProcessWindow(Pid(), kMenuClass, nullptr) == nullptr; }, 3000));
    }
    void Post(UINT msg, WPARAM wp) const { PostMessageW(Window(), msg, wp, 0); }
};

// Down-arrow steps from the top of the right-click menu to an item (separators are skipped).
constexpr int kTopmost = 3;     // 常に手前
constexpr int kFrameless = 5;   // 画面枠非表示
constexpr int kCalendar = 12;   // カレンダー...
constexpr int kStartStop = 13;  // スタート / ストップ
constexpr int kReset = 14;      // リセット

// Without the buttons the menu runs the stopwatch: start, stop and reset.
TEST(ContextMenu, WithTheButtonsHiddenTheMenuStartsStopsAndResetsTheStopwatch) {
    Running r("[Window]\r\nNotButton=1\r\n[Rayout]\r\nMode=2\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    const auto reading = [&] { return ReadingMs(r.app->ControlText(ids::stopwatchLabel)); };
    ASSERT_EQ(reading(), 0);
    r.Choose(kStartStop);
    ASSERT_TRUE(WaitFor([&] { return reading() > 0; }, 3000));
    // Reset is refused while running: the reading goes on.
    r.Choose(kReset);
    const long long running = reading();
    EXPECT_GT(running, 0);
    r.Choose(kStartStop);  // now ストップ
    const long long stopped = reading();
    Sleep(300);  // nothing is to happen: three ticks of a stopwatch still running would show
    EXPECT_EQ(reading(), stopped);
    EXPECT_GE(stopped, running);
    r.Choose(kReset);
    EXPECT_TRUE(WaitFor([&] { return reading() == 0; }, 2000));
    ASSERT_TRUE(r.app->Close());
}

TEST(ContextMenu, ChosenTogglesChangeTheWindowAndComeBack) {
    Running r("[Window]\r\nFore=0\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    ASSERT_FALSE(Topmost(r.Window()));
    r.Choose(kTopmost);
    EXPECT_TRUE(WaitFor([&] { return Topmost(r.Window()); }, 2000));
    r.Choose(kTopmost);
    EXPECT_TRUE(WaitFor([&] { return !Topmost(r.Window()); }, 2000));
    // The same command arriving from the system menu's submenu.
    r.Post(WM_SYSCOMMAND, kKeyTopmost);
    EXPECT_TRUE(WaitFor([&] { return Topmost(r.Window()); }, 2000));
    ASSERT_TRUE(r.app->Close());
    EXPECT_EQ(ProfileValue(r.folder.ProfileBytes(), "Window", "Fore"), "1");
}

TEST(ContextMenu, HidingTheFrameMeasuresItOnceAndKeepsTheWindowUsable) {
    Running r("[Window]\r\nWindowWaku=0\r\nWindowWakuAX=0\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    const RECT framed = WindowRect(r.Window());
    r.Choose(kFrameless);
    ASSERT_TRUE(WaitFor([&] { return !Framed(r.Window()); }, 2000));
    const RECT bare = WindowRect(r.Window());
    EXPECT_LT(bare.right - bare.left, framed.right - framed.left);

    // Still draggable by its body and still has its menu.
    ASSERT_TRUE(BringToFront(r.Window()));
    const POINT body{bare.left + 3, bare.top + 1};
    DragWithMouse(body, {body.x + 20, body.y + 20});
    EXPECT_TRUE(WaitFor([&] { return WindowRect(r.Window()).left == bare.left + 20; }, 2000));

    r.Choose(kFrameless);  // the frame comes back: a normal sizable tool window
    EXPECT_TRUE(WaitFor([&] { return Framed(r.Window()); }, 2000));
    EXPECT_TRUE(GetWindowLongPtrW(r.Window(), GWL_STYLE) & WS_THICKFRAME);
    ASSERT_TRUE(r.app->Close());

    // The offsets measured are exactly what the frame took away.
    const std::string profile = r.folder.ProfileBytes();
    EXPECT_EQ(ProfileValue(profile, "Window", "WindowWaku"), "0");
    EXPECT_EQ(ProfileValue(profile, "Window", "WindowWakuAX"), std::to_string((framed.left - bare.left) * 15));
    EXPECT_EQ(ProfileValue(profile, "Window", "WindowWakuAW"),
              std::to_string(((framed.right - framed.left) - (bare.right - bare.left)) * 15));
}

TEST(ContextMenu, ExitSavesAndTheCloseBoxCountsARunningSegmentOnce) {
    for (const bool viaSystemClose : {false, true}) {
        Running r("[Rayout]\r\nMode=1\r\n[StopWatch]\r\nExitOption=1\r\nWatching=1\r\nExitRecord=0\r\n");
        ASSERT_TRUE(r.app->WaitForWindow());
        ASSERT_TRUE(WaitFor([&] { return ReadingMs(r.app->ControlText(ids::stopwatchLabel)) >= 1500; }));
        const long long before = ReadingMs(r.app->ControlText(ids::stopwatchLabel));
        const ULONGLONG readAt = GetTickCount64();
        if (viaSystemClose) {
            r.Post(WM_SYSCOMMAND, SC_CLOSE);  // saved twice on its way out
        } else {
            r.Post(WM_COMMAND, kKeyClose);
        }
        ASSERT_TRUE(r.app->WaitForExit());
        const auto elapsed = static_cast<long long>(GetTickCount64() - readAt);
        const long long saved = std::stoll(ProfileValue(r.folder.ProfileBytes(), "StopWatch", "ExitRecord"));
        EXPECT_GE(saved, before) << viaSystemClose;
        // No more than the time that really passed (and a label tick): a segment
        // counted twice would add the whole reading again.
        EXPECT_LE(saved, before + elapsed + 60) << viaSystemClose;
    }
}

TEST(ContextMenu, HelpWithoutReadmeShowsTheFileErrorBoxAndNothingElse) {
    Running r("[Window]\r\nFore=0\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    const std::wstring readme = r.folder.Path() + L"\\Readme.txt";
    DeleteFileW(readme.c_str());
    r.Post(WM_COMMAND, kKeyHelp);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = ProcessWindow(r.Pid(), nullptr, L"ファイルエラー")) != nullptr; }));
    wchar_t text[256] = L"";
    EnumChildWindows(
        box,
        [](HWND child, LPARAM lp) -> BOOL {
            wchar_t buf[256] = L"";
            GetWindowTextW(child, buf, 256);
            if (wcsstr(buf, L"Readme.txt")) wcscpy_s(reinterpret_cast<wchar_t*>(lp), 256, buf);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(
        text,
        L"ヘルプファイルを読み込めませんでした。\r\nReadme.txtファイルをプログラムと同じフォルダに入れてください。");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(r.Pid(), nullptr, L"ファイルエラー") == nullptr; }));
    EXPECT_TRUE(r.app->Running());
    EXPECT_FALSE(Topmost(r.Window()));
    ASSERT_TRUE(r.app->Close());
}

// Where text files open with nothing (a bare Wine prefix has Notepad's class but
// no ".txt" pointing at it), ".txt" names that class while the test runs; a system
// that has an association keeps it untouched.
class TextFileAssociation {
public:
    TextFileAssociation() {
        wchar_t value[64] = L"";
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CLASSES_ROOT, L".txt", nullptr, RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
            return;
        constexpr wchar_t kClass[] = L"txtfile";
        added_ = RegSetKeyValueW(HKEY_CLASSES_ROOT, L".txt", nullptr, REG_SZ, kClass, sizeof kClass) == ERROR_SUCCESS;
    }
    ~TextFileAssociation() {
        if (added_) RegDeleteTreeW(HKEY_CLASSES_ROOT, L".txt");
    }
    TextFileAssociation(const TextFileAssociation&) = delete;
    TextFileAssociation& operator=(const TextFileAssociation&) = delete;

private:
    bool added_ = false;
};

// A window of another process than `clock` whose title names Readme, once one shows.
HWND WaitForReadmeViewer(DWORD clock) {
    struct Found {
        DWORD clock;
        HWND window = nullptr;
    } found{clock};
    const auto viewer = [&] {
        found.window = nullptr;
        EnumWindows(
            [](HWND w, LPARAM lp) -> BOOL {
                auto& f = *reinterpret_cast<Found*>(lp);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                wchar_t title[256] = L"";
                GetWindowTextW(w, title, 256);
                if (pid == f.clock || !IsWindowVisible(w) || !wcsstr(title, L"Readme")) return TRUE;
                f.window = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found.window != nullptr;
    };
    WaitFor(viewer, 10000);
    return found.window;
}

void EndProcessOf(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    const UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, pid));
    if (process) TerminateProcess(process.get(), 0);
}

void CopyShippedReadmeInto(const std::wstring& folder) {
    wchar_t self[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring shipped(self);
    shipped = shipped.substr(0, shipped.find_last_of(L'\\')) + L"\\Readme.txt";
    ASSERT_TRUE(CopyFileW(shipped.c_str(), (folder + L"\\Readme.txt").c_str(), FALSE));
}

// The help text beside the program opens in the program that opens text files:
// no error box, and a window showing Readme.txt comes up.
TEST(ContextMenu, HelpWithReadmeOpensItAndShowsNoError) {
    const TextFileAssociation association;
    Running r("[Window]\r\nFore=0\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    CopyShippedReadmeInto(r.folder.Path());
    r.Post(WM_COMMAND, kKeyHelp);
    const HWND viewer = WaitForReadmeViewer(r.Pid());
    EXPECT_NE(viewer, nullptr);
    const HWND box = ProcessWindow(r.Pid(), nullptr, L"ファイルエラー");
    EXPECT_EQ(box, nullptr);
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
    if (viewer) EndProcessOf(viewer);
    ASSERT_TRUE(r.app->Close());
}

// Where the system has no program for text files (a bare Wine prefix), the help
// text opens in Notepad all the same, and no error box shows.
TEST(ContextMenu, HelpWithoutAProgramForTextFilesOpensItInNotepad) {
    Running r("[Window]\r\nFore=0\r\n");
    ASSERT_TRUE(r.app->WaitForWindow());
    CopyShippedReadmeInto(r.folder.Path());
    r.Post(WM_COMMAND, kKeyHelp);
    const HWND viewer = WaitForReadmeViewer(r.Pid());
    EXPECT_NE(viewer, nullptr);
    const HWND box = ProcessWindow(r.Pid(), nullptr, L"ファイルエラー");
    EXPECT_EQ(box, nullptr);
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
    if (viewer) EndProcessOf(viewer);
    ASSERT_TRUE(r.app->Close());
}

// The calendar from the menu, moved by the keyboard as a user moves it: the line
// says each day and its holiday. Today is whatever day the test runs on.
TEST(ContextMenu, TheCalendarOpensOnTodayAndItsLineFollowsTheKeys) {
    Running r("");
    ASSERT_TRUE(r.app->WaitForWindow());
    r.Choose(kCalendar);
    HWND calendar = nullptr;
    ASSERT_TRUE(
        WaitFor([&] { return (calendar = ProcessWindow(r.Pid(), L"QuilletCalendar", nullptr)) != nullptr; }, 3000));
    const auto line = [&] {
        wchar_t text[128] = {};
        GetWindowTextW(GetDlgItem(calendar, 301), text, 128);
        return WideToUtf8(text);
    };
    CivilDate day{};
    ASSERT_TRUE(WaitFor(
        [&] { return std::sscanf(line().c_str(), "%d年%d月%d日", &day.year, &day.month, &day.day) == 3; }, 3000))
        << line();
    EXPECT_EQ(line(), CalendarLineText(day));
    const struct {
        WORD key;
        int days, months;
    } steps[] = {{VK_RIGHT, 1, 0}, {VK_DOWN, 7, 0}, {VK_NEXT, 0, 1}, {VK_LEFT, -1, 0}, {VK_PRIOR, 0, -1}};
    for (const auto& step : steps) {
        day = AddMonths(AddDays(day, step.days), step.months);
        TapKey(step.key);
        EXPECT_TRUE(WaitFor([&] { return line() == CalendarLineText(day); }, 3000)) << line();
    }
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(r.Pid(), L"QuilletCalendar", nullptr) == nullptr; }, 3000));
}

}  // namespace
}  // namespace quillet::e2e
