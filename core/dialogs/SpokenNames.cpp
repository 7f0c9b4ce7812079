#include "core/dialogs/SpokenNames.h"

#include "core/dialogs/OptionsMapping.h"
#include "core/menu/MenuRules.h"

namespace quillet {

// The same words as the right-click menu's item for it.
std::string_view StartStopSpokenName(bool running) noexcept { return running ? kStopCaption : kStartCaption; }

std::string ShortcutDeleteSpokenName(int entry) {
    if (entry < 0 || entry >= kShortcutCount) return {};
    return std::string(kShortcutLabels[static_cast<std::size_t>(entry)]) + "のキーを削除";
}

}  // namespace quillet
