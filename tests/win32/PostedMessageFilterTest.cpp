// Posted messages that carry a number where the system passes a pointer never
// reach a window of the thread; everything else posted arrives as it was.
#include "win32/kit/PostedMessageFilter.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <dde.h>

#include <utility>
#include <vector>

namespace quillet {
namespace {

std::vector<std::pair<HWND, UINT>>* g_seen = nullptr;

// As every window procedure of the program, it tells the filter of the system's loops.
LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    FollowModalLoops(hwnd, msg);
    if (g_seen) g_seen->emplace_back(hwnd, msg);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND MakeWindow(const wchar_t* name, HINSTANCE module) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &Record;
    wc.hInstance = module;
    wc.lpszClassName = name;
    RegisterClassW(&wc);
    return CreateWindowExW(0, name, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, module, nullptr);
}

TEST(PostedMessageFilter, DropsPostedPointerMessagesInEveryLoopOfTheThread) {
    const HWND ours = MakeWindow(L"QuilletFilterTest", GetModuleHandleW(nullptr));
    // A window of other code of the thread (a class of another module), as the file dialog's.
    const HWND other = MakeWindow(L"QuilletFilterOther", GetModuleHandleW(L"kernel32.dll"));
    ASSERT_TRUE(ours && other);
    struct Posted {
        HWND to;
        UINT msg;
        LPARAM lp;
        bool arrives;
    };
    const Posted posted[] = {
        {ours, WM_DPICHANGED, 0x10, false},
        {ours, WM_NOTIFY, 0x10, false},
        {ours, WM_DRAWITEM, 0x10, false},
        {ours, WM_SETTEXT, 0x10, false},
        {ours, WM_GETMINMAXINFO, 0x10, false},
        {ours, WM_COPYDATA, 0x10, false},
        {ours, WM_INITDIALOG, 0x10, false},
        {ours, WM_GETDLGCODE, 0x10, false},
        {ours, WM_DESTROY, 0, false},
        {ours, WM_ENDSESSION, 0, false},
        {ours, WM_ENTERSIZEMOVE, 0, false},
        // A conversation: under Wine one that cannot be unpacked would hold a menu's loop for good.
        {ours, WM_DDE_EXECUTE, 0x10, false},
        {ours, WM_DDE_POKE, 0x10, false},
        {ours, LVM_GETITEMW, 0x10, false},
        {ours, EM_GETLINE, 0x10, false},
        {ours, CB_GETLBTEXT, 0x10, false},
        {ours, WM_DPICHANGED, 0, true},
        {ours, WM_COMMAND, 0, true},
        {ours, BM_CLICK, 0, true},
        {ours, WM_KEYDOWN, 0, true},
        {ours, WM_APP + 1, 0x10, true},
        {ours, WM_TIMECHANGE, 0, true},
        // Other code's private messages are its own; the system's pointer messages are dropped anywhere.
        {other, WM_USER + 7, 0x10, true},
        {other, LVM_GETITEMW, 0x10, true},
        {other, WM_NOTIFY, 0x10, false},
        {other, WM_DDE_ADVISE, 0x10, false},
    };
    // The program's own loop, and those it does not run itself: a message box's
    // (a dialog's) and a menu's.
    enum class Loop { Own, MessageBox, Menu };
    for (const Loop loop : {Loop::Own, Loop::MessageBox, Loop::Menu}) {
        SCOPED_TRACE(loop == Loop::Own ? "own" : loop == Loop::MessageBox ? "message box" : "menu");
        std::vector<std::pair<HWND, UINT>> seen, expected;
        g_seen = &seen;
        {
            const PostedMessageFilter filter;
            ASSERT_TRUE(filter);
            for (const Posted& p : posted) {
                PostMessageW(p.to, p.msg, 0, p.lp);
                // A menu takes the keys for itself.
                if (p.arrives && !(loop == Loop::Menu && p.msg == WM_KEYDOWN)) expected.emplace_back(p.to, p.msg);
            }
            // Drained from inside the loop, which then ends.
            if (loop == Loop::Own) {
                MSG msg;
                while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    if (!PostedMessageFilter::Drop(msg)) DispatchMessageW(&msg);
                }
            } else if (loop == Loop::MessageBox) {
                SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
                    KillTimer(nullptr, id);
                    if (HWND box = FindWindowW(L"#32770", nullptr)) PostMessageW(box, WM_COMMAND, IDOK, 0);
                });
                MessageBoxW(nullptr, L"", L"", MB_OK);
            } else {
                const HMENU menu = CreatePopupMenu();
                AppendMenuW(menu, MF_STRING, 1, L"item");
                SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
                    KillTimer(nullptr, id);
                    EndMenu();
                });
                TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, ours, nullptr);
                DestroyMenu(menu);
            }
        }
        g_seen = nullptr;
        std::vector<std::pair<HWND, UINT>> arrived;
        for (const auto& m : seen) {
            for (const Posted& p : posted) {
                if (p.to == m.first && p.msg == m.second) {
                    arrived.push_back(m);
                    break;
                }
            }
        }
        EXPECT_EQ(arrived, expected);
    }
    DestroyWindow(ours);
    DestroyWindow(other);
    UnregisterClassW(L"QuilletFilterTest", GetModuleHandleW(nullptr));
    UnregisterClassW(L"QuilletFilterOther", GetModuleHandleW(L"kernel32.dll"));
}

}  // namespace
}  // namespace quillet
