list(APPEND QUILLET_CORE_SOURCES
  dialogs/LapRules.cpp
  dialogs/OptionsMapping.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  dialogs/frmLap.cpp
  dialogs/frmOpt.cpp
  dialogs/frmLapList.cpp
)
