// How late an alarm rings: 20 due instants of two daily alarms (07:00 and 18:30) on
// the real main window, its wall clock running at the real pace but set, before
// each, to 1 to 3 s ahead of it (as the user sets a clock: the window hears
// WM_TIMECHANGE and arms its one wake-up). Each is timed from its instant to the
// moment the sound starts, the ring window already shown, as the median and the
// worst, and to the wake-up's WM_TIMER that led to it, to tell the timer's part
// from the ringing's; 停止 on the ring window ends each ringing before the next.
//   AlarmBench [instants]      (run under Wine: tools/bench-alarms)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchSetup.h"
#include "BenchWallClock.h"

#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/SingleInstance.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "win32/window/AlarmWindowIds.h"
#include "win32/window/MainWindow.h"
#include "win32/window/MainWindowIds.h"

namespace {

using namespace quillet;

// The moment the alarm's sound starts, on the performance counter.
class AlarmWatch final : public AlarmSignals {
public:
    void StartSound(const std::wstring&) override { soundedUs = NowUs(); }
    void Ring() override {}
    void Silence() override {}
    void Flash(HWND, bool) override {}
    double soundedUs = 0;
};

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;
constexpr std::int64_t kFirstDayMs = 1'715'000'000'000 / kDayMs * kDayMs;  // a midnight in May 2024

// The profile's alarms, one after the other in a day: instant i is the (i % 2)th of day i / 2.
constexpr std::int64_t kAlarmMinutes[] = {7 * 60, 18 * 60 + 30};
constexpr char kProfile[] =
    "[Window]\r\nDoubleRun=1\r\n"
    "[Alarm1]\r\nTime=07:00\r\nDays=1111111\r\nName=morning\r\nOn=1\r\n"
    "[Alarm2]\r\nTime=18:30\r\nDays=1111111\r\nName=evening\r\nOn=1\r\n";

std::int64_t InstantMs(int i) { return kFirstDayMs + i / 2 * kDayMs + kAlarmMinutes[i % 2] * kMinuteMs; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? std::max(1, _wtoi(argv[1])) : 20;
    const BenchSetup setup(L"quillet-alarm-bench-", kProfile);
    AlarmWatch watch;
    SetWallClock wall;
    wall.Set(InstantMs(0) - 2000);
    MainWindow::Options options;
    options.alarm = &watch;
    options.wall = &wall;
    MainWindow form(setup.context, setup.single);
    if (!BenchSetup::Start(form, options)) return 1;

    std::vector<double> lateMs, wokeMs;
    for (int i = 0; i < count; ++i) {
        const std::int64_t instant = InstantMs(i);
        const int ahead = 1 + i % 3;
        wall.Set(instant - ahead * 1000);
        SendMessageW(form.Window(), WM_TIMECHANGE, 0, 0);
        watch.soundedUs = 0;
        double wokeUs = 0;
        MSG msg;
        while (watch.soundedUs == 0 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == form.Window() && msg.wParam == MainWindowIds::kAlarmWakeTimer) {
                wokeUs = NowUs();
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const double dueUs = wall.WhenUs(instant);
        lateMs.push_back((watch.soundedUs - dueUs) / 1000.0);
        wokeMs.push_back((wokeUs - dueUs) / 1000.0);
        const std::int64_t minutes = kAlarmMinutes[i % 2];
        std::printf("  instant %2d (%02lld:%02lld, set %d s ahead): woke %+.1f ms, rang %+.1f ms after it\n", i + 1,
                    static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60), ahead, wokeMs.back(),
                    lateMs.back());
        if (const HWND ring = form.AlarmRingHandle()) {
            SendMessageW(GetDlgItem(ring, AlarmWindowIds::stopButton), BM_CLICK, 0, 0);
        }
    }
    std::sort(wokeMs.begin(), wokeMs.end());
    std::printf("woke by: median %+.1f ms, latest %+.1f ms\n", wokeMs[wokeMs.size() / 2], wokeMs.back());
    std::vector<double> sorted = lateMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("late by: median %.1f ms, worst %.1f ms, over %d instants\n", sorted[sorted.size() / 2], sorted.back(),
                count);
    DestroyWindow(form.Window());
    return 0;
}
