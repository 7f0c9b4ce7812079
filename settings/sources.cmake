list(APPEND QUILLET_CORE_SOURCES
  settings/IniDocument.cpp
  settings/KeptFile.cpp
  settings/modINI.cpp
  settings/modTokei.cpp
  settings/SettingText.cpp
)
