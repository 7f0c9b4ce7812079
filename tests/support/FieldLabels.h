// The labels of a dialog's fields as a screen reader finds them: the static text
// right before the field in the z order, which is also the tab order.
#pragma once

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "win32/kit/WinText.h"

namespace quillet::test {

// The text of the static right before `field`, "" when the window before it is no
// static or there is none.
inline std::string LabelOf(HWND field) {
    const HWND before = GetWindow(field, GW_HWNDPREV);
    if (!before) return {};
    wchar_t cls[32] = L"";
    GetClassNameW(before, cls, 32);
    if (_wcsicmp(cls, L"Static") != 0) return {};
    return GetText(before);
}

// The fields of `parent` (edit boxes, lists, sliders, scroll bars) that no label precedes,
// by control id.
inline std::vector<int> FieldsWithoutLabel(HWND parent) {
    std::vector<int> unlabelled;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = L"";
        GetClassNameW(child, cls, 32);
        const bool field = _wcsicmp(cls, L"Edit") == 0 || _wcsicmp(cls, L"ComboBox") == 0 ||
                           _wcsicmp(cls, L"msctls_trackbar32") == 0 || _wcsicmp(cls, L"ScrollBar") == 0;
        if (field && LabelOf(child).empty()) unlabelled.push_back(GetDlgCtrlID(child));
    }
    return unlabelled;
}

}  // namespace quillet::test
