// The modal options dialog: seven tabs over the settings record and the shortcut keys.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs/OptionsMapping.h"
#include "core/keys/ShortcutText.h"
#include "win32/kit/DialogBase.h"
#include "win32/kit/Handles.h"
#include "win32/kit/StartWithWindows.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

// Runs the capture dialog for `entry` with the full caption ("キー入力画面" + " " + label); it writes
// keys.ShortcutShift/ShortcutKeyCode[entry] and settings.Shortcut[entry] itself and returns the display
// text, or nothing when the user cancelled and nothing was written.
using OpenKeyCapture = std::function<std::optional<std::string>(HWND owner, int entry, const std::string& caption)>;

class OptionsDialog final : public DialogBase {
public:
    // Shows the dialog modally, owned by `owner` (disabled meanwhile). The sample shows
    // `clockText` in the font and colours of `settings`. True when closed with OK, which
    // stores the edits into `settings`; shortcut changes are in force either way.
    // `startUp` is the program's start with Windows (none: its check box is disabled),
    // written only when the user changed its check box and pressed OK. The dialog
    // opens at `dpi` (0: its owner's, OpeningDpi), centred on the owner's monitor.
    static bool Show(HWND owner, AppSettings& settings, ShortcutArrays& keys, const OpenKeyCapture& capture,
                     std::string_view clockText, const StartWithWindows* startUp = nullptr, int dpi = 0);

private:
    OptionsDialog(AppSettings& settings, ShortcutArrays& keys, const OpenKeyCapture& capture,
                  std::string_view clockText, const StartWithWindows* startUp, int dpi);

    INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void ModalShown() override;
    bool PreTranslateModal(const MSG& msg) override;

    bool Run(HWND owner);
    bool OnInitDialog();
    bool CreateControls();
    void NameDeleteButtons();
    void AddClickThroughTip();
    // The controls show the settings record and the shortcuts.
    void ShowSettings();
    void ShowTab(int tab);
    void ShowOpacity();
    void OnCommand(int id, int code);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);

    void OnFont();
    std::int32_t ColorDialog(std::int32_t current);
    void EditColour(bool text);
    void OnShortcutButton(int i);
    void OnShortcutDelete(int i);
    void OnOk();
    void Finish(bool ok);
    // The 時報 tab.
    void OnQuietFieldChange(int id);
    void ShowQuietField(int id);
    void ShowChimeSound();
    void EnableChimeFields();
    void ChooseChimeSound();

    COLORREF PageColour();
    void EraseBackground(HDC dc);
    void SampleChanged();
    void SetShortcutBack(int i, COLORREF colour);
    HWND Item(int id) const noexcept { return GetDlgItem(hwnd_, id); }
    int FromTwips(int twips) const noexcept;

    AppSettings& settings_;
    ShortcutArrays& keys_;
    const OpenKeyCapture& capture_;
    std::string clockText_;
    const StartWithWindows* startUp_;
    bool startUpShown_ = false;  // what its check box showed when the dialog opened
    int dpi_ = 96;
    bool ok_ = false;

    OptionsSample sample_;
    ChimeSetup chime_;           // the 時報 tab's numbers and sound, as edited
    bool settingField_ = false;  // the dialog writes a number: no check of it
    std::array<std::string, kShortcutCount> captions_;
    std::array<COLORREF, kShortcutCount> shortcutBacks_{};
    DWORD commonDialogFlags_ = 0;  // shared by the font and the colour dialog, as one common dialog object
    std::array<COLORREF, 16> customColours_{};

    UniqueFont font_;        // the dialog's controls
    UniqueFont sampleFont_;  // sampleText
    UniqueBrush pageBrush_;  // behind the texts on the pages
    HWND tip_ = nullptr;     // the click-through box's tip; a window of the dialog's, gone with it
    COLORREF pageColour_ = 0;
};

}  // namespace quillet
