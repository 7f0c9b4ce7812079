// The hourly chime on the real main window, on a wall clock the test sets; the
// sound behind its seam. Each case wakes the chime once at a :00 or :30.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/Fakes.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/MainWindowRig.h"
#include "win32/kit/WinText.h"
#include "win32/window/MainWindowIds.h"

namespace quillet {
namespace {

using test::FixedWallClock;

class HeardSounds final : public AlarmSignals {
public:
    explicit HeardSounds(const FixedWallClock& wall) : wall_(wall) {}
    void StartSound(const std::wstring& file) override { rings.push_back(WideToUtf8(file.c_str())); }
    void Ring() override {}
    void Silence() override {}
    void Flash(HWND, bool) override {}
    void SoundOnce(const std::wstring& file) override {
        chimes.push_back(WideToUtf8(file.c_str()));
        chimedAt.push_back(wall_.LocalMs());
    }
    std::vector<std::string> chimes, rings;
    std::vector<std::int64_t> chimedAt;  // the wall clock's reading at each

private:
    const FixedWallClock& wall_;
};

constexpr std::int64_t kMinuteMs = 60'000;
constexpr char kTimerKey[] = "[ShortCut]\r\nStTimer=00000,00000000119\r\n";  // F8

class MainWindowChimeTest : public ::testing::Test {
protected:
    void Open(const std::string& chime, std::int64_t localMs) {
        wall_.Set(localMs);
        MainWindow::Options options;
        options.alarm = &sounds_;
        options.wall = &wall_;
        ASSERT_TRUE(rig_.Open(std::string(kTimerKey) + "[Chime]\r\n" + chime, keys_, {}, options));
    }

    // The clock reads `localMs`: pumps until the chime's wake-up has run on it.
    ::testing::AssertionResult WakeAt(std::int64_t localMs) {
        wall_.Set(localMs);
        const HWND main = rig_.Window();
        const ULONGLONG end = GetTickCount64() + 20'000;
        while (GetTickCount64() < end) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageW(&msg);
                if (msg.hwnd == main && msg.message == WM_TIMER && msg.wParam == MainWindowIds::kChimeTimer) {
                    return ::testing::AssertionSuccess();
                }
            }
        }
        return ::testing::AssertionFailure() << "no wake-up";
    }

    test::FakeKeys keys_;
    FixedWallClock wall_{0};
    HeardSounds sounds_{wall_};
    test::MainWindowRig rig_;
};

// Open a moment before the instant; then the clock reads the instant. A chime that
// sounds there has its wake-up armed for it; for one that does not, a wake-up comes
// all the same (one armed before the setup changed, say) and finds it quiet.
TEST_F(MainWindowChimeTest, SoundsAtItsInstantsAndKeepsToTheQuietSpanAcrossMidnight) {
    struct Case {
        const char* what;
        std::string chime;
        int hour, minute;
        bool sounds;
    };
    const std::string night = "Quiet=1\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\nSoundFile=C:\\chime.wav\r\n";
    const std::vector<Case> cases = {
        {"on the hour", "On=1\r\nEvery=60\r\n" + night, 12, 0, true},
        {"half past, every half hour", "On=1\r\nEvery=30\r\n" + night, 12, 30, true},
        {"half past, hourly only", "On=1\r\nEvery=60\r\n" + night, 12, 30, false},
        {"the last before the span", "On=1\r\nEvery=30\r\n" + night, 21, 30, true},
        {"the span's start", "On=1\r\nEvery=60\r\n" + night, 22, 0, false},
        {"midnight, inside", "On=1\r\nEvery=60\r\n" + night, 0, 0, false},
        {"inside, after midnight", "On=1\r\nEvery=30\r\n" + night, 6, 30, false},
        {"the span's end", "On=1\r\nEvery=60\r\n" + night, 7, 0, true},
        {"midnight, no span", "On=1\r\nEvery=60\r\nQuiet=0\r\nSoundFile=C:\\chime.wav\r\n", 0, 0, true},
        {"off", "On=0\r\nEvery=60\r\n" + night, 12, 0, false},
    };
    for (const Case& c : cases) {
        const std::int64_t instant = FixedWallClock::At(2024, 3, 9, c.hour, c.minute, 0);
        Open(c.chime, instant - 50);
        if (c.sounds) {
            ASSERT_TRUE(WakeAt(instant + 10)) << c.what;
        } else {
            wall_.Set(instant + 10);
            SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kChimeTimer, 0);
        }
        EXPECT_EQ(sounds_.chimes, c.sounds ? std::vector<std::string>{"C:\\chime.wav"} : std::vector<std::string>{})
            << c.what;
        rig_.Close();
        sounds_.chimes.clear();
    }
}

// While the timer rings the chime keeps quiet; set again by a change of the
// clock, it sounds at the next hour once the ringing is over.
TEST_F(MainWindowChimeTest, QuietWhileTheTimerRingsAndFollowsASetClock) {
    const std::int64_t noon = FixedWallClock::At(2024, 3, 9, 12, 0, 0);
    Open("On=1\r\nEvery=60\r\nQuiet=0\r\n[Timer]\r\nSeconds=1\r\n", noon - 50);
    // F8, as the clock's poll finds it: a countdown of one second starts.
    keys_.Hold(VK_F8);
    SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0);
    keys_.Release(VK_F8);
    SendMessageW(rig_.Window(), WM_TIMER, MainWindowIds::kShortcutTimer, 0);
    ASSERT_TRUE(
        test::MainWindowRig::PumpUntil([&] { return rig_.Main().Timer().Phase() == TimerPhase::Ringing; }, 20'000));
    ASSERT_TRUE(WakeAt(noon + 10));
    EXPECT_EQ(sounds_.chimes, std::vector<std::string>{});

    // A click on the clock ends the ringing.
    SendMessageW(rig_.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(rig_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_NE(rig_.Main().Timer().Phase(), TimerPhase::Ringing);
    // Armed for one o'clock when it woke at noon; the clock is set to just before it.
    const std::int64_t one = noon + 60 * kMinuteMs;
    wall_.Set(one - 50);
    SendMessageW(rig_.Window(), WM_TIMECHANGE, 0, 0);
    ASSERT_TRUE(WakeAt(one + 10));
    EXPECT_EQ(sounds_.chimes, std::vector<std::string>{""});
    EXPECT_EQ(sounds_.chimedAt, std::vector<std::int64_t>{one + 10});
}
}  // namespace
}  // namespace quillet
