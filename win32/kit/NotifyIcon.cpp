#include "win32/kit/NotifyIcon.h"

#include <algorithm>

#include "win32/kit/SystemLibrary.h"

namespace quillet {
namespace {

constexpr UINT kIconId = 1;

}  // namespace

bool SystemShellNotify::Notify(DWORD message, NOTIFYICONDATAW& data) {
    const auto notify = SystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
    return notify && notify(message, &data) != FALSE;
}

NOTIFYICONDATAW NotifyIcon::Data(UINT flags, std::wstring_view tip) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kIconId;
    data.uFlags = flags;
    data.uCallbackMessage = callbackMessage_;
    data.hIcon = icon_;
    // The tip holds 127 characters and its end; a longer caption is cut.
    const std::size_t n = std::min(tip.size(), std::size(data.szTip) - 1);
    std::copy_n(tip.data(), n, data.szTip);
    return data;
}

bool NotifyIcon::Add(HWND owner, UINT callbackMessage, HICON icon, std::wstring_view tip) {
    owner_ = owner;
    callbackMessage_ = callbackMessage;
    icon_ = icon;
    NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP, tip);
    added_ = shell_.Notify(NIM_ADD, data);
    // A busy shell may time out and still have added it: then it takes a change.
    if (!added_) added_ = shell_.Notify(NIM_MODIFY, data);
    return added_;
}

bool NotifyIcon::SetTip(std::wstring_view tip) {
    if (!added_) return false;
    NOTIFYICONDATAW data = Data(NIF_TIP, tip);
    return shell_.Notify(NIM_MODIFY, data);
}

bool NotifyIcon::Balloon(std::wstring_view title, std::wstring_view text) {
    if (!added_) return false;
    NOTIFYICONDATAW data = Data(NIF_INFO, {});
    // Cut to what the fields hold, each with its end.
    std::copy_n(title.data(), std::min(title.size(), std::size(data.szInfoTitle) - 1), data.szInfoTitle);
    std::copy_n(text.data(), std::min(text.size(), std::size(data.szInfo) - 1), data.szInfo);
    data.dwInfoFlags = NIIF_INFO;
    return shell_.Notify(NIM_MODIFY, data);
}

void NotifyIcon::Remove() noexcept {
    if (!added_) return;
    NOTIFYICONDATAW data = Data(0, {});
    shell_.Notify(NIM_DELETE, data);
    added_ = false;
}

}  // namespace quillet
