// The settings record tests start from: a first run's, on a 1024 x 768 screen,
// with the fields a test names set to its texts.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/settings/SettingsFile.h"

namespace quillet::test {

using SettingField = std::string AppSettings::*;

inline AppSettings SettingsWith(std::initializer_list<std::pair<SettingField, const char*>> fields = {}) {
    AppSettings s = FirstRunSettings(StartGeometry{15360.0f, 11520.0f, 1920.0f, 1575.0f});
    for (const auto& [field, text] : fields) s.*field = text;
    return s;
}

}  // namespace quillet::test
