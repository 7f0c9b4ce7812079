#include "win32/window/AlarmSignals.h"

#include <mmsystem.h>

#include "win32/kit/SystemLibrary.h"

namespace quillet {
namespace {

using PlaySoundFn = BOOL WINAPI(LPCWSTR, HMODULE, DWORD);

PlaySoundFn* PlaySoundFunction() { return SystemFunction<PlaySoundFn>(L"winmm.dll", "PlaySoundW"); }

}  // namespace

void SystemAlarmSignals::StartSound(const std::wstring& file) {
    rings_ = 0;
    looping_ = false;
    if (!file.empty()) {
        if (PlaySoundFn* play = PlaySoundFunction()) {
            // SND_NODEFAULT: a file that cannot be played gives no sound of its own;
            // the notification sound then rings instead.
            looping_ = play(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_LOOP | SND_NODEFAULT) != FALSE;
        }
    }
    if (!looping_) MessageBeep(MB_ICONASTERISK);
}

void SystemAlarmSignals::Ring() {
    // The notification sound lasts about a second: once a second, not on every call.
    if (!looping_ && ++rings_ % 2 == 0) MessageBeep(MB_ICONASTERISK);
}

void SystemAlarmSignals::Silence() {
    if (looping_) {
        if (PlaySoundFn* play = PlaySoundFunction()) play(nullptr, nullptr, 0);
    }
    looping_ = false;
}

void SystemAlarmSignals::SoundOnce(const std::wstring& file) {
    if (!file.empty()) {
        if (PlaySoundFn* play = PlaySoundFunction()) {
            if (play(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) return;
        }
    }
    MessageBeep(MB_ICONASTERISK);
}

void SystemAlarmSignals::Flash(HWND window, bool on) {
    FLASHWINFO info{sizeof info, window, on ? static_cast<DWORD>(FLASHW_ALL | FLASHW_TIMERNOFG) : FLASHW_STOP, 0, 0};
    FlashWindowEx(&info);
}

}  // namespace quillet
