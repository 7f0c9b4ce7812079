// The clock's presence in the notification area: its icon, added when asked and
// asked for again while the shell refuses it, its tip paced to the caption.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/layout/TrayTip.h"
#include "win32/kit/Handles.h"
#include "win32/kit/NotifyIcon.h"

namespace quillet {

class TrayPresence {
public:
    // `shell` null: the system's. `owner` gets `callbackMessage` for the mouse on
    // the icon and `retryTimer` while the shell is not ready.
    TrayPresence(ShellNotify* shell, HWND owner, UINT callbackMessage, UINT_PTR retryTimer);
    TrayPresence(const TrayPresence&) = delete;
    TrayPresence& operator=(const TrayPresence&) = delete;

    // Shown or taken away; `tip` is what the icon says when it comes.
    void Show(bool shown, const std::string& tip, std::uint64_t nowMs);
    // The owner's timer ticks and messages that are the icon's: its retry, and the
    // shell's restart with an empty notification area. True when it took it.
    bool OnTimer(UINT_PTR id, const std::string& tip, std::uint64_t nowMs);
    bool OnMessage(UINT msg, const std::string& tip, std::uint64_t nowMs);
    // The caption changed or a second passed: the tip follows at its pace.
    void FollowCaption(const std::string& caption, std::uint64_t nowMs);
    // Where the icon shows, a balloon beside it; nothing otherwise.
    void Balloon(const std::string& title, const std::string& text);
    // The window goes: the icon with it.
    void Remove();

private:
    void Add(const std::string& tip, std::uint64_t nowMs);
    void Retry(const std::string& tip, std::uint64_t nowMs);
    void ShellRestarted(const std::string& tip, std::uint64_t nowMs);

    SystemShellNotify systemShell_;
    NotifyIcon icon_;
    HWND owner_;
    UINT callbackMessage_;
    UINT_PTR retryTimer_;
    const UINT taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");
    UniqueIcon image_;
    TrayTipPacer tip_;
    bool wanted_ = false;
    int retriesLeft_ = 0;
};

}  // namespace quillet
