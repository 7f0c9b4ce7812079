list(APPEND QUILLET_CORE_SOURCES
  dialogs/OptionsMapping.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  dialogs/frmOpt.cpp
)
