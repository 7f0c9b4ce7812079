#include "win32/kit/SystemEras.h"

#include <windows.h>

#include <string>

#include "win32/kit/RegistryKey.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

constexpr wchar_t kEraList[] = L"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";

BOOL CALLBACK Collect(LPWSTR text, CALID, LPWSTR, LPARAM list) {
    reinterpret_cast<std::vector<std::wstring>*>(list)->emplace_back(text);
    return TRUE;
}

std::vector<std::wstring> CalendarTexts(CALTYPE what) {
    std::vector<std::wstring> texts;
    if (!EnumCalendarInfoExEx(&Collect, L"ja-JP", CAL_JAPAN, nullptr, what, reinterpret_cast<LPARAM>(&texts))) {
        texts.clear();
    }
    return texts;
}

// Names and first years come in the same order, one pair per era.
std::vector<Era> CalendarEras() {
    const std::vector<std::wstring> names = CalendarTexts(CAL_SERASTRING);
    const std::vector<std::wstring> years = CalendarTexts(CAL_IYEAROFFSETRANGE);
    std::vector<Era> eras;
    if (names.size() != years.size()) return eras;
    for (std::size_t i = 0; i < names.size(); ++i) {
        wchar_t* end = nullptr;
        const long year = std::wcstol(years[i].c_str(), &end, 10);
        if (end == years[i].c_str() || *end != L'\0' || year < 1 || year > 9999 || names[i].empty()) continue;
        eras.push_back(EraFromFirstYear(static_cast<int>(year), WideToUtf8(names[i])));
    }
    return eras;
}

}  // namespace

std::vector<Era> ErasListedUnder(HKEY root, const std::wstring& path) {
    std::vector<Era> eras;
    const RegistryKey key = RegistryKey::Open(root, path, KEY_READ);
    for (const auto& [day, names] : key.StringValues()) {
        if (auto era = EraFromListing(WideToUtf8(day), WideToUtf8(names))) eras.push_back(std::move(*era));
    }
    return eras;
}

// Each era's first day is kept only in the system's list; the calendar
// functions give its year alone (and under Wine, only the present era).
std::vector<Era> SystemJapaneseEras() {
    std::vector<Era> eras = ErasListedUnder(HKEY_LOCAL_MACHINE, kEraList);
    return eras.empty() ? CalendarEras() : eras;
}

}  // namespace quillet
