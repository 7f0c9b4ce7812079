// The dialog base on a real owner window: the modal loop's promises, each driven by a timer of the dialog.
#include "win32/kit/DialogBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quillet {
namespace {

constexpr UINT_PTR kTimer = 1;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// A form whose messages and hook are given by the test.
class Probe final : public DialogBase {
public:
    // Left empty, it answers FALSE to each message, as a dialog procedure does for one it did not
    // handle.
    std::function<INT_PTR(Probe&, UINT, WPARAM)> onMessage;
    std::function<bool(Probe&, const MSG&)> onHook;
    bool shown = false;
    bool quitSeen = false;

    using DialogBase::EndModal;
    using DialogBase::ShowModal;
    HWND Window() const noexcept { return hwnd_; }

private:
    INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM) override {
        // Repeats every 50 ms until the window is destroyed. WM_TIMER comes through a message
        // loop, so a tick shows that the modal loop is running.
        if (msg == WM_INITDIALOG) SetTimer(hwnd_, kTimer, 50, nullptr);
        // WM_SHOWWINDOW also comes when a window is hidden, with wParam 0, and that must not
        // count.
        if (msg == WM_SHOWWINDOW && wp) shown = true;
        return onMessage ? onMessage(*this, msg, wp) : FALSE;
    }
    bool PreTranslateModal(const MSG& msg) override { return onHook && onHook(*this, msg); }
};

// A visible top-level window to own the dialog; some tests destroy it themselves.
struct OwnerWindow {
    // A copy would hold the same handle, and both destructors would try to destroy it.
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    OwnerWindow() = default;
    ~OwnerWindow() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    HWND hwnd = CreateWindowExW(0, L"Static", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
};

class DialogBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(owner_, nullptr); }
    OwnerWindow window_;
    // Declared after window_, because members are initialised in this order and this one reads
    // window_.hwnd.
    HWND owner_ = window_.hwnd;
};

TEST_F(DialogBaseTest, TheOwnerIsDisabledWhileOpenAndGetsItsInputBackWhenTheFormEnds) {
    Probe probe;
    // Starts as true so that the test fails if the timer never gets to look.
    bool ownerEnabledWhileOpen = true;
    probe.onMessage = [&](Probe& p, UINT msg, WPARAM) -> INT_PTR {
        if (msg != WM_TIMER) return FALSE;
        ownerEnabledWhileOpen = IsWindowEnabled(owner_) != FALSE;
        p.EndModal();
        return TRUE;
    };
    EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0));
    EXPECT_TRUE(probe.shown);
    EXPECT_FALSE(ownerEnabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(probe.Window(), nullptr);  // destroyed, and the pointer let go
}

TEST_F(DialogBaseTest, ADialogWhoseStartFailsNeverShows) {
    Probe probe;
    bool ownerDisabled = false;
    probe.onMessage = [&](Probe& p, UINT msg, WPARAM) -> INT_PTR {
        // Ending the form while it is still being initialised is a failed start, and ShowModal
        // then answers false.
        if (msg == WM_INITDIALOG) p.EndModal();
        // Checked on each message rather than once, to catch an owner that is disabled only for a
        // moment.
        if (!IsWindowEnabled(owner_)) ownerDisabled = true;
        return FALSE;
    };
    EXPECT_FALSE(probe.ShowModal(owner_, kStyle, 0));
    EXPECT_FALSE(probe.shown);
    EXPECT_FALSE(ownerDisabled);
    EXPECT_EQ(probe.Window(), nullptr);
}

TEST_F(DialogBaseTest, TheLoopEndsWhenTheWindowGoesWithItsOwner) {
    Probe probe;
    probe.onMessage = [&](Probe&, UINT msg, WPARAM) -> INT_PTR {
        // Destroying an owner destroys the windows it owns, so the dialog goes without EndModal
        // and the loop has to notice by itself.
        if (msg == WM_TIMER) DestroyWindow(owner_);
        return FALSE;
    };
    EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0));
    EXPECT_FALSE(IsWindow(owner_));
    EXPECT_EQ(probe.Window(), nullptr);
}

TEST_F(DialogBaseTest, AQuitEndsTheLoopAndIsLeftForTheOuterOne) {
    Probe probe;
    probe.onMessage = [&](Probe&, UINT msg, WPARAM) -> INT_PTR {
        if (msg == WM_TIMER) PostQuitMessage(7);
        return FALSE;
    };
    EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0));
    EXPECT_TRUE(IsWindowEnabled(owner_));
    MSG msg{};
    // The quit must still be queued with its exit code 7 after the loop has ended. Removing it
    // here also keeps it from ending the next test's loop at once.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(DialogBaseTest, AnExceptionStopsAtTheDialogProcedure) {
    Probe probe;
    int ticks = 0;
    probe.onMessage = [&](Probe& p, UINT msg, WPARAM) -> INT_PTR {
        if (msg != WM_TIMER) return FALSE;
        // Only the first tick throws. A second one can arrive only if the exception stayed inside
        // the dialog procedure and the loop went on.
        if (++ticks == 1) throw std::runtime_error("from a handler");
        p.EndModal();
        return TRUE;
    };
    EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0));
    EXPECT_EQ(ticks, 2);
}

// Escape reaches IsDialogMessage, which turns it into IDCANCEL, unless the hook takes it first.
TEST_F(DialogBaseTest, TheHookSeesEachMessageBeforeIsDialogMessage) {
    for (const bool take : {false, true}) {
        Probe probe;
        bool cancelled = false, hookSawEscape = false;
        int ticks = 0;
        probe.onHook = [&](Probe&, const MSG& msg) {
            if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE) return false;
            hookSawEscape = true;
            return take;
        };
        probe.onMessage = [&](Probe& p, UINT msg, WPARAM wp) -> INT_PTR {
            if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) cancelled = true;
            if (msg != WM_TIMER) return FALSE;
            // Posted, not sent: a sent message would go straight to the window procedure, past the
            // hook and IsDialogMessage. Posted messages are fetched before timer ones, so Escape
            // is through before the next tick.
            if (++ticks == 1) PostMessageW(p.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
            if (ticks == 3) p.EndModal();
            return TRUE;
        };
        EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0));
        EXPECT_TRUE(hookSawEscape) << take;
        EXPECT_EQ(cancelled, !take) << take;
    }
}

TEST_F(DialogBaseTest, ADialogOfItsOwnClassIsFoundByThatName) {
    constexpr wchar_t kClass[] = L"QuilletDialogBaseProbe";
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefDlgProcW;
    // DefDlgProc keeps its own data in the window's extra bytes, so a class that uses it must
    // reserve at least this many.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    // A class stays registered as long as the process runs, so a repeated run of the test finds it
    // already there.
    ASSERT_TRUE(RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    Probe probe;
    std::wstring seen;
    probe.onMessage = [&](Probe& p, UINT msg, WPARAM) -> INT_PTR {
        if (msg != WM_TIMER) return FALSE;
        wchar_t cls[64] = {};
        GetClassNameW(p.Window(), cls, 64);
        seen = cls;
        p.EndModal();
        return TRUE;
    };
    EXPECT_TRUE(probe.ShowModal(owner_, kStyle, 0, kClass));
    EXPECT_EQ(seen, kClass);
}

}  // namespace
}  // namespace quillet
