// The key capture dialog: records the combination of one shortcut entry.
#pragma once

#include <windows.h>

#include <string>

#include "keys/InputKeyCapture.h"
#include "keys/ShortCutText.h"
#include "platform/Platform.h"
#include "platform/win32/BaseWindow.h"
#include "platform/win32/Handles.h"
#include "platform/win32/ModalLoop.h"
#include "settings/modTokei.h"

namespace quillet {

namespace frmInputKeyIds {
inline constexpr wchar_t kWindowClass[] = L"QuilletInputKey";
inline constexpr int Label1 = 101;
inline constexpr int lblInputString = 102;
inline constexpr int txtDumy = 103;
inline constexpr UINT_PTR timeInputHojoKey = 1;
inline constexpr UINT_PTR timeUnload = 2;
}  // namespace frmInputKeyIds

// A plain window, not a dialog: the dialog manager would take Tab, Enter, Escape and
// Alt+F4 for itself, and this form must see every key before its controls.
class frmInputKey final : public BaseWindow<frmInputKey>, public ModalForm {
public:
    // Shows the dialog modally over `owner` until a key is pressed. Entry `entry`
    // (0..3) of `keys` and settings.ShortCut then hold the combination; the result
    // is its display text, the caption for the opener's button. `caption` is the
    // dialog's whole caption. Nothing is changed when the dialog cannot open.
    static std::string Show(HWND owner, int entry, const std::string& caption, AppSettings& settings,
                            ShortCutArrays& keys, KeyStates& keyStates);

    ~frmInputKey() override;
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

private:
    frmInputKey(int entry, AppSettings& settings, ShortCutArrays& keys, KeyStates& keyStates);

    bool Create(HWND owner, const std::string& caption);
    bool CreateControls();
    HWND ModalWindow() const noexcept override { return hwnd_; }
    bool ModalDone() const noexcept override { return done_; }
    void ModalShown() override;
    bool PreTranslateModal(const MSG& msg) override;
    // Key-down of the dialog or of any of its controls.
    void Form_KeyDown(int keyCode);
    void timeInputHojoKey_Timer();
    void timeUnload_Timer();
    void ShowInputString();
    int Px(int twips) const noexcept;

    const int entry_;
    AppSettings& settings_;
    ShortCutArrays& keys_;
    KeyStates& keyStates_;

    InputKeyCapture capture_;
    int dpi_ = 96;
    UniqueFont font_;
    HWND lblInputString_ = nullptr;
    HWND txtDumy_ = nullptr;
    std::string shown_;
    bool unloadRunning_ = false;
    bool done_ = false;
    std::string result_;
};

}  // namespace quillet
