// The main window: the whole program's life from start to exit.
#pragma once

#include <windows.h>

#include <array>

#include "app/SingleInstance.h"
#include "platform/win32/BaseWindow.h"
#include "platform/win32/Handles.h"
#include "settings/modTokei.h"

namespace quillet {

class frmMain : public BaseWindow<frmMain> {
public:
    struct Options {
        bool taskbarButton = true;  // false in Quillet_notaskbar
    };

    // `context` outlives the window.
    frmMain(const SettingsContext& context, const SingleInstance& instance);
    ~frmMain();

    // Registers the window class; once per process.
    static bool RegisterClass(HINSTANCE instance);
    // Creates the window with its controls as designed; false on failure.
    [[nodiscard]] bool Create(HINSTANCE instance, const Options& options);
    // The start sequence; the caller shows the window afterwards.
    void Form_Load();

    const AppSettings& Settings() const noexcept { return settings_; }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

private:
    struct Control {
        int id;
        const wchar_t* windowClass;
        std::string_view text;
        DWORD style;
        RECT twips;  // left, top, width, height
        bool visible;
    };

    bool OnCreate();
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColorLabel(HDC dc);
    bool OnEraseBackground(HDC dc);
    void OnClose();
    void OnEndSession(bool ending);

    void CreateControls();
    void SizeLabelToText(int index);
    void ExitSave();

    int TwipsToPixels(float twips) const noexcept;
    float PixelsToTwips(int pixels) const noexcept;
    StartGeometry CreationGeometry() const;

    const SettingsContext& context_;
    const SingleInstance& instance_;
    AppSettings settings_;

    int dpi_ = 96;
    std::array<HWND, 2> lblCaption_{};
    HWND cmdMode_ = nullptr;
    HWND cmdSt_ = nullptr;
    HWND cmdReset_ = nullptr;
    HWND cmdOpt_ = nullptr;

    UniqueFont labelFont_;
    UniqueFont buttonFont_;
    UniqueBrush backBrush_;
    COLORREF backColor_ = 0;
    COLORREF textColor_ = 0;
};

}  // namespace quillet
