// How late the timer rings: 20 countdowns of 1 to 3 s on the real main window,
// each timed from its due instant to the moment the ringing starts, as the
// median and the worst. The clock shows the time of day and sleeps between
// seconds meanwhile, as with the default profile.
//   TimerBench [countdowns]      (run under Wine: tools/bench-timer)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchSetup.h"

#include "core/menu/MenuRules.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/kit/SingleInstance.h"
#include "win32/kit/Win32Platform.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindow.h"
#include "win32/window/TimerWindowIds.h"

namespace {

using namespace quillet;

// The moment the ringing starts, on the performance counter.
class RingWatch final : public AlarmSignals {
public:
    void StartSound(const std::wstring&) override { rangUs = NowUs(); }
    void Ring() override {}
    void Silence() override {}
    void Flash(HWND, bool) override {}
    double rangUs = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? std::max(1, _wtoi(argv[1])) : 20;
    const BenchSetup setup(L"quillet-timer-bench-", "[Window]\r\nDoubleRun=1\r\n");
    RingWatch watch;
    MainWindow::Options options;
    options.alarm = &watch;
    MainWindow form(setup.context, setup.single);
    if (!BenchSetup::Start(form, options)) return 1;
    SendMessageW(form.Window(), WM_COMMAND, kKeyTimer, 0);
    const HWND timer = form.TimerWindowHandle();
    if (!timer) return 1;
    const auto item = [&](int id) { return GetDlgItem(timer, id); };
    SetText(item(TimerWindowIds::minuteEdit), "0");

    std::vector<double> lateMs;
    for (int i = 0; i < count; ++i) {
        SetText(item(TimerWindowIds::secondEdit), std::to_string(1 + i % 3));
        watch.rangUs = 0;
        SendMessageW(item(TimerWindowIds::startButton), BM_CLICK, 0, 0);
        // The due instant, as the timer itself holds it.
        const std::uint64_t now = setup.ticks.NowMs();
        const double dueUs = NowUs() + static_cast<double>(*form.Timer().UntilDue({now, 0, 0})) * 1000.0;
        MSG msg;
        while (watch.rangUs == 0 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        lateMs.push_back((watch.rangUs - dueUs) / 1000.0);
        std::printf("  countdown %2d (%d s): rang %+.1f ms after its due instant\n", i + 1, 1 + i % 3, lateMs.back());
        SendMessageW(item(TimerWindowIds::startButton), BM_CLICK, 0, 0);  // 停止
    }
    std::vector<double> sorted = lateMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("late by: median %.1f ms, worst %.1f ms, over %d countdowns of 1 to 3 s\n", sorted[sorted.size() / 2],
                sorted.back(), count);
    DestroyWindow(form.Window());
    return 0;
}
