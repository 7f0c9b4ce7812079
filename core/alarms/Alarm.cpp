/*
 * Turns what is typed for an alarm into numbers or a refusal, and an alarm's values into display
 * text. The three field readers share one digit parser and differ in their ranges; they refuse a
 * number out of range, whereas WithinRanges and TimeOfDayText clamp it. WhyNotKept converts a text
 * to the profile's code page and back, and returns a message for the user when something would be
 * lost.
 */
#include "core/alarms/Alarm.h"

#include <algorithm>

#include "core/settings/IniDocument.h"
#include "core/settings/SettingText.h"

namespace quillet {
namespace {

// Masks in the bit order of Weekdays, Sunday lowest: 0x3E is bits 1 to 5, 0x41 is bits 0 and 6.
constexpr unsigned long kEveryDay = 0x7F;
constexpr unsigned long kMondayToFriday = 0x3E;
constexpr unsigned long kSaturdayAndSunday = 0x41;

// A number typed into a field: digits alone, also the full-width ones a
// Japanese input method gives.
std::optional<int> DigitsIn(std::string_view text, int low, int high) {
    constexpr std::string_view kWideZero = "\xEF\xBC\x90";  // "０"; "１" to "９" follow it
    int value = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Stays -1 for anything but a digit, a wide one cut short included, so the loop returns
        // even where i has not moved.
        int digit = -1;
        if (text[i] >= '0' && text[i] <= '9') {
            digit = text[i] - '0';
            i += 1;
        } else if (text.substr(i, 2) == kWideZero.substr(0, 2) && i + 2 < text.size()) {
            // "５" ends in 0x95 and gives 5; "：" shares the first two bytes but ends in 0x9A, gives
            // 10 and is refused.
            const int d = static_cast<unsigned char>(text[i + 2]) - static_cast<unsigned char>(kWideZero[2]);
            if (d >= 0 && d <= 9) digit = d;
            i += 3;
        }
        // A few digits are enough for any field; more would only overflow.
        if (digit < 0 || ++digits > 4) return std::nullopt;
        value = value * 10 + digit;
    }
    // An empty text is refused even where 0 is in range.
    if (digits == 0 || value < low || value > high) return std::nullopt;
    return value;
}

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    // A stray continuation byte counts as one, so a loop stepping by this length still advances.
    return 1;
}

}  // namespace

Alarm WithinRanges(Alarm alarm) {
    alarm.hour = std::clamp(alarm.hour, 0, 23);
    alarm.minute = std::clamp(alarm.minute, 0, 59);
    alarm.snoozeMinutes = std::clamp(alarm.snoozeMinutes, kSnoozeMinMinutes, kSnoozeMaxMinutes);
    return alarm;
}

std::string TimeOfDayText(int hour, int minute) {
    return ZeroPadded(std::clamp(hour, 0, 23), 2) + ":" + ZeroPadded(std::clamp(minute, 0, 59), 2);
}

std::string RepeatText(const Weekdays& days) {
    switch (days.to_ulong()) {
        case 0: return "1回";
        case kEveryDay: return "毎日";
        case kMondayToFriday: return "平日";
        case kSaturdayAndSunday: return "週末";
        default: break;
    }
    std::string text;
    for (std::size_t d = 0; d < days.size(); ++d) {
        if (days.test(d)) text += kWeekdayNames[d];
    }
    return text;
}

std::optional<int> HourFromText(std::string_view text) { return DigitsIn(text, 0, 23); }
std::optional<int> MinuteFromText(std::string_view text) { return DigitsIn(text, 0, 59); }
std::optional<int> SnoozeFromText(std::string_view text) {
    return DigitsIn(text, kSnoozeMinMinutes, kSnoozeMaxMinutes);
}

std::optional<std::string> WhyNotKept(std::string_view text, const ProfileCodec& codec) {
    // A line end would end the value in the profile.
    if (text.find_first_of("\r\n") != std::string_view::npos) return "改行は使えません";
    const std::string bytes = codec.FromUtf8(text);
    // A character the code page lacks comes back different; the loop then looks for the first such
    // one to name it.
    if (codec.ToUtf8(bytes) != text) {
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t n = std::min(CharacterLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::string_view character = text.substr(i, n);
            if (codec.ToUtf8(codec.FromUtf8(character)) != character) {
                return "「" + std::string(character) + "」は設定ファイルに保存できない文字です";
            }
            i += n;
        }
        // Each character survives alone, but the text as a whole does not.
        return "設定ファイルに保存できない文字があります";
    }
    // Measured in the code page's bytes, not in UTF-8.
    if (bytes.size() > IniDocument::kMaxValueBytes) return "長すぎて設定ファイルに保存できません";
    return std::nullopt;
}

}  // namespace quillet
