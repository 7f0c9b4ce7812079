list(APPEND QUILLET_CORE_SOURCES
  dialogs/LapRules.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  dialogs/frmLap.cpp
)
