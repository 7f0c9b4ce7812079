// What the right-click and system menus show and run, stated on the settings record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/SettingsFile.h"

namespace quillet {

// The keys of the right-click menu's items, and of the system menu's item that opens it.
inline constexpr std::int32_t kKeyClose = 10;
inline constexpr std::int32_t kKeyOptions = 11;
inline constexpr std::int32_t kKeyLineAfterOptions = 12;  // a separator
inline constexpr std::int32_t kKeyTopmost = 13;
inline constexpr std::int32_t kKeyHideButtons = 14;
inline constexpr std::int32_t kKeyFrameless = 15;
inline constexpr std::int32_t kKeySeeThrough = 16;
inline constexpr std::int32_t kKeyRecordEdit = 17;
inline constexpr std::int32_t kKeyLineBeforeHelp = 18;  // a separator
inline constexpr std::int32_t kKeyHelp = 19;
inline constexpr std::int32_t kKeyLap = 20;
inline constexpr std::int32_t kKeyLapList = 21;
inline constexpr std::int32_t kKeyStartStop = 22;
inline constexpr std::int32_t kKeyReset = 23;
inline constexpr std::int32_t kKeyModeChange = 24;
inline constexpr std::int32_t kKeyTimer = 25;
inline constexpr std::int32_t kKeyCalendar = 26;
inline constexpr std::int32_t kKeyAlarms = 27;
inline constexpr std::int32_t kKeyRightClickMenu = 43;

inline constexpr std::uint32_t kMenuTypeText = 0;           // MFT_STRING
inline constexpr std::uint32_t kMenuTypeSeparator = 0x800;  // MFT_SEPARATOR

// The start/stop item's two captions.
inline constexpr std::string_view kStartCaption = "スタート";
inline constexpr std::string_view kStopCaption = "ストップ";

struct MenuItemSpec {
    std::int32_t key;
    std::string_view caption;  // empty for a separator
    std::uint32_t type;
};

// The right-click menu, top to bottom.
// The timer follows the lap items; the stopwatch's three commands, for a window
// without its buttons, come after them.
inline constexpr std::array<MenuItemSpec, 18> kRightClickItems{{
    {kKeyClose, "終了", kMenuTypeText},
    {kKeyOptions, "オプション", kMenuTypeText},
    {kKeyLineAfterOptions, "", kMenuTypeSeparator},
    {kKeyTopmost, "常に手前", kMenuTypeText},
    {kKeyHideButtons, "ボタン非表示", kMenuTypeText},
    {kKeyFrameless, "画面枠非表示", kMenuTypeText},
    {kKeySeeThrough, "背景を透明にする(Win2000,XP専用)", kMenuTypeText},
    {kKeyRecordEdit, "レコード編集", kMenuTypeText},
    {kKeyLap, "ラップ", kMenuTypeText},
    {kKeyLapList, "ラップ一覧...", kMenuTypeText},
    {kKeyTimer, "タイマー...", kMenuTypeText},
    {kKeyAlarms, "アラーム...", kMenuTypeText},
    {kKeyCalendar, "カレンダー...", kMenuTypeText},
    {kKeyStartStop, kStartCaption, kMenuTypeText},
    {kKeyReset, "リセット", kMenuTypeText},
    {kKeyModeChange, "表示切替", kMenuTypeText},
    {kKeyLineBeforeHelp, "", kMenuTypeSeparator},
    {kKeyHelp, "ヘルプ", kMenuTypeText},
}};

// The one item appended to the system menu; it opens the right-click menu.
inline constexpr MenuItemSpec kSystemMenuItem{kKeyRightClickMenu, "右クリックメニュー", kMenuTypeText};

inline constexpr std::int32_t kScSize = 0xF000;
inline constexpr std::int32_t kScMove = 0xF010;
inline constexpr std::int32_t kScMinimize = 0xF020;
inline constexpr std::int32_t kScMaximize = 0xF030;
inline constexpr std::int32_t kScClose = 0xF060;
inline constexpr std::int32_t kScRestore = 0xF120;

inline constexpr std::string_view kHelpFileName = "Readme.txt";
inline constexpr std::string_view kHelpErrorText =
    "ヘルプファイルを読み込めませんでした。\r\nReadme.txtファイルをプログラムと同じフォルダに入れてください。";
inline constexpr std::string_view kHelpErrorCaption = "ファイルエラー";
inline constexpr std::uint32_t kHelpErrorStyle = 0x30;  // exclamation icon, OK button

enum class MenuCommand {
    None,
    Close,
    Options,
    ToggleTopmost,
    ToggleButtonsHidden,
    ToggleFrameless,
    ToggleSeeThrough,
    RecordEdit,
    Lap,
    LapList,
    Timer,
    Alarms,
    Calendar,
    StartStop,
    Reset,
    ModeChange,
    Help,
};

// The command a key of either menu runs; separators and system commands run none.
MenuCommand CommandOfKey(std::int32_t key) noexcept;

// The state RefreshMenu gives the right-click menu.
struct RightClickStates {
    std::int32_t topmost = 0, hideButtons = 0, frameless = 0, seeThrough = 0;  // non-zero: checked
    std::int32_t recordEdit = 0;                                               // 0 enabled, 1 grayed
    std::int32_t lap = 0;                                                      // 0 enabled, 1 grayed
    // The buttons' commands: enabled exactly when the button would work, shown or not.
    std::int32_t startStop = 0, reset = 0, modeChange = 0;  // 0 enabled, 1 grayed
    std::string_view startStopCaption = kStartCaption;
};
RightClickStates MenuStates(const AppSettings& s);

// The system menu opened by the program itself (the window has no caption that
// would open it) shows its standard commands enabled as the system would.
struct WindowShape {
    bool minimized = false, maximized = false;
    bool sizable = false;      // a sizing border
    bool minimizable = false;  // a minimise box
    bool maximizable = false;  // a maximise box
};
struct SystemMenuItemState {
    std::int32_t command;
    bool enabled;
};
std::array<SystemMenuItemState, 6> SystemMenuStates(const WindowShape& w) noexcept;

// An item's text is caption TAB accelerator text (the key shown at the item's right).
std::string_view BeforeTab(std::string_view text) noexcept;  // before the first TAB, or all
// caption, then TAB and the accelerator text when there is one.
std::string JoinItemText(std::string_view caption, std::string_view accelerator);

}  // namespace quillet
