#include "win32/window/TrayPresence.h"

#include "resource.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

constexpr UINT kRetryMs = 2000;
constexpr int kRetries = 60;  // two minutes of a slow logon

}  // namespace

TrayPresence::TrayPresence(ShellNotify* shell, HWND owner, UINT callbackMessage, UINT_PTR retryTimer)
    : icon_(shell ? *shell : systemShell_), owner_(owner), callbackMessage_(callbackMessage), retryTimer_(retryTimer) {}

void TrayPresence::Show(bool shown, const std::string& tip, std::uint64_t nowMs) {
    wanted_ = shown;
    if (!shown) {
        Remove();
        return;
    }
    if (icon_.Added()) return;
    retriesLeft_ = kRetries;
    Add(tip, nowMs);
}

void TrayPresence::Add(const std::string& tip, std::uint64_t nowMs) {
    if (!image_) {
        // The program's own icon at the size of the notification area (the system's DPI).
        image_.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLET), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
    }
    const HICON icon = image_ ? image_.get() : LoadIconW(nullptr, IDI_APPLICATION);
    tip_.Forget();
    if (icon_.Add(owner_, callbackMessage_, icon, Utf8ToWide(tip))) {
        tip_.Written(tip, nowMs);
        KillTimer(owner_, retryTimer_);
        return;
    }
    // The shell gives no reliable reason (at logon it is often not there yet): asked again later.
    if (retriesLeft_-- > 0) SetTimer(owner_, retryTimer_, kRetryMs, nullptr);
}

void TrayPresence::Retry(const std::string& tip, std::uint64_t nowMs) {
    KillTimer(owner_, retryTimer_);
    if (wanted_ && !icon_.Added()) Add(tip, nowMs);
}

void TrayPresence::ShellRestarted(const std::string& tip, std::uint64_t nowMs) {
    icon_.Lost();
    if (!wanted_) return;
    retriesLeft_ = kRetries;
    Add(tip, nowMs);
}

// A running stopwatch in the caption changes it four times a second: the tip follows once a second.
void TrayPresence::FollowCaption(const std::string& caption, std::uint64_t nowMs) {
    if (!icon_.Added() || !tip_.Due(caption, nowMs)) return;
    if (icon_.SetTip(ShortWide(caption).view())) tip_.Written(caption, nowMs);
}

void TrayPresence::Balloon(const std::string& title, const std::string& text) {
    icon_.Balloon(Utf8ToWide(title), Utf8ToWide(text));
}

void TrayPresence::Remove() {
    KillTimer(owner_, retryTimer_);
    icon_.Remove();
}

bool TrayPresence::OnTimer(UINT_PTR id, const std::string& tip, std::uint64_t nowMs) {
    if (id != retryTimer_) return false;
    Retry(tip, nowMs);
    return true;
}

bool TrayPresence::OnMessage(UINT msg, const std::string& tip, std::uint64_t nowMs) {
    if (msg != taskbarCreatedMessage_ || msg == 0) return false;
    ShellRestarted(tip, nowMs);
    return true;
}

}  // namespace quillet
