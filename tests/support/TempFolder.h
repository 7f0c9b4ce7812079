// A fresh folder under the temporary folder, removed with the files it holds.
#pragma once

#include <windows.h>

#include <string>

namespace quillet::test {

// The process id and a counter shared by all instances name the folder: prefix quillet-form- in
// process 1234 gives quillet-form-1234-0, then quillet-form-1234-1. Counting and cleaning up walk
// the same single level of entries.
class TempFolder {
public:
    explicit TempFolder(const wchar_t* prefix) {
        static int counter = 0;
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        path_ =
            std::wstring(base) + prefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TempFolder() {
        ForEachEntry([](const std::wstring& entry) {
            // DeleteFileW refuses a read-only file, so the attributes are cleared first. It also
            // fails on a directory, which RemoveDirectoryW then removes if it is empty.
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(entry.c_str())) RemoveDirectoryW(entry.c_str());
        });
        RemoveDirectoryW(path_.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    int Count() const {
        int n = 0;
        ForEachEntry([&n](const std::wstring&) { ++n; });
        return n;
    }

private:
    template <class F>
    void ForEachEntry(F f) const {
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW((path_ + L"\\*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return;
        do {
            const std::wstring name = fd.cFileName;
            // The search also returns the folder itself and its parent; passed on, they would add
            // two to the count and have the destructor act on them.
            if (name != L"." && name != L"..") f(path_ + L"\\" + name);
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }

    std::wstring path_;
};

}  // namespace quillet::test
