#include "win32/kit/FileDialog.h"

#include <commdlg.h>

#include <algorithm>

#include "win32/kit/SystemLibrary.h"
#include "win32/kit/WinText.h"

namespace quillet {

std::optional<std::string> ChooseFile(HWND owner, const FileChoice& choice) {
    // Loaded when first asked for: most runs never choose a file.
    const auto open = SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    const auto save = SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    if (!(choice.save ? save : open)) return std::nullopt;
    // Room for the longest path the system takes.
    std::wstring file(32768, L'\0');
    const std::wstring first = Utf8ToWide(choice.file);
    std::copy_n(first.begin(), std::min(first.size(), file.size() - 1), file.begin());
    const std::wstring filter = Utf8ToWide(choice.filter);
    const std::wstring folder = Utf8ToWide(choice.folder);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrDefExt = choice.extension;
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                (choice.save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(choice.save ? save(&ofn) : open(&ofn))) return std::nullopt;
    return WideToUtf8(file.c_str());
}

}  // namespace quillet
