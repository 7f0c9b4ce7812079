// One move-only owner per kind of handle.
#pragma once

#include <windows.h>

#include <utility>

namespace quillet {

template <class H, class Traits>
class UniqueHandle {
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(H h) noexcept : h_(h) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(o.release()) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }

    H get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return h_ != Traits::Invalid(); }
    void reset(H h = Traits::Invalid()) noexcept {
        if (h_ != Traits::Invalid()) Traits::Close(h_);
        h_ = h;
    }
    // Hands the handle over to whoever closes it instead; this owner forgets it.
    H release() noexcept { return std::exchange(h_, Traits::Invalid()); }

private:
    H h_ = Traits::Invalid();
};

// A handle that is null when there is none, and the call that closes it.
template <class H, auto CloseFunction>
struct NullHandleTraits {
    static H Invalid() noexcept { return nullptr; }
    static void Close(H h) noexcept { CloseFunction(h); }
};
// CreateFileW says "none" with INVALID_HANDLE_VALUE instead.
struct FileHandleTraits {
    static HANDLE Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) noexcept { CloseHandle(h); }
};

using KernelHandleTraits = NullHandleTraits<HANDLE, &CloseHandle>;
template <class G>
using GdiTraits = NullHandleTraits<G, &DeleteObject>;
using MemoryDCTraits = NullHandleTraits<HDC, &DeleteDC>;
using MenuTraits = NullHandleTraits<HMENU, &DestroyMenu>;

using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleTraits>;
using UniqueFile = UniqueHandle<HANDLE, FileHandleTraits>;
using UniqueFont = UniqueHandle<HFONT, GdiTraits<HFONT>>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiTraits<HBRUSH>>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiTraits<HBITMAP>>;
using UniqueMemoryDC = UniqueHandle<HDC, MemoryDCTraits>;  // from CreateCompatibleDC
using UniqueMenu = UniqueHandle<HMENU, MenuTraits>;
using UniqueIcon = UniqueHandle<HICON, NullHandleTraits<HICON, &DestroyIcon>>;  // from LoadImageW

// A device context of a window, released to that very window.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) noexcept : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    // With GetDCEx's flags in place of those the window's style would give.
    WindowDC(HWND hwnd, DWORD flags) noexcept : hwnd_(hwnd), dc_(GetDCEx(hwnd, nullptr, flags)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// Selects an object into a DC and puts the old one back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ obj) noexcept : dc_(dc), old_(SelectObject(dc, obj)) {}
    ~SelectedObject() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace quillet
