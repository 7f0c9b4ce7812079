// An icon of the program's in the notification area, with its tooltip.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace quillet {

// What the icon asks of the shell; the tests put a fake in its place.
class ShellNotify {
public:
    virtual ~ShellNotify() = default;
    // Shell_NotifyIconW: false when the shell refused (or is not there yet).
    virtual bool Notify(DWORD message, NOTIFYICONDATAW& data) = 0;
};

// The shell's own, loaded when first used so that a clock without the icon maps nothing for it.
class SystemShellNotify final : public ShellNotify {
public:
    bool Notify(DWORD message, NOTIFYICONDATAW& data) override;
};

// One icon of `owner`, which gets `callbackMessage` with the mouse message in lParam.
class NotifyIcon {
public:
    explicit NotifyIcon(ShellNotify& shell) noexcept : shell_(shell) {}
    ~NotifyIcon() { Remove(); }
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    // Adds the icon; false when the shell refused it (try again later).
    bool Add(HWND owner, UINT callbackMessage, HICON icon, std::wstring_view tip);
    bool SetTip(std::wstring_view tip);
    // A balloon beside the icon, with the system's information symbol; false when there is no icon.
    bool Balloon(std::wstring_view title, std::wstring_view text);
    void Remove() noexcept;
    // The shell restarted and lost every icon: this one is no longer there.
    void Lost() noexcept { added_ = false; }
    bool Added() const noexcept { return added_; }

private:
    NOTIFYICONDATAW Data(UINT flags, std::wstring_view tip) const;

    ShellNotify& shell_;
    HWND owner_ = nullptr;
    UINT callbackMessage_ = 0;
    HICON icon_ = nullptr;
    bool added_ = false;
};

}  // namespace quillet
