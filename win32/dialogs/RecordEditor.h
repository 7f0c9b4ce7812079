// The record editor: a modal dialog that sets the stopped stopwatch's reading as
// hours, minutes, seconds and milliseconds, with a preview in the clock's look.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/dialogs/RecordEditorRules.h"
#include "win32/kit/DialogBase.h"
#include "win32/kit/Handles.h"
#include "core/settings/SettingsFile.h"

namespace quillet {

class RecordEditor final : public DialogBase {
public:
    // Shows the dialog modally, owned by `owner`, opened on `displayedReading` (the
    // main window's stopwatch text); returns editedReading after it closed: the edited
    // reading after OK, `editedReading` unchanged after Cancel or any other close.
    // It opens at `dpi` (0: its owner's, OpeningDpi).
    static std::int32_t Show(HWND owner, const std::string& displayedReading, std::int32_t editedReading,
                             const AppSettings& settings, int dpi = 0);

private:
    RecordEditor(const std::string& displayedReading, std::int32_t editedReading, const AppSettings& settings);

    INT_PTR HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

    bool OnInitDialog();
    void ApplyPreviewColours();
    bool CreateControls();
    void PlaceWindow(HWND owner);
    void RecordEditorLayout();
    void SelectAllOfUnit(int unit);
    void OnUnitScroll(int unit, std::int32_t value);
    void OnUnitBoxChange(int unit);
    void OnHScroll(HWND bar, int code, int thumb);
    void OnCommand(int id, int code, HWND control);
    void OnOk();

    int UnitOfBox(HWND control) const noexcept;
    int FromTwips(int twips) const noexcept;

    const AppSettings& settings_;
    std::string displayed_;
    std::int32_t editedReading_;
    int dpi_ = 96;
    bool controlsMade_ = false;
    SIZE minWindow_{};

    std::array<HWND, kReadingUnits> unitCaptions_{}, unitScrolls_{}, unitBoxLabels_{}, unitBoxes_{}, unitPreviews_{};
    std::array<HWND, 3> separatorLabels_{};
    HWND okButton_ = nullptr, cancelButton_ = nullptr;

    UniqueFont captionFont_, milliCaptionFont_, boxFont_, buttonFont_, previewFont_;
    UniqueBrush backBrush_;
    COLORREF textColor_ = 0;
};

}  // namespace quillet
