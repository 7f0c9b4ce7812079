list(APPEND QUILLET_CORE_SOURCES
  keys/ShortCutText.cpp
  keys/modInputKey.cpp
  keys/timeShortCutKey.cpp
  keys/InputKeyCapture.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  keys/Win32KeyStates.cpp
  keys/frmInputKey.cpp
  keys/ChildKeys.cpp
)
