// The main window's shortcut tick with key states the test sets, in this process.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "app/frmMain.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WinText.h"
#include "tests/core/Fakes.h"
#include "tests/support/TempFolder.h"
#include "window/frmMainIds.h"

namespace quillet {
namespace {

constexpr std::int32_t kF5 = VK_F5, kF6 = VK_F6;

// F6 switches the layout, F5 starts and stops; the clock shows, so F5 is out of view.
class MainWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string profile =
            "[Window]\r\nDoubleRun=1\r\n[Rayout]\r\nMode=0\r\n"
            "[ShortCut]\r\nModeChange=00000,00000000117\r\nStStart=00000,00000000116\r\n";
        storage_.ReplaceAll(WideToUtf8(folder_.Path() + L"\\Quillet.ini"), profile);
        context_ = std::make_unique<SettingsContext>(
            SettingsContext{{storage_, codec_}, ticks_, keys_, WideToUtf8(folder_.Path())});
        ASSERT_TRUE(frmMain::RegisterWindowClass(GetModuleHandleW(nullptr)));
        form_ = std::make_unique<frmMain>(*context_, instance_);
        ASSERT_TRUE(form_->Create(GetModuleHandleW(nullptr), frmMain::Options{}));
        form_->Form_Load();
    }
    // The window's end posts a quit: taken off the queue here, so that it never
    // ends a later test's modal loop.
    void TearDown() override {
        form_.reset();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    void Tick() { SendMessageW(form_->Window(), WM_TIMER, frmMainIds::timeShortCutKey, 0); }

    test::TempFolder folder_{L"quillet-keys-"};
    Win32ProfileStorage storage_;
    Cp932Codec codec_;
    PerformanceTicks ticks_;
    test::FakeKeys keys_;
    SingleInstance instance_;
    std::unique_ptr<SettingsContext> context_;
    std::unique_ptr<frmMain> form_;
};

// The mode switch forgets every key pressed before it: an F5 pressed and let go
// while the clock showed does not start the stopwatch that the switch brings in
// within the same tick.
TEST_F(MainWindowKeys, TheModeSwitchForgetsEarlierPresses) {
    keys_.Tap(kF5);
    keys_.Hold(kF6);
    Tick();
    EXPECT_EQ(form_->Settings().RayoutMode, "1");
    EXPECT_EQ(form_->Settings().Watching, "0");

    // A press after the switch does count.
    keys_.Release(kF6);
    keys_.Hold(kF5);
    Tick();
    EXPECT_EQ(form_->Settings().Watching, "1");
}

}  // namespace
}  // namespace quillet
