// The alarms on the real program, from outside, on the real clock: one kept for
// the next minute rings in the ring window, 停止 ends it and it is kept off.
#include <gtest/gtest.h>

#include "QuilletProcess.h"

#include <cstdio>
#include <string>

#include "win32/kit/WinText.h"
#include "win32/window/AlarmWindowIds.h"

namespace quillet::e2e {
namespace {

namespace ids = AlarmWindowIds;

std::string TextOf(HWND w) {
    wchar_t buffer[256]{};
    DWORD_PTR result = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &result);
    return WideToUtf8(buffer);
}

TEST(Alarms, OneKeptForTheNextMinuteRingsAndStopEndsItAndTurnsItOff) {
    // The next minute, or the one after when this one ends before the program is up:
    // whatever the hour, the alarm is still ahead when the program reads it.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const int ahead = now.wSecond < 45 ? 1 : 2;
    const int minuteOfDay = (now.wHour * 60 + now.wMinute + ahead) % (24 * 60);
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    StartedClock clock(std::string("[Window]\r\nDoubleRun=1\r\n[Alarm1]\r\nTime=") + time +
                       "\r\nDays=0000000\r\nName=お茶の時間\r\nOn=1\r\nSound=0\r\n");
    ASSERT_TRUE(clock.app->WaitForWindow());
    HWND ring = nullptr;
    // At most two minutes and a little on.
    ASSERT_TRUE(WaitFor([&] { return (ring = ProcessWindow(clock.Pid(), ids::kRingClass, nullptr)) != nullptr; },
                        (ahead * 60 + 10) * 1000))
        << "due at " << time;
    SYSTEMTIME rang{};
    GetLocalTime(&rang);
    std::printf("due at %s:00, the ring window found at %02d:%02d:%02d.%03d\n", time, rang.wHour, rang.wMinute,
                rang.wSecond, rang.wMilliseconds);
    EXPECT_EQ(TextOf(GetDlgItem(ring, ids::lineName0)), "お茶の時間");
    EXPECT_EQ(TextOf(GetDlgItem(ring, ids::lineTime0)), time);
    EXPECT_EQ(TextOf(GetDlgItem(ring, ids::stopButton)), "停止(&S)");
    EXPECT_EQ(TextOf(GetDlgItem(ring, ids::snoozeButton)), "スヌーズ (5分)(&Z)");

    DWORD_PTR result = 0;
    SendMessageTimeoutW(GetDlgItem(ring, ids::stopButton), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(clock.Pid(), ids::kRingClass, nullptr) == nullptr; }));
    EXPECT_EQ(CloseAndAnswer(*clock.app), "");
    const std::string saved = clock.folder.ProfileText();
    EXPECT_EQ(ProfileValue(saved, "Alarm1", "On"), "0") << saved;
    EXPECT_EQ(ProfileValue(clock.folder.ProfileBytes(), "Alarm1", "Name"), "お茶の時間");
    EXPECT_EQ(ProfileValue(saved, "Alarm1", "Next"), "<missing>") << "off, it is due no more";
}

}  // namespace
}  // namespace quillet::e2e
