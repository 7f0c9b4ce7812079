// The spoken names of symbol buttons and of the shortcut tab's delete buttons.
#include "core/dialogs/SpokenNames.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SpokenNames, EachDeleteButtonIsNamedByItsEntrysRow) {
    const struct {
        int entry;
        const char* name;
    } cases[] = {
        {0, "機能変更のキーを削除"},
        {1, "開始・停止のキーを削除"},
        {2, "リセットのキーを削除"},
        {3, "オプション画面のキーを削除"},
        {4, "ラップのキーを削除"},
        {5, "タイマーのキーを削除"},
        {-1, ""},
        {6, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutDeleteSpokenName(c.entry), c.name) << c.entry;
}

TEST(SpokenNames, StartStopSaysWhatAPressDoes) {
    EXPECT_EQ(StartStopSpokenName(false), "スタート");
    EXPECT_EQ(StartStopSpokenName(true), "ストップ");
}

}  // namespace
}  // namespace quillet
