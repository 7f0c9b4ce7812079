#include "win32/keys/RawShortcutKeys.h"

namespace quillet {
namespace {

constexpr USHORT kGenericDesktop = 0x01, kKeyboard = 0x06;

}  // namespace

bool RawShortcutKeys::Start(HWND window) noexcept {
    if (!window) return false;
    const RAWINPUTDEVICE device{kGenericDesktop, kKeyboard, RIDEV_INPUTSINK, window};
    if (!RegisterRawInputDevices(&device, 1, sizeof device)) return false;
    window_ = window;
    return true;
}

void RawShortcutKeys::Stop() noexcept {
    if (!window_) return;
    const RAWINPUTDEVICE device{kGenericDesktop, kKeyboard, RIDEV_REMOVE, nullptr};
    RegisterRawInputDevices(&device, 1, sizeof device);
    window_ = nullptr;
}

unsigned RawShortcutKeys::OnInput(LPARAM input, const ShortcutArrays& keys) noexcept {
    RAWINPUT raw{};
    UINT size = sizeof raw;
    // Whatever another program hands in as a handle, the system checks it.
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(input), RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) ==
            static_cast<UINT>(-1) ||
        raw.header.dwType != RIM_TYPEKEYBOARD) {
        return 0;
    }
    const RAWKEYBOARD& key = raw.data.keyboard;
    return events_.OnKey(key.VKey, (key.Flags & RI_KEY_BREAK) == 0, keys, live_);
}

}  // namespace quillet
