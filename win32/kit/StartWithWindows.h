// Starting the program when the user signs in: its value under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

class StartWithWindows {
public:
    // `valueName` is the program's name ("Quillet", "Quillet_notaskbar"); `programPath` its full path.
    StartWithWindows(std::wstring valueName, std::wstring programPath);
    // This very program under `valueName`.
    static StartWithWindows ThisProgram(std::wstring valueName);

    // The value is there and starts this program (the path compared as Windows does, without case).
    bool IsOn() const;
    // Writes the quoted path, or removes the value; false when the registry refused.
    bool Set(bool on) const;

    const std::wstring& ValueName() const noexcept { return valueName_; }
    const std::wstring& ProgramPath() const noexcept { return programPath_; }

private:
    std::wstring valueName_;
    std::wstring programPath_;
};

// What the user is told when the registry refused the change.
inline constexpr std::string_view kStartUpCaption = "Windowsの起動時に開始";
inline constexpr std::string_view kStartUpProblemText =
    "Windowsの起動時に開始の設定をレジストリに書き込めませんでした。設定は変わっていません。";

// The Run key's path under HKEY_CURRENT_USER.
inline constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace quillet
