// How a timer that is up calls for attention beyond the window itself: the
// sound and the taskbar's flash, behind a seam so that tests can see them.
#pragma once

#include <windows.h>

#include <string>

namespace quillet {

class AlarmSignals {
public:
    virtual ~AlarmSignals() = default;
    // The sound starts, repeating until Silence: the .wav file, or the system's
    // notification sound when there is none or it cannot be played.
    virtual void StartSound(const std::wstring& file) = 0;
    // Twice a second while ringing: a sound that does not repeat by itself plays again.
    virtual void Ring() = 0;
    virtual void Silence() = 0;
    // The window's taskbar button flashes until told to stop.
    virtual void Flash(HWND window, bool on) = 0;
    // The hourly chime: the .wav file once, or the notification sound once. A
    // signal that has no sound of its own for it starts and ends its ringing one.
    virtual void SoundOnce(const std::wstring& file) {
        StartSound(file);
        Silence();
    }
};

// The system's sound (winmm, loaded when first rung) and FlashWindowEx.
class SystemAlarmSignals final : public AlarmSignals {
public:
    void StartSound(const std::wstring& file) override;
    void Ring() override;
    void Silence() override;
    void Flash(HWND window, bool on) override;
    void SoundOnce(const std::wstring& file) override;

private:
    bool looping_ = false;  // the file plays on by itself
    int rings_ = 0;
};

}  // namespace quillet
