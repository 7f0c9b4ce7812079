// The key capture dialog: records the combination of one shortcut entry.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/keys/KeyCapture.h"
#include "core/keys/ShortcutText.h"
#include "core/platform/Platform.h"
#include "win32/kit/DialogBase.h"
#include "win32/kit/Handles.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

namespace KeyCaptureDialogIds {
inline constexpr wchar_t kWindowClass[] = L"QuilletInputKey";
inline constexpr int instructionLabel = 101;
inline constexpr int promptLabel = 102;
inline constexpr int keySink = 103;
inline constexpr int cancelButton = 104;
inline constexpr UINT_PTR modifierPoll = 1;
inline constexpr UINT_PTR finishTimer = 2;
}  // namespace KeyCaptureDialogIds

class KeyCaptureDialog final : public DialogBase {
public:
    // Shows the dialog modally over `owner` until a key is pressed. Entry `entry`
    // (0..kShortcutCount - 1, the six shortcuts) of `keys` and settings.Shortcut
    // then hold the combination; the result is its display text, the caption for
    // the opener's button. `caption` is the dialog's whole caption. Nothing when
    // the user cancelled (Escape or the button) or the dialog could not open: the
    // entry is then as it was.
    // It opens at `dpi` (0: its owner's, OpeningDpi), centred on the owner's monitor.
    static std::optional<std::string> Show(HWND owner, int entry, const std::string& caption, AppSettings& settings,
                                           ShortcutArrays& keys, KeyStates& keyStates, int dpi = 0);

private:
    KeyCaptureDialog(int entry, AppSettings& settings, ShortcutArrays& keys, KeyStates& keyStates,
                     const std::string& caption);

    INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnInitDialog();
    bool CreateControls();
    void ModalShown() override;
    bool PreTranslateModal(const MSG& msg) override;
    // Key-down of the dialog or of any of its controls.
    void OnKeyDown(int keyCode);
    void OnModifierPoll();
    void OnFinishTimer();
    // A bare letter or digit: true when the user wants it all the same.
    bool ConfirmTypingKey();
    void Recapture();
    void OnCancel();
    // promptLabel shows the modifiers held, or the combination once recorded.
    void ShowCapturedKeys();
    int FromTwips(int twips) const noexcept;

    const int entry_;
    AppSettings& settings_;
    ShortcutArrays& keys_;
    KeyStates& keyStates_;
    std::string caption_;

    KeyCapture capture_;
    int dpi_ = 96;
    UniqueFont font_;
    HWND promptLabel_ = nullptr;
    HWND keySink_ = nullptr;
    std::string shown_;
    bool closeTimerRunning_ = false;
    bool done_ = false;
    std::string result_;
};

}  // namespace quillet
