#include "core/alarms/AlarmClock.h"

#include <algorithm>

#include "core/alarms/AlarmSchedule.h"
#include "core/clock/Stopwatch.h"

namespace quillet {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;

std::int64_t Offset(const TimerNow& now) { return now.localMs - now.utcMs; }

bool OnAnAlarm(const std::optional<Alarm>& alarm) { return alarm && alarm->on; }

std::int64_t Modulo(std::int64_t a, std::int64_t b) { return (a % b + b) % b; }

// A kept time of day falls on second 0 of the alarm's minute, read in any zone
// a whole number of hours away; a snooze ends at any odd second.
bool OnItsMinute(const Alarm& alarm, std::int64_t utcMs, const TimerNow& now) {
    return Modulo(utcMs + Offset(now), kHourMs) == std::int64_t{alarm.minute} * kMinuteMs;
}

// How far the zone moved since a time of day was kept: the hours by which the
// clock now reads it off the alarm's hour.
std::int64_t ZoneMoved(const Alarm& alarm, std::int64_t utcMs, const TimerNow& now) {
    const std::int64_t hours = Modulo(utcMs + Offset(now), kDayMs) / kHourMs - alarm.hour;
    return (Modulo(hours + 12, 24) - 12) * kHourMs;
}

// A snooze lasts no longer than its longest from the moment it began.
bool LooksSnoozed(const Alarm& alarm, std::int64_t dueUtc, const TimerNow& now) {
    return dueUtc - now.utcMs <= std::int64_t{kSnoozeMaxMinutes} * kMinuteMs && !OnItsMinute(alarm, dueUtc, now);
}

}  // namespace

void AlarmClock::Reckon(Item& item, const TimerNow& now) {
    item.snoozed = false;
    item.reckonedOffset = Offset(now);
    item.due.reset();
    if (OnAnAlarm(item.kept.alarm)) item.due = NextDueUtc(*item.kept.alarm, now);
}

// A zone that moved without a word (summer time began or ended): the same
// local day and time of day, read in the zone the clock is in now.
void AlarmClock::FollowZone(Item& item, const TimerNow& now) {
    if (item.snoozed || !item.due) return;
    *item.due -= Offset(now) - item.reckonedOffset;
    item.reckonedOffset = Offset(now);
}

void AlarmClock::StartRinging(Item& item, const TimerNow& now) {
    item.shown = Shown::Ringing;
    item.ringStart = now.tick;
    // A once alarm stays on while it may still be snoozed.
    if (RingsOnce(*item.kept.alarm)) {
        item.due.reset();
        item.snoozed = false;
    } else {
        Reckon(item, now);
    }
}

void AlarmClock::ShowMissed(Item& item, std::int64_t dueUtc, bool whileClosed, const TimerNow& now) {
    item.shown = Shown::Missed;
    item.stoppedBySelf = false;
    item.missedAtLocal = dueUtc + Offset(now);
    item.missedWhileClosed = whileClosed;
    // Shown is as good as rung: a once alarm has had its turn.
    if (RingsOnce(*item.kept.alarm)) item.kept.alarm->on = false;
    Reckon(item, now);
}

void AlarmClock::StopItem(Item& item) {
    if (item.shown == Shown::Ringing && item.kept.alarm && RingsOnce(*item.kept.alarm)) {
        item.kept.alarm->on = false;
        item.due.reset();
    }
    item.shown = Shown::No;
    item.stoppedBySelf = false;
}

void AlarmClock::SnoozeItem(Item& item, const TimerNow& now) {
    if (!item.kept.alarm) return;
    item.kept.alarm->on = true;  // a missed once alarm, snoozed, rings once more
    item.due = now.utcMs + std::int64_t{item.kept.alarm->snoozeMinutes} * kMinuteMs;
    item.snoozed = true;
    item.shown = Shown::No;
    item.stoppedBySelf = false;
}

