// What one tick of the shortcut timer costs: the four press tests and the flush
// over the 256 key codes, beside a flush over every number up to 32765.
//   ShortcutTickBench [samples]      (run under Wine: tools/wine-run ... ShortcutTickBench.exe)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchClock.h"

#include "win32/keys/Win32KeyStates.h"
#include "core/keys/KeyNames.h"
#include "core/keys/ShortcutPoller.h"

namespace {

using namespace quillet;

class CountingActions final : public ShortcutActions {
public:
    int fired = 0;
    void OnMode() override { ++fired; }
    void OnStartStop() override { ++fired; }
    void OnReset() override { ++fired; }
    void OnOptions() override { ++fired; }
    void OnLap() override { ++fired; }
    void OnTimerKey() override { ++fired; }
};

// Median over `samples` of the mean time of `batch` runs of `body`, in microseconds.
template <class Body>
double MedianUs(int samples, int batch, Body body) {
    body();  // warm-up
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double start = NowUs();
        for (int j = 0; j < batch; ++j) body();
        us.push_back((NowUs() - start) / batch);
    }
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    // Four shortcuts set, in a layout where all four are tested: F2, F5, F8, Ctrl+F9.
    AppSettings s;
    s.LayoutMode = "2";
    ShortcutArrays keys;
    SetShortcut(0, 0, VK_F2, s, keys);
    SetShortcut(1, 0, VK_F5, s, keys);
    SetShortcut(2, 0, VK_F8, s, keys);
    SetShortcut(3, 1, VK_F9, s, keys);
    Win32KeyStates keyStates;
    CountingActions actions;

    // The two kinds are interleaved, so that both see the same state of the machine.
    const auto tickOnce = [&] { PollShortcuts(s, keys, keyStates, actions); };
    const auto flush256Once = [&] { KeyStateFlush(keyStates); };
    const auto flushAllOnce = [] {
        for (int code = 0; code <= 0x7FFD; ++code) GetAsyncKeyState(code);
    };
    std::vector<double> ticks, flushes256, flushesAll;
    for (int i = 0; i < samples; ++i) {
        ticks.push_back(MedianUs(1, 50, tickOnce));
        flushes256.push_back(MedianUs(1, 50, flush256Once));
        flushesAll.push_back(MedianUs(1, 1, flushAllOnce));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double tick = median(ticks);
    const double flush256 = median(flushes256);
    const double flushAll = median(flushesAll);
    const double tickAll = tick - flush256 + flushAll;

    std::printf("medians of %d samples (a tick and the 256-code flush: means of 50 runs per sample)\n", samples);
    std::printf("  one shortcut poll tick as built (4 shortcuts + flush of 256 codes): %9.1f us\n", tick);
    std::printf("    the flush of 256 codes alone:                                      %9.1f us\n", flush256);
    std::printf("  a flush over all 32766 numbers:                                       %9.1f us\n", flushAll);
    std::printf("  ratio, 32766-number flush / tick as built:  %.0f\n", flushAll / tick);
    std::printf("  ratio, 32766-number flush / 256-code flush: %.0f\n", flushAll / flush256);
    std::printf("  at 10 ticks a second: %.2f ms of CPU per second as built, %.2f ms with the 32766 flush\n",
                tick / 100.0, tickAll / 100.0);
    if (actions.fired != 0) std::printf("  (a shortcut key was held: %d actions ran)\n", actions.fired);
    return 0;
}
