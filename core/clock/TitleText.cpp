#include "core/clock/TitleText.h"

#include "core/settings/SettingText.h"

namespace quillet {
namespace {

std::string TimeOfDay(const LocalTime& t) {
    return ZeroPadded(t.hour, 2) + ":" + ZeroPadded(t.minute, 2) + ":" + ZeroPadded(t.second, 2);
}

std::string Date(const LocalTime& t) {
    return ZeroPadded(t.year, 4) + "/" + ZeroPadded(t.month, 2) + "/" + ZeroPadded(t.day, 2);
}

}  // namespace

std::string TitleText(const AppSettings& s, const LocalTime& now, std::string_view watchLabel) {
    if (s.CaptionItem == "プログラム名") return std::string(kVersionTitle);
    if (s.CaptionItem == "時刻") return TimeOfDay(now);
    if (s.CaptionItem == "月日") return Date(now);
    if (s.CaptionItem == "月日＋時刻") return Date(now) + " " + TimeOfDay(now);
    if (s.CaptionItem == "ストップウォッチ") return std::string(watchLabel);
    return std::string(kVersionTitle);
}

}  // namespace quillet
