// Spoken names through the system's annotation service: given to the service the
// system hands out (here a recording stand-in), taken back, and with the system's
// own service either read back or refused without harm.
#include "win32/kit/AccessibleName.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/MainWindowRig.h"
#include "tests/support/SpokenNames.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/window/MainWindowIds.h"
#include "win32/kit/WinText.h"
#include "win32/window/ClockButtonNames.h"

namespace quillet {
namespace {

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        for (int k = 0; k < 3; ++k) {
            buttons_[k] = CreateWindowExW(0, L"BUTTON", kTexts[k], WS_CHILD | BS_PUSHBUTTON, 0, 0, 40, 20, parent_,
                                          nullptr, nullptr, nullptr);
            ASSERT_NE(buttons_[k], nullptr);
        }
    }
    void TearDown() override {
        if (parent_) DestroyWindow(parent_);
    }
    std::string Text(int k) const { return GetText(buttons_[k]); }

    static constexpr const wchar_t* kTexts[3] = {L"●", L"R", L"Option"};
    HWND parent_ = nullptr;
    HWND buttons_[3] = {};
};

TEST_F(Buttons, EachControlGetsItsNameAndKeepsItsTextUntilTheNamesAreTakenBack) {
    const test::RecordedAccessibleNames service;
    ASSERT_TRUE(service.Registered());
    const AccessibleName names[] = {{buttons_[0], "スタート"}, {buttons_[1], "リセット"}};
    EXPECT_TRUE(SetAccessibleNames(names));
    EXPECT_EQ(service.NameOf(buttons_[0]), "スタート");
    EXPECT_EQ(service.NameOf(buttons_[1]), "リセット");
    EXPECT_EQ(service.NameOf(buttons_[2]), "");
    EXPECT_EQ(Text(0), "●");
    EXPECT_EQ(Text(1), "R");

    const HWND gone[] = {buttons_[0], buttons_[1]};
    ClearAccessibleNames(gone);
    EXPECT_TRUE(service.Cleared(buttons_[0]));
    EXPECT_TRUE(service.Cleared(buttons_[1]));
    EXPECT_EQ(service.NameOf(buttons_[0]), "");
}

// The start/stop button's name follows the state it shows.
TEST_F(Buttons, TheClockButtonsAreStartOrStopResetAndOptions) {
    const test::RecordedAccessibleNames service;
    ASSERT_TRUE(service.Registered());
    const struct {
        bool running;
        const char* startStop;
    } cases[] = {{false, "スタート"}, {true, "ストップ"}, {false, "スタート"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(NameClockButtons(buttons_[0], c.running, buttons_[1], buttons_[2]));
        EXPECT_EQ(service.NameOf(buttons_[0]), c.startStop) << c.running;
        EXPECT_EQ(service.NameOf(buttons_[1]), "リセット");
        EXPECT_EQ(service.NameOf(buttons_[2]), "オプション");
    }
    EXPECT_EQ(Text(2), "Option");
}

// The system's own service: where it annotates, its accessible object says the name;
// where it cannot (Wine 8 answers E_NOTIMPL), the call says so and the control
// keeps the name of its own text.
TEST_F(Buttons, TheSystemsServiceSaysTheNameOrRefusesQuietly) {
    const bool named = SetAccessibleName(buttons_[1], "リセット");
    EXPECT_EQ(test::SystemAccessibleName(buttons_[1]), named ? "リセット" : "R");
    EXPECT_EQ(Text(1), "R");
    const HWND gone[] = {buttons_[1]};
    ClearAccessibleNames(gone);
    EXPECT_EQ(test::SystemAccessibleName(buttons_[1]), "R");
}

TEST_F(Buttons, ANullControlIsRefused) {
    const test::RecordedAccessibleNames service;
    EXPECT_FALSE(SetAccessibleName(nullptr, "スタート"));
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// On the clock itself: named at start, and the start/stop button's name follows a press.
TEST(ClockButtonNames, TheClockNamesItsButtonsAndTheNameFollowsTheStopwatch) {
    const test::RecordedAccessibleNames service;
    ASSERT_TRUE(service.Registered());
    Win32KeyStates keys;
    test::MainWindowRig rig;
    ASSERT_TRUE(rig.Open("[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=1\r\n", keys));
    const HWND startStop = GetDlgItem(rig.Window(), MainWindowIds::startStopButton);
    EXPECT_EQ(service.NameOf(startStop), "スタート");
    EXPECT_EQ(service.NameOf(GetDlgItem(rig.Window(), MainWindowIds::resetButton)), "リセット");
    EXPECT_EQ(service.NameOf(GetDlgItem(rig.Window(), MainWindowIds::optionsButton)), "オプション");
    SendMessageW(rig.Window(), WM_COMMAND, MAKEWPARAM(MainWindowIds::startStopButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(startStop));
    EXPECT_EQ(service.NameOf(startStop), "ストップ");
    EXPECT_EQ(GetText(startStop), "■");
}

}  // namespace
}  // namespace quillet
