#include "win32/kit/Win32Platform.h"

#include <windows.h>

#include <climits>

#include "win32/kit/Handles.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

constexpr UINT kProfileCodePage = 932;

std::wstring ToWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Written under the first name, renamed to the second once whole and flushed,
// then moved over the file: a ".tmp" is always a finished file, a ".part" never.
std::wstring PartName(const std::wstring& target) { return target + L".part"; }
std::wstring TemporaryName(const std::wstring& target) { return target + L".tmp"; }

void RemoveAnyway(const std::wstring& path) {
    // Hidden or system leftovers too; a file another copy is writing stays (it is open).
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path.c_str());
}

bool Absent(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace

FileFacts Win32ProfileStorage::Facts(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {absent ? FileKind::None : FileKind::Unknown, false};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {FileKind::Folder, false};
    return {FileKind::File, (attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

std::optional<std::string> Win32ProfileStorage::ReadAll(const std::string& path) const {
    UniqueFile file(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || static_cast<ULONGLONG>(size.QuadPart) > kMaxKeptFileBytes)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
            return std::nullopt;
        }
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

bool Win32ProfileStorage::ReplaceAll(const std::string& path, std::string_view bytes) {
    const std::wstring target = Utf8ToWide(path);
    DWORD kept = GetFileAttributesW(target.c_str());
    if (kept == INVALID_FILE_ATTRIBUTES) {
        kept = FILE_ATTRIBUTE_NORMAL;
    } else if (kept & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
        // Wine would move over a read-only file; Windows refuses. Neither is asked for.
        return false;
    }
    // Hidden, system and not-indexed stay as they were; a new file is always marked
    // for archiving, so that backups that go by the archive bit see the change.
    kept = (kept & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;

    // Fixed names: a save that is killed leaves at most these files, which the
    // next start removes or, for a finished one, puts in place.
    const std::wstring part = PartName(target);
    const std::wstring temp = TemporaryName(target);
    DeleteFileW(part.c_str());
    {
        // Made with the target's hidden and system attributes, so the replaced file keeps them.
        UniqueFile file(CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, kept, nullptr));
        if (!file) return false;
        // Flushed before the renames, so that no name ever points at unwritten data.
        if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
            file.reset();
            DeleteFileW(part.c_str());
            return false;
        }
    }
    if (!MoveFileExW(part.c_str(), temp.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(part.c_str());
        return false;
    }
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    const DWORD now = GetFileAttributesW(target.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKeptAttributes) != (kept & kKeptAttributes)) {
        SetFileAttributesW(target.c_str(), (now & ~kKeptAttributes) | kept);
    }
    return true;
}

bool Win32ProfileStorage::Remove(const std::string& path) {
    const std::wstring target = Utf8ToWide(path);
    if (DeleteFileW(target.c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

void Win32ProfileStorage::RemoveLeftovers(const std::string& path) {
    const std::wstring target = Utf8ToWide(path);
    RemoveAnyway(PartName(target));
    const std::wstring temp = TemporaryName(target);
    // Where replacing is a delete and a rename (FAT on a USB stick), a cut between
    // the two leaves the finished new file alone: it is the file then.
    if (!(Absent(target) && MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))) RemoveAnyway(temp);

    // Earlier versions named the temporary file after the process: "Quillet.ini.<pid>.tmp".
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring name = target.substr(folder.size());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((target + L".*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view leaf(found.cFileName);
        if (leaf.size() <= name.size() + 5) continue;
        const std::wstring_view middle = leaf.substr(name.size() + 1, leaf.size() - name.size() - 5);
        if (middle.find_first_not_of(L"0123456789") != std::wstring_view::npos) continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        RemoveAnyway(folder + std::wstring(leaf));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::string Cp932Codec::ToUtf8(std::string_view profileBytes) const {
    return WideToUtf8(ToWide(kProfileCodePage, profileBytes));
}

std::string Cp932Codec::FromUtf8(std::string_view utf8) const {
    const std::wstring wide = Utf8ToWide(utf8);
    if (wide.empty()) return {};
    // No best fit: a character the code page lacks becomes '?', never a look-alike.
    const int n = WideCharToMultiByte(kProfileCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(kProfileCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(),
                        n, nullptr, nullptr);
    return out;
}

PerformanceTicks::PerformanceTicks() {
    LARGE_INTEGER f{};
    if (QueryPerformanceFrequency(&f) && f.QuadPart > 0) frequency_ = static_cast<std::uint64_t>(f.QuadPart);
}

std::uint64_t PerformanceTicks::NowMs() const {
    LARGE_INTEGER c{};
    QueryPerformanceCounter(&c);
    const auto count = static_cast<std::uint64_t>(c.QuadPart);
    // Split so that count * 1000 cannot overflow.
    return count / frequency_ * 1000 + count % frequency_ * 1000 / frequency_;
}

namespace {

// FILETIME counts 100 ns from 1601; 11,644,473,600 s lie between 1601 and 1970.
std::int64_t UnixMs(const FILETIME& ft) {
    const std::uint64_t t = (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    return static_cast<std::int64_t>(t / 10'000) - std::int64_t{11'644'473'600'000};
}

}  // namespace

std::int64_t SystemWallClock::UtcMs() const {
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    return UnixMs(ft);
}

std::int64_t SystemWallClock::LocalMs() const {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    FILETIME ft{};
    if (!SystemTimeToFileTime(&st, &ft)) return UtcMs();
    return UnixMs(ft);
}

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return WideToUtf8(slash == std::wstring::npos ? std::wstring_view() : std::wstring_view(path).substr(0, slash));
}

}  // namespace quillet
