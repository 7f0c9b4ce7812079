// How late the hourly chime sounds: 20 real :00 and :30 instants of a wall clock
// that runs at the real pace but is set, before each, to 1 to 3 s ahead of it (as
// the user sets a clock: the window hears WM_TIMECHANGE). Each is timed from its
// instant to the moment the sound starts, as the median and the worst.
//   ChimeBench [instants]      (run under Wine: tools/bench-alarms)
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
#include "win32/window/MainWindow.h"

namespace {

using namespace quillet;

// The moment the chime's sound starts, on the performance counter.
class ChimeWatch final : public AlarmSignals {
public:
    void StartSound(const std::wstring&) override {}
    void Ring() override {}
    void Silence() override {}
    void Flash(HWND, bool) override {}
    void SoundOnce(const std::wstring&) override { soundedUs = NowUs(); }
    double soundedUs = 0;
};

constexpr std::int64_t kHalfHourMs = 30 * 60'000;
constexpr std::int64_t kFirstInstantMs = 1'710'000'000'000 / kHalfHourMs * kHalfHourMs;  // a :00 or :30 in 2024

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? std::max(1, _wtoi(argv[1])) : 20;
    const BenchSetup setup(L"quillet-chime-bench-",
                           "[Window]\r\nDoubleRun=1\r\n[Chime]\r\nOn=1\r\nEvery=30\r\nQuiet=0\r\n");
    ChimeWatch watch;
    SetWallClock wall;
    wall.Set(kFirstInstantMs - 2000);
    MainWindow::Options options;
    options.alarm = &watch;
    options.wall = &wall;
    MainWindow form(setup.context, setup.single);
    if (!BenchSetup::Start(form, options)) return 1;

    std::vector<double> lateMs;
    for (int i = 0; i < count; ++i) {
        const std::int64_t instant = kFirstInstantMs + i * kHalfHourMs;
        const int ahead = 1 + i % 3;
        wall.Set(instant - ahead * 1000);
        SendMessageW(form.Window(), WM_TIMECHANGE, 0, 0);
        watch.soundedUs = 0;
        MSG msg;
        while (watch.soundedUs == 0 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        lateMs.push_back((watch.soundedUs - wall.WhenUs(instant)) / 1000.0);
        std::printf("  instant %2d (:%02d, set %d s ahead): sounded %+.1f ms after it\n", i + 1, i % 2 ? 30 : 0, ahead,
                    lateMs.back());
    }
    std::vector<double> sorted = lateMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("late by: median %.1f ms, worst %.1f ms, over %d instants\n", sorted[sorted.size() / 2], sorted.back(),
                count);
    DestroyWindow(form.Window());
    return 0;
}
