/*
 * Supplies Windows file access, text conversion, a millisecond clock and the program's folder
 * behind standard C++ types. File contents pass through as raw bytes; turning them from code page
 * 932 to UTF-8 and back is the codec's separate step. Paths arrive as UTF-8 and are widened for
 * the W calls. File failures come back as false or an empty optional, and UniqueFile closes the
 * handle on each way out.
 */
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <climits>

#include "platform/win32/Handles.h"
#include "platform/win32/WinText.h"

namespace quillet {
namespace {

constexpr UINT kProfileCodePage = 932;
// Far more than any profile; a larger file is left alone rather than loaded.
constexpr LONGLONG kMaxProfileBytes = 16 * 1024 * 1024;

// Measures with a first call, then fills with a second. Empty input is turned away because
// MultiByteToWideChar fails on a length of 0, and oversized input because that length is an int.
std::wstring ToWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    // WriteFile counts in a DWORD, so data goes out in pieces of at most 256 MiB. A write of no
    // bytes counts as failure, or the loop might never end.
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool Win32ProfileStorage::IsOrdinaryFile(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::optional<std::string> Win32ProfileStorage::ReadAll(const std::string& path) const {
    UniqueFile file(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        // A file that does not exist reads as empty; another failure, such as denied access, gives
        // nullopt, so the caller can tell the two apart.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxProfileBytes) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
            return std::nullopt;
        }
        // The file may have shrunk since its size was taken; the resize below then drops the
        // unread tail.
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

bool Win32ProfileStorage::ReplaceAll(const std::string& path, std::string_view bytes) {
    const std::wstring target = Utf8ToWide(path);
    // A name of this process's own, so that two running copies never share it.
    const std::wstring temp = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    {
        UniqueFile file(
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        // Flushed before the move, so that the new name never points at unwritten data.
        if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
            // The handle shares nothing, so the temporary file cannot be deleted until it is
            // closed.
            file.reset();
            DeleteFileW(temp.c_str());
            return false;
        }
    }
    // The block above has closed the file, which the move needs. The target is untouched up to
    // here, so a failed write costs only the temporary file.
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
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
    WideCharToMultiByte(kProfileCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        out.data(), n, nullptr, nullptr);
    return out;
}

PerformanceTicks::PerformanceTicks() {
    LARGE_INTEGER f{};
    if (QueryPerformanceFrequency(&f) && f.QuadPart > 0) frequency_ = static_cast<std::uint64_t>(f.QuadPart);
}

// At 10,000,000 ticks a second, a count of 25,000,000 gives 2 * 1000 + 5,000,000 * 1000 /
// 10,000,000 = 2500.
std::uint64_t PerformanceTicks::NowMs() const {
    LARGE_INTEGER c{};
    QueryPerformanceCounter(&c);
    const auto count = static_cast<std::uint64_t>(c.QuadPart);
    // Split so that count * 1000 cannot overflow.
    return count / frequency_ * 1000 + count % frequency_ * 1000 / frequency_;
}

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // A return equal to the buffer size means the path was cut off, so the buffer doubles,
        // from 260 to 520 and on, until it fits.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    // C:\Tools\Quillet.exe gives C:\Tools, without the last backslash; PathJoin adds one.
    const std::size_t slash = path.find_last_of(L"\\/");
    return WideToUtf8(slash == std::wstring::npos ? std::wstring_view() : std::wstring_view(path).substr(0, slash));
}

}  // namespace quillet
