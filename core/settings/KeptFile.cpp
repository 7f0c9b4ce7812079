/*
 * Reads a kept file at start and writes or deletes it at exit, with all access going through
 * ProfileStorage. The KeptStart that OpenKeptFile returns must be handed to KeepFile or DropFile
 * later, since an Unreadable start bars both from touching the file. Their results, gathered as
 * KeepOutcome entries, become the user's message in NotKeptText.
 */
#include "core/settings/KeptFile.h"

namespace quillet {

OpenedFile OpenKeptFile(ProfileStorage& storage, const std::string& path) {
    // This comes before the facts are taken, because it may put a finished replacement in the
    // place of a missing file, which would otherwise be reported as Missing.
    storage.RemoveLeftovers(path);
    const FileFacts facts = storage.Facts(path);
    // A folder by that name holds nothing of ours; writing over it fails by itself.
    if (facts.kind == FileKind::None || facts.kind == FileKind::Folder) return {KeptStart::Missing, {}};
    if (facts.kind == FileKind::Unknown) return {KeptStart::Unreadable, {}};
    std::optional<std::string> bytes = storage.ReadAll(path);
    if (!bytes) return {KeptStart::Unreadable, {}};
    return {KeptStart::Read, std::move(*bytes)};
}

KeepResult KeepFile(ProfileStorage& storage, const std::string& path, KeptStart start, std::string_view bytes) {
    if (start == KeptStart::Unreadable) return KeepResult::NotRead;
    const FileFacts facts = storage.Facts(path);
    // What cannot be looked at now (no access to the folder) is not written over blindly.
    if (facts.kind == FileKind::Unknown) return KeepResult::Failed;
    if (facts.kind == FileKind::File) {
        // Read again now: unreadable at this moment (locked) means it stays as it is.
        const std::optional<std::string> now = storage.ReadAll(path);
        if (!now) return KeepResult::Failed;
        // Compared before the read-only test, so a read-only file that already holds these bytes
        // counts as kept and gives no message.
        if (*now == bytes) return KeepResult::Unchanged;
        if (facts.readOnly) return KeepResult::ReadOnly;
    }
    // A file of exactly kMaxKeptFileBytes is still written; one byte more is refused, and the old
    // file stays.
    if (bytes.size() > kMaxKeptFileBytes) return KeepResult::TooLarge;
    return storage.ReplaceAll(path, bytes) ? KeepResult::Saved : KeepResult::Failed;
}

KeepResult DropFile(ProfileStorage& storage, const std::string& path, KeptStart start) {
    if (start == KeptStart::Unreadable) return KeepResult::NotRead;
    const FileFacts facts = storage.Facts(path);
    if (facts.kind == FileKind::Unknown) return KeepResult::Failed;
    // Nothing to delete counts as kept. A folder ends here too, whereas KeepFile goes on to try
    // the write.
    if (facts.kind == FileKind::None || facts.kind == FileKind::Folder) return KeepResult::Unchanged;
    if (facts.readOnly) return KeepResult::ReadOnly;
    return storage.Remove(path) ? KeepResult::Saved : KeepResult::Failed;
}

namespace {

// Null means there is nothing to tell the user, and NotKeptText skips that entry.
const char* Why(KeptKind kind, KeepResult result) {
    const bool settings = kind == KeptKind::Settings;
    switch (result) {
        case KeepResult::Saved:
        case KeepResult::Unchanged: return nullptr;
        case KeepResult::ReadOnly:
            return settings ? "設定ファイルが読み取り専用のため、設定を保存しませんでした。"
                            : "ラップの記録ファイルが読み取り専用のため、ラップを保存しませんでした。";
        case KeepResult::NotRead:
            return settings ? "起動時に設定ファイルを読み込めなかったため、設定を保存しませんでした。ファイルはそのまま"
                              "残してあります。"
                            : "起動時にラップの記録を読み込めなかったため、ラップを保存しませんでした。ファイルはそのま"
                              "ま残してあります。";
        case KeepResult::Failed:
            return settings ? "設定ファイルに書き込めなかったため、今回の設定は保存されていません。"
                            : "ラップの記録を保存できませんでした。";
        case KeepResult::TooLarge:
            return settings ? "設定ファイルが大きすぎるため、設定を保存しませんでした。"
                            : "ラップの記録が大きすぎるため、ラップを保存しませんでした。";
        case KeepResult::NotWithSettings:
            return "設定を保存できなかったため、今回のラップも保存されていません。ファイルはそのまま残してあります。";
    }
    return nullptr;
}

}  // namespace

std::string NotKeptText(const std::vector<KeepOutcome>& outcomes) {
    std::string text;
    for (const KeepOutcome& o : outcomes) {
        const char* why = Why(o.kind, o.result);
        if (!why) continue;
        // A blank line parts the entries, and another parts each reason from its path; the first
        // entry gets none before it.
        if (!text.empty()) text += "\r\n\r\n";
        text += why;
        text += "\r\n\r\n";
        text += o.path;
    }
    return text;
}

}  // namespace quillet
