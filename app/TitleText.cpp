/*
 * Picks the caption text by exact comparison of the Title setting; an unrecognised value falls
 * through to the version title, as the first choice does.
 */
#include "app/TitleText.h"

#include <cstdio>

namespace quillet {
namespace {

std::string TimeOfDay(const LocalTime& t) {
    char buf[16];
    // Zero padding keeps the width steady: 9:05:07 becomes "09:05:07", eight characters plus the
    // terminator.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string Date(const LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.year, t.month, t.day);
    return buf;
}

}  // namespace

std::string TitleText(const AppSettings& s, const LocalTime& now, std::string_view watchLabel) {
    if (s.Title == "プログラム名") return std::string(kVersionTitle);
    if (s.Title == "時刻") return TimeOfDay(now);
    if (s.Title == "月日") return Date(now);
    if (s.Title == "月日＋時刻") return Date(now) + " " + TimeOfDay(now);
    if (s.Title == "ストップウォッチ") return std::string(watchLabel);
    return std::string(kVersionTitle);
}

}  // namespace quillet
