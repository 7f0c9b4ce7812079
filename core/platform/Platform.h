// The few things quillet_core needs from the operating system, passed in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// What stands at a path.
enum class FileKind {
    None,     // nothing: the first run
    File,     // a file, whatever its hidden or system attributes
    Folder,   // something that cannot be the profile
    Unknown,  // the path could not be looked at (no access to the folder)
};
struct FileFacts {
    FileKind kind = FileKind::None;
    bool readOnly = false;
};

// The largest file read back: a larger one is left alone rather than loaded,
// so nothing larger is ever written.
inline constexpr std::size_t kMaxKeptFileBytes = std::size_t{64} << 20;

// Whole-file access to the files the program keeps. Paths are UTF-8.
class ProfileStorage {
public:
    virtual ~ProfileStorage() = default;
    virtual FileFacts Facts(const std::string& path) const = 0;
    // The file's bytes; empty when there is no file; nothing when a file is
    // there but cannot be read (it must then not be overwritten).
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Replaces the file's content in one step: afterwards the file holds either
    // the old bytes or the new ones, never a mixture, and keeps its attributes.
    // False when it failed, and always for a read-only file.
    virtual bool ReplaceAll(const std::string& path, std::string_view bytes) = 0;
    // Removes what a replace cut short (a killed process) left beside the file;
    // a finished new file whose replace was cut short becomes the file when
    // there is none.
    virtual void RemoveLeftovers(const std::string& path) = 0;
    // Deletes the file; true when there is none afterwards.
    virtual bool Remove(const std::string& path) = 0;
};

// The profile's code page (932) to and from UTF-8.
class ProfileCodec {
public:
    virtual ~ProfileCodec() = default;
    virtual std::string ToUtf8(std::string_view profileBytes) const = 0;
    virtual std::string FromUtf8(std::string_view utf8) const = 0;
};

// Monotonic milliseconds since the system started.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual std::uint64_t NowMs() const = 0;
};

// The wall clock, which the user and the network may set.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcMs() const = 0;    // milliseconds since 1970 in UTC
    virtual std::int64_t LocalMs() const = 0;  // the same moment as the local clock reads it
};

// Milliseconds between two ticks; never negative.
inline std::uint64_t ElapsedMs(std::uint64_t from, std::uint64_t to) { return to >= from ? to - from : 0; }

// The state of one key, as GetAsyncKeyState gives it.
class KeyStates {
public:
    virtual ~KeyStates() = default;
    // Non-zero when the key is down now or has been pressed since the previous
    // query of it; every query forgets that press.
    virtual std::int16_t Query(std::int32_t code) = 0;
    // Forgets which keys were pressed since the last query: KeyStateFlush.
    void Flush();
};

}  // namespace quillet
