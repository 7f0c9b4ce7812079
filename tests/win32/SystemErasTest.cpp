// The Japanese calendar's eras as the system gives them: Windows keeps a list of
// first days, Wine names only the present era with its first year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/kit/RegistryKey.h"
#include "win32/kit/SystemEras.h"

namespace quillet {
namespace {

TEST(SystemEras, NameThePresentEraFromItsFirstDayAndMergeWithTheTable) {
    const std::vector<Era> system = SystemJapaneseEras();
    for (const Era& e : system) {
        EXPECT_FALSE(e.name.empty());
        EXPECT_TRUE(IsRealDate(e.start)) << e.name;
    }
    const Era reiwa{{2019, 5, 1}, "令和"};
    EXPECT_NE(std::find(system.begin(), system.end(), reiwa), system.end()) << system.size() << " eras";

    const JapaneseEras eras(system);
    const auto named = [&](CivilDate d) {
        const auto era = eras.EraOf(d);
        return era ? std::string(era->name) + std::to_string(era->year) : std::string();
    };
    EXPECT_EQ(named({2019, 4, 30}), "平成31");
    EXPECT_EQ(named({2019, 5, 1}), "令和1");
    EXPECT_EQ(named({1989, 1, 8}), "平成1");
    EXPECT_EQ(named({1926, 12, 25}), "昭和1");
}

// A list kept as Windows keeps its own, under a key of the test's: every string
// value of the right form is an era, anything else is passed over.
TEST(SystemEras, AListKeptAsTheSystemKeepsItReadsAsItsEras) {
    const std::wstring path = L"Software\\Quillet tests\\Eras";
    RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    {
        const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path, KEY_SET_VALUE);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key.SetString(L"1989 01 08", L"平成_平_Heisei_H"));
        ASSERT_TRUE(key.SetString(L"2019 05 01", L"令和_令_Reiwa_R"));
        ASSERT_TRUE(key.SetString(L"not a day", L"昔_昔_Old_O"));
        ASSERT_TRUE(key.SetString(L"2040 04 01", L""));
    }
    HKEY raw = nullptr;  // a value of another type, which the kit's key does not write
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &raw), ERROR_SUCCESS);
    const DWORD number = 7;
    RegSetValueExW(raw, L"2030 01 01", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(raw);
    std::vector<Era> eras = ErasListedUnder(HKEY_CURRENT_USER, path);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quillet tests");
    std::sort(eras.begin(), eras.end(), [](const Era& a, const Era& b) { return a.start < b.start; });
    EXPECT_EQ(eras, (std::vector<Era>{{{1989, 1, 8}, "平成"}, {{2019, 5, 1}, "令和"}}));
    EXPECT_TRUE(ErasListedUnder(HKEY_CURRENT_USER, path).empty());  // gone: nothing
}

}  // namespace
}  // namespace quillet
