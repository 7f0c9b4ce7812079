// The main window: the whole program's life from start to exit.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/SingleInstance.h"
#include "platform/win32/BaseWindow.h"
#include "platform/win32/Handles.h"
#include "settings/modTokei.h"
#include "window/TimeLabel.h"

namespace quillet {

class frmMain : public BaseWindow<frmMain> {
public:
    struct Options {
        bool taskbarButton = true;  // false in Quillet_notaskbar
    };

    // `context` and `instance` outlive the window.
    frmMain(const SettingsContext& context, const SingleInstance& instance);
    ~frmMain();

    // Registers the window class; once per process.
    static bool RegisterWindowClass(HINSTANCE instance);
    // Creates the window with its controls as designed; false on failure.
    [[nodiscard]] bool Create(HINSTANCE instance, const Options& options);
    // The start sequence; the caller shows the window afterwards.
    void Form_Load();

    const AppSettings& Settings() const noexcept { return settings_; }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    void ReControllBox();

private:
    bool OnCreate();
    void OnTimer(UINT_PTR id);
    void OnCommand(int id, int code);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    bool OnEraseBackground(HDC dc);
    void OnClose();
    void OnEndSession(bool ending);

    bool CreateControls();
    void ExitSave();

    // The clock and title ticks, also run directly when something changed.
    void timeTokei_Timer();
    void TimeTitle_Timer();
    void cmdSt_Click();
    void cmdReset_Click();
    void cmdMode_Click();
    void ApplyMode();
    void ShowStopwatchState();

    int TwipsToPixels(float twips) const noexcept;
    float PixelsToTwips(int pixels) const noexcept;
    StartGeometry CreationGeometry() const;

    const SettingsContext& context_;
    const SingleInstance& instance_;
    AppSettings settings_;

    int dpi_ = 96;
    std::array<TimeLabel, 2> lblCaption_;
    HWND cmdMode_ = nullptr;
    HWND cmdSt_ = nullptr;
    HWND cmdReset_ = nullptr;
    HWND cmdOpt_ = nullptr;
    std::string caption_;

    UniqueFont labelFont_;
    UniqueFont buttonFont_;
    UniqueBrush backBrush_;
    COLORREF backColor_ = 0;
    COLORREF textColor_ = 0;
};

}  // namespace quillet
