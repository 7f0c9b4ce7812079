// Posted messages that carry a number where the system passes a pointer never
// reach a window of the thread; everything else posted arrives as it was.
#include "win32/kit/PostedMessageFilter.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <vector>

namespace quillet {
namespace {

std::vector<UINT>* g_seen = nullptr;

LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_seen) g_seen->push_back(msg);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(PostedMessageFilter, DropsPostedPointerMessagesInEveryLoopOfTheThread) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &Record;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuilletFilterTest";
    RegisterClassW(&wc);
    const HWND w =
        CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(w);
    struct Posted {
        UINT msg;
        LPARAM lp;
        bool arrives;
    };
    const Posted posted[] = {
        {WM_DPICHANGED, 0x10, false}, {WM_NOTIFY, 0x10, false},        {WM_DRAWITEM, 0x10, false},
        {WM_SETTEXT, 0x10, false},    {WM_GETMINMAXINFO, 0x10, false}, {WM_COPYDATA, 0x10, false},
        {LVM_GETITEMW, 0x10, false},  {EM_GETLINE, 0x10, false},       {CB_GETLBTEXT, 0x10, false},
        {WM_DPICHANGED, 0, true},     {WM_COMMAND, 0, true},           {BM_CLICK, 0, true},
        {WM_KEYDOWN, 0, true},        {WM_APP + 1, 0x10, true},        {WM_TIMECHANGE, 0, true},
    };
    std::vector<UINT> seen, expected;
    g_seen = &seen;
    {
        const PostedMessageFilter filter;
        ASSERT_TRUE(filter);
        for (const Posted& p : posted) {
            PostMessageW(w, p.msg, 0, p.lp);
            if (p.arrives) expected.push_back(p.msg);
        }
        // A message box's own loop sees them the same: drained from inside it.
        SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            if (HWND box = FindWindowW(L"#32770", nullptr)) PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        MessageBoxW(nullptr, L"", L"", MB_OK);
    }
    g_seen = nullptr;
    std::vector<UINT> arrived;
    for (UINT m : seen) {
        for (const Posted& p : posted) {
            if (p.msg == m) {
                arrived.push_back(m);
                break;
            }
        }
    }
    EXPECT_EQ(arrived, expected);
    DestroyWindow(w);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

}  // namespace
}  // namespace quillet
