// A time label paints the very text its control holds, the one a screen reader reads.
#include "win32/window/TimeLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

constexpr RECT kPlace{0, 0, 160, 24};

class TimeLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        font_.reset(CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐゴシック"));
        ASSERT_TRUE(font_);
    }
    void TearDown() override { DestroyWindow(parent_); }

    // The pixels `label` paints, white on black.
    std::vector<DWORD> Painted(const TimeLabel& label) const {
        const WindowDC screen(nullptr);
        const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
        const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), kPlace.right, kPlace.bottom));
        {
            const SelectedObject selected(memory.get(), bitmap.get());
            label.Paint(memory.get(), kPlace, font_.get(), RGB(255, 255, 255), RGB(0, 0, 0));
        }
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kPlace.right, -kPlace.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<DWORD> pixels(static_cast<std::size_t>(kPlace.right * kPlace.bottom));
        GetDIBits(memory.get(), bitmap.get(), 0, kPlace.bottom, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }
    // What a label made with `text` paints.
    std::vector<DWORD> PaintedAsMade(const char* text) {
        TimeLabel fresh;
        EXPECT_TRUE(fresh.Create(parent_, 2, text, kPlace, font_.get()));
        std::vector<DWORD> pixels = Painted(fresh);
        DestroyWindow(fresh.Window());
        return pixels;
    }

    HWND parent_ = nullptr;
    UniqueFont font_;
};

// Rewritten, held and let go: what it paints and what its control says agree at each step.
TEST_F(TimeLabelTest, PaintsAndNamesTheTextItsControlHolds) {
    TimeLabel label;
    ASSERT_TRUE(label.Create(parent_, 1, "00:00:00", kPlace, font_.get()));
    const std::vector<DWORD> first = PaintedAsMade("00:00:00"), second = PaintedAsMade("12:34:56"),
                             third = PaintedAsMade("23:59:59.999");
    ASSERT_TRUE(first != second);
    EXPECT_TRUE(Painted(label) == first) << label.Text();
    EXPECT_EQ(GetText(label.Window()), "00:00:00");

    label.SetText("12:34:56");
    EXPECT_TRUE(Painted(label) == second) << label.Text();
    EXPECT_EQ(GetText(label.Window()), "12:34:56");

    // Held, the control is not rewritten, so nothing repaints another text.
    label.Hold(true);
    label.SetText("23:59:59.999");
    EXPECT_EQ(label.Text(), "23:59:59.999");
    EXPECT_EQ(GetText(label.Window()), "12:34:56");
    EXPECT_TRUE(Painted(label) == second) << label.Text();
    label.Hold(false);
    EXPECT_EQ(GetText(label.Window()), "23:59:59.999");
    EXPECT_TRUE(Painted(label) == third) << label.Text();

    label.SetText("");
    EXPECT_EQ(GetText(label.Window()), "");
    EXPECT_TRUE(Painted(label) == PaintedAsMade("")) << label.Text();
}

}  // namespace
}  // namespace quillet