void AlarmClock::Restore(std::vector<KeptAlarm> kept, const TimerNow& now) {
    items_.clear();
    for (KeptAlarm& k : kept) {
        Item item;
        item.kept = std::move(k);
        if (item.kept.alarm) item.kept.alarm = WithinRanges(*item.kept.alarm);
        std::optional<std::int64_t> next = item.kept.nextUtcMs;
        // Summer time began or ended while the program was closed: the time of
        // day it was kept for, read on the clock as it is now.
        if (OnAnAlarm(item.kept.alarm) && next && OnItsMinute(*item.kept.alarm, *next, now)) {
            *next -= ZoneMoved(*item.kept.alarm, *next, now);
        }
        if (OnAnAlarm(item.kept.alarm) && next && *next <= now.utcMs) {
            ShowMissed(item, *next, true, now);
        } else if (OnAnAlarm(item.kept.alarm) && next && LooksSnoozed(*item.kept.alarm, *next, now)) {
            item.due = next;
            item.snoozed = true;
        } else {
            // Reckoned again: the clock or its zone may have moved while the program was closed.
            Reckon(item, now);
        }
        items_.push_back(std::move(item));
    }
}

std::vector<KeptAlarm> AlarmClock::ForKeeping() const {
    std::vector<KeptAlarm> kept;
    kept.reserve(items_.size());
    for (const Item& item : items_) {
        KeptAlarm k = item.kept;
        if (k.alarm) {
            if (item.shown == Shown::Ringing && RingsOnce(*k.alarm)) k.alarm->on = false;
            k.nextUtcMs = k.alarm->on ? item.due : std::nullopt;
        }
        kept.push_back(std::move(k));
    }
    return kept;
}

AlarmClock::Item* AlarmClock::ItemAt(std::size_t row) {
    for (Item& item : items_) {
        if (item.kept.alarm && row-- == 0) return &item;
    }
    return nullptr;
}

const AlarmClock::Item* AlarmClock::ItemAt(std::size_t row) const { return const_cast<AlarmClock*>(this)->ItemAt(row); }

std::size_t AlarmClock::Count() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Item& item) { return item.kept.alarm.has_value(); }));
}

const Alarm& AlarmClock::At(std::size_t row) const {
    static const Alarm kNoAlarm;
    const Item* item = ItemAt(row);
    return item ? *item->kept.alarm : kNoAlarm;
}

// Sections that read as no alarm keep their numbers too.
bool AlarmClock::CanAdd() const { return items_.size() < kMaxAlarmSections; }

bool AlarmClock::Add(const Alarm& alarm, const TimerNow& now) {
    if (!CanAdd()) return false;
    Item item;
    item.kept.alarm = WithinRanges(alarm);
    Reckon(item, now);
    items_.push_back(std::move(item));
    return true;
}

void AlarmClock::Replace(std::size_t row, const Alarm& alarm, const TimerNow& now) {
    Item* item = ItemAt(row);
    if (!item) return;
    item->kept.alarm = WithinRanges(alarm);
    item->shown = Shown::No;
    item->stoppedBySelf = false;
    Reckon(*item, now);
}

void AlarmClock::SetOn(std::size_t row, bool on, const TimerNow& now) {
    Item* item = ItemAt(row);
    if (!item || item->kept.alarm->on == on) return;
    item->kept.alarm->on = on;
    item->shown = Shown::No;
    item->stoppedBySelf = false;
    Reckon(*item, now);
}

void AlarmClock::Remove(std::size_t row) {
    const Item* item = ItemAt(row);
    if (item) items_.erase(items_.begin() + (item - items_.data()));
}

std::optional<std::int64_t> AlarmClock::NextDueUtcMs(std::size_t row) const {
    const Item* item = ItemAt(row);
    if (!item || !item->kept.alarm->on) return std::nullopt;
    return item->due;
}

std::optional<std::int64_t> AlarmClock::UntilWake(const TimerNow& now) const {
    std::optional<std::int64_t> soonest;
    const auto consider = [&soonest](std::int64_t ms) {
        const std::int64_t wait = std::max<std::int64_t>(ms, 0);
        soonest = soonest ? std::min(*soonest, wait) : wait;
    };
    for (const Item& item : items_) {
        if (item.shown == Shown::Ringing) {
            consider(static_cast<std::int64_t>(item.ringStart + kRingMs) - static_cast<std::int64_t>(now.tick));
        }
        if (OnAnAlarm(item.kept.alarm) && item.due) consider(*item.due - now.utcMs);
    }
    return soonest;
}

