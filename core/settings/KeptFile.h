// The one rule every file the program keeps beside itself goes through: the
// profile, the lap store, an exported CSV file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Platform.h"

namespace quillet {

// What start-up found at a kept file's path.
enum class KeptStart {
    Missing,     // nothing there: nothing of the user's to lose
    Read,        // its bytes are known
    Unreadable,  // held open by another program, or no access: kept as it is
};

// How keeping a file at exit ended.
enum class KeepResult {
    Saved,            // written, or removed as asked
    Unchanged,        // it already holds these bytes, or there was nothing to remove
    ReadOnly,         // the user keeps the file as it is
    NotRead,          // start-up could not read it: writing would replace what the user has
    Failed,           // locked, a read-only folder, a full disk: the old file stays
    TooLarge,         // larger than could be read back: the old file stays
    NotWithSettings,  // it goes with the settings, which were not saved: left as it is
};

inline bool WasKept(KeepResult r) noexcept { return r == KeepResult::Saved || r == KeepResult::Unchanged; }

struct OpenedFile {
    KeptStart start = KeptStart::Missing;
    std::string bytes;  // empty unless read
};

// At start: what an interrupted save left beside the file is removed (or, when
// it is a finished file and the file itself is missing, becomes the file), then
// the file is read.
OpenedFile OpenKeptFile(ProfileStorage& storage, const std::string& path);

// At exit: the file gets `bytes` in one step, unless it was not read at start,
// is read-only, cannot be read now or already holds them.
KeepResult KeepFile(ProfileStorage& storage, const std::string& path, KeptStart start, std::string_view bytes);
// At exit: the file goes, under the same rule.
KeepResult DropFile(ProfileStorage& storage, const std::string& path, KeptStart start);

// Which file a problem is about, for what the user is told.
enum class KeptKind { Settings, Laps };
struct KeepOutcome {
    KeptKind kind;
    KeepResult result;
    std::string path;
};
// One text for every file that was not kept, each with why and where; empty
// when everything was kept.
std::string NotKeptText(const std::vector<KeepOutcome>& outcomes);

}  // namespace quillet
