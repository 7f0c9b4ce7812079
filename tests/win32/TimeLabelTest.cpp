// A time label paints the very text its control holds, the one a screen reader reads.
#include "win32/window/TimeLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

constexpr RECT kPlace{0, 0, 160, 24};

// The pixels `draw` leaves in a bitmap of this size, like the screen's, row by row.
template <class Draw>
std::vector<DWORD> PixelsDrawn(int width, int height, const Draw& draw) {
    const WindowDC screen(nullptr);
    const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    {
        const SelectedObject selected(memory.get(), bitmap.get());
        draw(memory.get());
    }
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<std::size_t>(width * height));
    GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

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
        return PixelsDrawn(kPlace.right, kPlace.bottom,
                           [&](HDC dc) { label.Paint(dc, kPlace, font_.get(), RGB(255, 255, 255), RGB(0, 0, 0)); });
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

// Asked to paint anywhere in a DC, a label paints there what it paints at the DC's
// origin, and nothing outside the rectangle it is given.
TEST_F(TimeLabelTest, PaintsTheSameWhereverInADcItIsAsked) {
    constexpr int kWidth = 200, kHeight = 40;
    constexpr RECT place{13, 7, 13 + kPlace.right, 7 + kPlace.bottom};
    constexpr COLORREF kRed = RGB(255, 0, 0);
    for (const char* text : {"00:00:00.000", "12:34:56", "9:05:07"}) {
        TimeLabel label;
        ASSERT_TRUE(label.Create(parent_, 1, text, kPlace, font_.get()));
        const std::vector<DWORD> atOrigin = Painted(label);
        const std::vector<DWORD> pixels = PixelsDrawn(kWidth, kHeight, [&](HDC dc) {
            const UniqueBrush red(CreateSolidBrush(kRed));
            const RECT all{0, 0, kWidth, kHeight};
            FillRect(dc, &all, red.get());
            label.Paint(dc, place, font_.get(), RGB(255, 255, 255), RGB(0, 0, 0));
        });
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const POINT at{x, y};
                const DWORD expected =
                    PtInRect(&place, at)
                        ? atOrigin[static_cast<std::size_t>((y - place.top) * kPlace.right + x - place.left)]
                        : 0xFF0000;  // red, as GetDIBits gives it
                wrong += (pixels[static_cast<std::size_t>(y * kWidth + x)] & 0xFFFFFF) != (expected & 0xFFFFFF);
            }
        }
        EXPECT_EQ(wrong, 0) << text;
        DestroyWindow(label.Window());
    }
}

// The owner a label paints through, as the clock and the timer window are: it draws the
// label white on black in `font` whenever the control asks.
struct DrawingOwner {
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_DRAWITEM) {
            const auto* self = reinterpret_cast<const DrawingOwner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            self->label.Paint(item.hDC, item.rcItem, self->font, RGB(255, 255, 255), RGB(0, 0, 0));
            return TRUE;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    TimeLabel label;
    HFONT font = nullptr;
};

// What the label's window shows on the screen, read back from it.
std::vector<DWORD> OnScreen(HWND window) {
    const WindowDC dc(window);
    std::vector<DWORD> pixels = PixelsDrawn(kPlace.right, kPlace.bottom, [&](HDC memory) {
        BitBlt(memory, 0, 0, kPlace.right, kPlace.bottom, dc.get(), 0, 0, SRCCOPY);
    });
    for (DWORD& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

// A rewrite repaints only what changed, and the screen then shows what a whole paint
// of the new text shows: one digit, two apart, all of them, a shorter and a longer text;
// upright, and in a large italic whose glyphs reach over their neighbours.
TEST_F(TimeLabelTest, ARewriteLeavesTheScreenAsAWholePaintOfTheNewText) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DrawingOwner::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TimeLabelTestOwner";
    RegisterClassW(&wc);
    UniqueFont italic(CreateFontW(-22, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Times New Roman"));
    ASSERT_TRUE(italic);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) std::swap(font_, italic);
        DrawingOwner owner;
        owner.font = font_.get();
        const HWND window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP, 0, 0, kPlace.right,
                                            kPlace.bottom, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
        ASSERT_TRUE(owner.label.Create(window, 1, "00:00:00.000", kPlace, font_.get()));
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
        for (const char* text : {"00:00:00.050", "00:00:00.150", "00:00:01.100", "00:10:00.109", "12:34:56.789",
                                 "12:34:56.789", "9:05:07", "23:59:59.999", "00:00:00.000", "00:00:00.777"}) {
            owner.label.SetText(text);
            std::vector<DWORD> whole = PaintedAsMade(text);
            for (DWORD& p : whole) p &= 0xFFFFFF;
            EXPECT_TRUE(OnScreen(owner.label.Window()) == whole) << text << (pass ? " in italic" : "");
        }
        DestroyWindow(window);
    }
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

}  // namespace
}  // namespace quillet