bool AlarmClock::Wake(const TimerNow& now) {
    bool began = false;
    for (Item& item : items_) {
        // Unanswered: it snoozes itself once, and the next time stops for good.
        if (item.shown == Shown::Ringing && ElapsedMs(item.ringStart, now.tick) >= kRingMs) {
            if (item.stoppedBySelf) {
                StopItem(item);
            } else {
                SnoozeItem(item, now);
                item.stoppedBySelf = true;
            }
        }
        if (!OnAnAlarm(item.kept.alarm) || !item.due) continue;
        FollowZone(item, now);
        if (*item.due > now.utcMs) continue;
        // So late that its ringing would have ended by itself (asleep, the
        // clock moved on): it is shown, without sound.
        if (now.utcMs - *item.due >= static_cast<std::int64_t>(kRingMs)) {
            ShowMissed(item, *item.due, false, now);
        } else {
            StartRinging(item, now);
            began = true;
        }
    }
    return began;
}

bool AlarmClock::ClockChanged(const TimerNow& now) {
    for (Item& item : items_) {
        if (!item.due || *item.due <= now.utcMs) continue;
        // A time of day is read on the new clock; a snooze runs on as minutes,
        // and a clock set back makes it no longer than it was.
        if (!item.snoozed) {
            Reckon(item, now);
        } else if (item.kept.alarm) {
            *item.due = std::min(*item.due, now.utcMs + std::int64_t{item.kept.alarm->snoozeMinutes} * kMinuteMs);
        }
    }
    return Wake(now);
}

void AlarmClock::Stop() {
    for (Item& item : items_) {
        if (item.shown != Shown::No) StopItem(item);
    }
}

void AlarmClock::Snooze(const TimerNow& now) {
    for (Item& item : items_) {
        if (item.shown != Shown::No) SnoozeItem(item, now);
    }
}

std::vector<RingLine> AlarmClock::RingLines() const {
    std::vector<RingLine> lines;
    for (const Item& item : items_) {
        if (item.shown == Shown::No) continue;
        const Alarm& alarm = *item.kept.alarm;
        const bool ringing = item.shown == Shown::Ringing;
        lines.push_back({AlarmTimeText(alarm), alarm.name, ringing,
                         ringing ? std::string() : AlarmMissedText(item.missedAtLocal, item.missedWhileClosed)});
    }
    return lines;
}

bool AlarmClock::Ringing() const {
    return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.shown == Shown::Ringing; });
}

std::optional<std::string> AlarmClock::RingSound() const {
    for (const Item& item : items_) {
        if (item.shown == Shown::Ringing && item.kept.alarm->sound) return item.kept.alarm->soundFile;
    }
    return std::nullopt;
}

std::string AlarmClock::SnoozeButtonText() const {
    std::optional<int> minutes;
    for (const Item& item : items_) {
        if (item.shown == Shown::No) continue;
        const int m = item.kept.alarm->snoozeMinutes;
        if (minutes && *minutes != m) return "スヌーズ(&Z)";
        minutes = m;
    }
    if (!minutes) return "スヌーズ(&Z)";
    return "スヌーズ (" + std::to_string(*minutes) + "分)(&Z)";
}

std::string AlarmClock::BalloonText() const {
    std::string text;
    for (const Item& item : items_) {
        if (item.shown != Shown::Ringing) continue;
        if (!text.empty()) text += "\r\n";
        text += AlarmTimeText(*item.kept.alarm);
        if (!item.kept.alarm->name.empty()) text += " " + item.kept.alarm->name;
    }
    return text;
}

std::string AlarmMissedText(std::int64_t localMs, bool whileClosed) {
    const LocalTime t = LocalTimeAt(localMs);
    std::string text = std::to_string(t.month) + "/" + std::to_string(t.day) + " " + TimeOfDayText(t.hour, t.minute) +
                       " に時間になりました";
    if (whileClosed) text += "（終了中）";
    return text;
}

}  // namespace quillet
