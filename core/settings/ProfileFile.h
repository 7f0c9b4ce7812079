// Reading and writing profile keys. Texts are UTF-8; the file is in code page 932.
#pragma once

#include <string>

#include "core/platform/Platform.h"
#include "core/settings/IniDocument.h"

namespace quillet {

struct ProfileAccess {
    ProfileStorage& storage;
    const ProfileCodec& codec;
};

// One profile read once, edited in memory and written back in one step.
// Reading and writing through it gives exactly what key-by-key ReadIni and
// WriteIni calls give.
class ProfileFile {
public:
    ProfileFile(ProfileAccess access, std::string path);
    // The profile from bytes read already.
    ProfileFile(ProfileAccess access, std::string path, std::string bytes);

    // False when a file is there but could not be read: it then reads as
    // empty and is never replaced.
    bool WasRead() const noexcept { return original_.has_value(); }
    // True when the edits give other bytes than the file held.
    bool Changed() const { return original_ && doc_.Bytes() != *original_; }
    // The file's bytes with the edits.
    std::string Bytes() const { return doc_.Bytes(); }

    // True when a non-empty value was found; `value` is left alone otherwise.
    bool Read(const std::string& section, const std::string& key, std::string& value) const;
    void Write(const std::string& section, const std::string& key, const std::string& value);

    // Whole sections, their lines as the file's bytes (IniDocument).
    bool HasSection(const std::string& section) const;
    std::string SectionLines(const std::string& section) const;
    void ReplaceSection(const std::string& section, const std::string& lines);
    void RemoveSection(const std::string& section);
    void RenameSection(const std::string& from, const std::string& to);
    // Replaces the file with the edited content when it changed; false when
    // that failed (the old file is then untouched).
    bool Commit();

private:
    ProfileAccess access_;
    std::string path_;
    IniDocument doc_;
    std::optional<std::string> original_;
};

bool ReadIni(ProfileAccess access, const std::string& file, const std::string& section, const std::string& key,
             std::string& value);
// Like the platform's profile writer it reports nothing: the result is always false.
bool WriteIni(ProfileAccess access, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);

}  // namespace quillet
