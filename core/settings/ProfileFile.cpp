#include "core/settings/ProfileFile.h"

#include <utility>

#include "core/settings/KeptFile.h"

namespace quillet {

ProfileFile::ProfileFile(ProfileAccess access, std::string path) : access_(access), path_(std::move(path)) {
    // With no path original_ stays unset, so WasRead is false and Commit stops before reaching
    // storage.
    if (path_.empty()) return;
    // A file that is there but cannot be read reads as empty and is never
    // overwritten, so what it holds is not lost.
    original_ = access_.storage.ReadAll(path_);
    if (original_) doc_ = IniDocument(*original_);
}

// doc_ must stay declared before original_: members initialise in declaration order, and the move
// empties bytes.
ProfileFile::ProfileFile(ProfileAccess access, std::string path, std::string bytes)
    : access_(access), path_(std::move(path)), doc_(bytes), original_(std::move(bytes)) {}

bool ProfileFile::Read(const std::string& section, const std::string& key, std::string& value) const {
    if (path_.empty() || section.empty() || key.empty()) return false;
    const auto found = doc_.Get(section, key);
    // An empty value counts as missing, so LoadSettings keeps the default already in the field.
    if (!found || found->empty()) return false;
    value = access_.codec.ToUtf8(*found);
    return true;
}

void ProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) {
    if (path_.empty() || section.empty() || key.empty()) return;
    doc_.Set(section, key, access_.codec.FromUtf8(value));
}

bool ProfileFile::HasSection(const std::string& section) const {
    return !path_.empty() && !section.empty() && doc_.HasSection(section);
}

std::string ProfileFile::SectionLines(const std::string& section) const {
    if (path_.empty() || section.empty()) return {};
    return doc_.SectionLines(section);
}

void ProfileFile::ReplaceSection(const std::string& section, const std::string& lines) {
    if (path_.empty() || section.empty()) return;
    doc_.ReplaceSection(section, lines);
}

void ProfileFile::RemoveSection(const std::string& section) {
    if (path_.empty() || section.empty()) return;
    doc_.RemoveSection(section);
}

void ProfileFile::RenameSection(const std::string& from, const std::string& to) {
    if (path_.empty() || from.empty() || to.empty()) return;
    doc_.RenameSection(from, to);
}

bool ProfileFile::Commit() {
    if (!WasRead()) return false;
    if (!Changed()) return true;
    std::string bytes = doc_.Bytes();
    if (!WasKept(KeepFile(access_.storage, path_, KeptStart::Read, bytes))) return false;
    // Moves the baseline only after success, so a failed Commit can be retried.
    original_ = std::move(bytes);
    return true;
}

bool ReadIni(ProfileAccess access, const std::string& file, const std::string& section, const std::string& key,
             std::string& value) {
    if (file.empty() || section.empty() || key.empty()) return false;
    return ProfileFile(access, file).Read(section, key, value);
}

bool WriteIni(ProfileAccess access, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
    if (file.empty() || section.empty() || key.empty()) return false;
    ProfileFile profile(access, file);
    profile.Write(section, key, value);
    profile.Commit();
    return false;
}

}  // namespace quillet
