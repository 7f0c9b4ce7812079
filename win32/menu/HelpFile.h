// The help command: the help text beside the program, opened in whatever can show it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "core/menu/HelpOpening.h"

namespace quillet {

// Starts one way of opening (ShellExecuteW's "open"); true when the system started it.
using ShellOpen = std::function<bool(HWND owner, const HelpLaunch& launch)>;
bool ShellOpenLaunch(HWND owner, const HelpLaunch& launch);

// Readme.txt in `programFolder`, each way of HelpLaunches in turn until one starts;
// false when none did, for the caller's message box.
bool OpenHelpText(HWND owner, const std::string& programFolder, const ShellOpen& open = ShellOpenLaunch);

}  // namespace quillet
