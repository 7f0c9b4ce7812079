// Seeded random alarm sections, hand-edited as badly as can be, through load,
// the alarm list, what a user does with it, and save: nothing crashes, no
// section is lost but the deleted ones, and the list reads back as it was left.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "Fakes.h"
#include "core/alarms/AlarmSettings.h"

namespace quillet {
namespace {

using test::SettingsRig;

constexpr std::uint32_t kSeed = 0xA1A3E5u;

class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    std::mt19937 gen_;
};

const char* const kKeys[] = {"Time", "Days", "Name", "On", "Snooze", "Sound", "SoundFile", "Next", "time", " On "};
const char* const kValues[] = {
    "07:00", "7:5",      "25:70", "-1:-1",         "0700", "",    "abc",   "1111111", "0111110",
    "1",     "0",        "1.0",   "yes",           "99",   "-5",  "1e300", "nan",     "\"  q  \"",
    "'x'",   "\x83\x41", "\x83",  "1798156800000", "=",    "[x]", ";",     "\t",      "07:00:30",
};

// A section's lines: its id, keys of the program's with odd values, other keys, comments and blank lines.
std::string SectionLines(Random& rnd, int id) {
    std::string lines;
    const std::size_t count = rnd.Below(10);
    const std::size_t idAt = rnd.Below(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        if (i == idAt) lines += "Id=" + std::to_string(id) + "\r\n";
        if (i == count) break;
        switch (rnd.Below(6)) {
            case 0: lines += "; note " + std::to_string(i) + "\r\n"; break;
            case 1: lines += "\r\n"; break;
            case 2: lines += "Other" + std::to_string(i) + "=" + rnd.Pick(kValues) + "\n"; break;
            default: lines += std::string(rnd.Pick(kKeys)) + "=" + rnd.Pick(kValues) + "\r\n"; break;
        }
    }
    return lines;
}

// The ids of sections `text` holds.
std::multiset<int> IdsIn(const std::string& text) {
    std::multiset<int> ids;
    for (std::size_t at = text.find("Id="); at != std::string::npos; at = text.find("Id=", at + 1)) {
        if (at > 0 && text[at - 1] != '\n') continue;
        ids.insert(std::stoi(text.substr(at + 3)));
    }
    return ids;
}

std::multiset<int> IdsOf(const std::vector<KeptAlarm>& alarms) {
    std::multiset<int> ids;
    for (const KeptAlarm& k : alarms) {
        const std::multiset<int> mine = IdsIn(k.section.lines);
        ids.insert(mine.begin(), mine.end());
    }
    return ids;
}

TEST(AlarmProfileFuzz, NoSectionIsLostButTheDeletedOnes) {
    Random rnd(kSeed);
    for (std::size_t caseNo = 0; caseNo < 400; ++caseNo) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", case " + std::to_string(caseNo));
        SettingsRig rig;
        std::string profile = "[Window]\r\nFore=1\r\n";
        std::vector<std::string> strays;  // sections the list cannot read: kept as they stand
        const int last = static_cast<int>(rnd.Below(rnd.OneIn(4) ? 56 : 8));
        bool gap = false;
        for (int n = 1, id = 1; n <= last; ++n, ++id) {
            if (rnd.OneIn(12)) {
                gap = true;
                continue;
            }
            const std::string lines = SectionLines(rnd, id);
            profile += "[Alarm" + std::to_string(n) + "]\r\n" + lines;
            if (gap || n > 50) strays.push_back(lines);
            if (rnd.OneIn(15)) profile += "[Mine" + std::to_string(n) + "]\r\nA=1\r\n";
        }
        // A file may end without a line end.
        if (rnd.OneIn(3) && profile.size() >= 2 && profile.ends_with("\r\n")) profile.resize(profile.size() - 2);
        rig.Profile() = profile;
        const TimerNow now{7, 1'798'156'800'000, 1'798'156'800'000 + 32'400'000};

        AppSettings s = rig.Load();
        AlarmClock alarms;
        alarms.Restore(KeptAlarmsFrom(s), now);
        const std::multiset<int> listed = IdsOf(alarms.ForKeeping());
        for (std::size_t step = rnd.Below(6); step > 0; --step) {
            const std::size_t row = alarms.Count() == 0 ? 0 : rnd.Below(alarms.Count());
            switch (rnd.Below(5)) {
                case 0: alarms.Remove(row); break;
                case 1: alarms.SetOn(row, rnd.OneIn(2), now); break;
                case 2: alarms.Replace(row, Alarm{}, now); break;
                case 3: alarms.Add(Alarm{}, now); break;
                default:
                    alarms.Wake(now);
                    alarms.Snooze(now);
                    break;
            }
        }
        const std::vector<KeptAlarm> kept = alarms.ForKeeping();
        StoreKeptAlarms(kept, s);
        ASSERT_EQ(SaveSettings(s, rig.Context()), SaveResult::Saved);
        const std::string out = rig.Profile();
        EXPECT_EQ(SaveSettings(s, rig.Context()), SaveResult::Unchanged) << "a second save in the same closing";

        // What was deleted went; everything else is there, strays byte for byte.
        std::multiset<int> want = IdsOf(kept);
        std::multiset<int> all = IdsIn(profile);
        for (const int id : listed) all.erase(all.find(id));
        want.insert(all.begin(), all.end());
        EXPECT_EQ(IdsIn(out), want);
        for (const KeptAlarm& k : kept) {
            if (!k.alarm) strays.push_back(k.section.lines);
        }
        for (std::string lines : strays) {
            if (lines.ends_with("\r\n")) lines.resize(lines.size() - 2);  // the file's last line, perhaps
            EXPECT_NE(out.find(lines), std::string::npos) << lines;
        }
        EXPECT_NE(out.find("[Window]\r\nFore=1\r\n"), std::string::npos);

        // Read back: the same list, in the same order.
        const std::vector<KeptAlarm> again = KeptAlarmsFrom(rig.Load());
        ASSERT_EQ(again.size(), kept.size()) << out;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(again[i].alarm.has_value(), kept[i].alarm.has_value()) << i << "\n" << out;
            if (!kept[i].alarm) continue;
            Alarm read = *again[i].alarm;
            EXPECT_EQ(read, *kept[i].alarm) << i << "\n" << out;
        }
    }
}

}  // namespace
}  // namespace quillet
