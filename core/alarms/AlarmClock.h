// The alarms and their ringing, on clocks passed in: the alarm window's list,
// the ring window's lines and the one wake-up the program waits for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/alarms/Alarm.h"
#include "core/settings/SettingsFile.h"
#include "core/timer/CountdownTimer.h"

namespace quillet {

// One alarm as the profile keeps it.
struct KeptAlarm {
    std::optional<Alarm> alarm;             // nothing: its section reads as no alarm and is kept as it is
    std::optional<std::int64_t> nextUtcMs;  // while on: when it is due next
    AlarmSection section;                   // what it was read from, with the keys the program does not know
};

// One line of the ring window.
struct RingLine {
    std::string time;  // the alarm's, "07:00"
    std::string name;
    bool ringing = false;  // else missed, and shown without sound
    std::string note;      // a missed one's: when it was due, and 「（終了中）」 when the program was closed

    bool operator==(const RingLine&) const = default;
};

inline constexpr std::string_view kStopButtonText = "停止(&S)";

// The program arms one timer for UntilWake() and calls Wake() at it, and
// ClockChanged() when the clock was set, the zone changed or the computer woke
// from sleep. After each call the ring window shows RingLines() (closed when
// there are none); the sound, the flash and the swapped colours last while
// Ringing(), and a true result starts them and the balloon.
class AlarmClock {
public:
    // At start. One that fell due while the program was closed is shown as
    // missed, without sound, and is next due from now; a snoozed one rings
    // when its snooze ends.
    void Restore(std::vector<KeptAlarm> kept, const TimerNow& now);
    // At exit: one that rings counts as stopped.
    std::vector<KeptAlarm> ForKeeping() const;

    // The alarm window's rows, in the kept order. A row out of range reads as a
    // new alarm and changes nothing.
    std::size_t Count() const;
    const Alarm& At(std::size_t row) const;
    bool CanAdd() const;  // fewer than kMaxAlarmSections
    // An alarm added, changed or turned on is due next from now; its ringing,
    // if it rang, ends without a sound.
    bool Add(const Alarm& alarm, const TimerNow& now);
    void Replace(std::size_t row, const Alarm& alarm, const TimerNow& now);
    void SetOn(std::size_t row, bool on, const TimerNow& now);
    void Remove(std::size_t row);
    // When the row's alarm is due next, in UTC; nothing while it is off.
    std::optional<std::int64_t> NextDueUtcMs(std::size_t row) const;

    // Milliseconds to the next wake-up: an alarm due or a ringing that stops by
    // itself; nothing when none is needed.
    std::optional<std::int64_t> UntilWake(const TimerNow& now) const;
    // The wake-up: due alarms ring, ringing no one answered for kRingMs stops.
    // True when an alarm began to ring: the sound, the flash, the balloon.
    bool Wake(const TimerNow& now);
    // The clock was set, the zone changed or the computer woke from sleep: what
    // fell due meanwhile is shown as missed, the rest is due by the new clock.
    bool ClockChanged(const TimerNow& now);
    // The ring window's buttons, for every line it shows.
    void Stop();
    void Snooze(const TimerNow& now);

    // Empty: the ring window closes.
    std::vector<RingLine> RingLines() const;
    bool Ringing() const;
    // The ringing alarms' sound: the first one's with its sound on; "" the
    // system's; nothing when none has its sound on.
    std::optional<std::string> RingSound() const;
    // 「スヌーズ (5分)(&Z)」; without the minutes when the lines differ in them.
    std::string SnoozeButtonText() const;
    // The ringing alarms' times and names, a line each.
    std::string BalloonText() const;

private:
    enum class Shown { No, Ringing, Missed };
    struct Item {
        KeptAlarm kept;
        std::optional<std::int64_t> due;  // UTC, while on
        std::int64_t reckonedOffset = 0;  // the zone `due` was reckoned in: local time minus UTC
        bool snoozed = false;             // `due` is minutes on from a snooze, not a time of day
        Shown shown = Shown::No;
        std::uint64_t ringStart = 0;
        bool stoppedBySelf = false;  // this ringing already snoozed itself once
        std::int64_t missedAtLocal = 0;
        bool missedWhileClosed = false;
    };

    Item* ItemAt(std::size_t row);
    const Item* ItemAt(std::size_t row) const;
    static void Reckon(Item& item, const TimerNow& now);
    static void FollowZone(Item& item, const TimerNow& now);
    static void StartRinging(Item& item, const TimerNow& now);
    static void ShowMissed(Item& item, std::int64_t dueUtc, bool whileClosed, const TimerNow& now);
    static void StopItem(Item& item);
    static void SnoozeItem(Item& item, const TimerNow& now);

    std::vector<Item> items_;
};

// A missed alarm's note: 「12/25 07:00 に時間になりました（終了中）」.
std::string AlarmMissedText(std::int64_t localMs, bool whileClosed);

}  // namespace quillet
