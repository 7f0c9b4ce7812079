// The system's dialog for choosing a file to open or a name to save under.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct FileChoice {
    bool save = false;         // a name to save under (asks before replacing); else a file that exists
    std::string_view filter;   // UTF-8 pairs of name and pattern, each ending in '\0', the list in one more
    const wchar_t* extension;  // added to a name typed without one
    std::string_view file;     // shown at first: the current file or a proposed name
    std::string_view folder;   // where it opens; empty: where the system chooses
};

// The chosen path in UTF-8, or nothing when the user cancelled or the dialog
// could not open. The dialog is modal to `owner`; the caller tells the program so.
std::optional<std::string> ChooseFile(HWND owner, const FileChoice& choice);

}  // namespace quillet
