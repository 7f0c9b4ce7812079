// What a lap costs with 10,000 laps in the list, and what scrolling them costs,
// each beside the same with 100 laps, in paired, interleaved rounds.
//   LapListBench [rounds]      (run under Wine: tools/bench-laps)
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchClock.h"

#include "win32/window/LapListWindow.h"
#include "win32/window/LapListWindowIds.h"

namespace {

using namespace quillet;

// Empties the thread's queue and returns at once instead of waiting. Rig's constructor ends with
// it, so messages left over from creating the window are handled before any timing starts.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// Sorts its own copy, so the caller's rounds keep their order. An even count gives the upper of
// the two middle values: of 4 rounds, the third smallest. The vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class NoActions final : public LapListActions {
public:
    void OnLap() override {}
    void ClearLaps() override {}
    void LapListClosed() override {}
    void ModalLoop(bool) override {}
};

// A shown list over `laps` laps, recorded as the clock records them.
struct Rig {
    // The starting laps go into the list before the window exists, so they never pass through
    // LapsChanged.
    explicit Rig(int laps) {
        running.StopwatchOn = "1";
        for (int i = 0; i < laps; ++i) Record();
        window = std::make_unique<LapListWindow>(list, actions, storage, "C:\\");
        if (!window->Create(nullptr, PixelRect{40, 40, 440, 400}, 96)) std::exit(1);
        view = GetDlgItem(window->Window(), LapListWindowIds::lapView);
        Pump();
    }
    void Record() { list.Record(running, reading += 1234, "12:34:56"); }
    // One lap as the clock takes it: recorded, shown, painted.
    void Lap() {
        Record();
        window->LapsChanged();
        // Paints now rather than when the queue next runs dry, so the cost of painting falls
        // inside the caller's timed span.
        UpdateWindow(view);
    }
    // From the top to the bottom, a page at a time, each painted; microseconds per page.
    double ScrollPageUs() {
        SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
        UpdateWindow(view);
        // LVM_GETITEMRECT reads the wanted part from `left` before it overwrites the rectangle,
        // hence LVIR_BOUNDS there.
        RECT item{LVIR_BOUNDS, 0, 0, 0};
        SendMessageW(view, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        const int page = static_cast<int>(SendMessageW(view, LVM_GETCOUNTPERPAGE, 0, 0));
        const int pages = std::max(1, static_cast<int>(list.Laps().size()) / std::max(1, page));
        // The cap bounds the run on a long list. With 20 rows a page, 300 laps take 15 steps,
        // while 10,200 laps would take 510 and stop at 200.
        const int steps = std::min(pages, 200);
        const double start = NowUs();
        for (int i = 0; i < steps; ++i) {
            // A report view scrolls vertically in pixels, not rows: 20 rows of 17 pixels make 340.
            SendMessageW(view, LVM_SCROLL, 0, static_cast<LPARAM>(page) * (item.bottom - item.top));
            UpdateWindow(view);
        }
        return (NowUs() - start) / steps;
    }

    AppSettings running;
    LapList list;
    NoActions actions;
    std::unique_ptr<LapListWindow> window;
    HWND view = nullptr;
    std::int32_t reading = 0;

    // Keeps the window off the disk: a read yields an empty text, not a missing one, and a write
    // reports failure.
    class NoStorage final : public ProfileStorage {
    public:
        FileFacts Facts(const std::string&) const override { return {}; }
        std::optional<std::string> ReadAll(const std::string&) const override { return std::string(); }
        bool ReplaceAll(const std::string&, std::string_view) override { return false; }
        void RemoveLeftovers(const std::string&) override {}
        bool Remove(const std::string&) override { return true; }
    } storage;
};

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number becomes 0 and is raised to 1, so Median has at least one value.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    constexpr int kLapsPerRound = 200;
    InitCommonControls();

    // Recording all 10,000 from none, once.
    {
        Rig empty(0);
        const double start = NowUs();
        for (int i = 0; i < 10'000; ++i) empty.Lap();
        if (empty.list.Laps().size() != 10'000) return 1;
        std::printf("recording 10,000 laps one by one into a shown list: %.0f ms (%.1f us a lap)\n",
                    (NowUs() - start) / 1000, (NowUs() - start) / 10'000);
    }

    std::vector<double> lapSmall, lapLarge, lapRatio, pageSmall, pageLarge, pageRatio;
    // Both lists are built anew each round, because the 200 timed laps grow them, to 300 and
    // 10,200 before the scrolling.
    for (int r = 0; r < rounds; ++r) {
        // Interleaved: the reference and the measured one in each round, their order alternating.
        Rig small(100), large(10'000);
        Rig* order[2] = {&small, &large};
        if (r % 2) std::swap(order[0], order[1]);
        double lapUs[2] = {}, pageUs[2] = {};
        for (Rig* rig : order) {
            const double start = NowUs();
            for (int i = 0; i < kLapsPerRound; ++i) rig->Lap();
            // The comparison picks the slot, 0 for small and 1 for large, whichever ran first.
            lapUs[rig == &large] = (NowUs() - start) / kLapsPerRound;
            pageUs[rig == &large] = rig->ScrollPageUs();
        }
        lapSmall.push_back(lapUs[0]);
        lapLarge.push_back(lapUs[1]);
        // The ratio is taken within a round, so a slowdown lasting the whole round largely cancels
        // out. The summary prints the median of these ratios, which may differ from the ratio of
        // the two medians.
        lapRatio.push_back(lapUs[1] / lapUs[0]);
        pageSmall.push_back(pageUs[0]);
        pageLarge.push_back(pageUs[1]);
        pageRatio.push_back(pageUs[1] / pageUs[0]);
        std::printf(
            "round %d: a lap %.1f us at 100 laps, %.1f us at 10,000; a page %.1f us at 100, %.1f us at 10,000\n", r + 1,
            lapUs[0], lapUs[1], pageUs[0], pageUs[1]);
    }
    std::printf("median over %d rounds:\n", rounds);
    std::printf("  one lap (record, show, paint): %.1f us at 10,000 laps, %.1f us at 100; ratio %.2f\n",
                Median(lapLarge), Median(lapSmall), Median(lapRatio));
    std::printf("  one page of scrolling, painted: %.1f us at 10,000 laps, %.1f us at 100; ratio %.2f\n",
                Median(pageLarge), Median(pageSmall), Median(pageRatio));
    return 0;
}
