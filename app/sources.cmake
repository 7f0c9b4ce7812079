list(APPEND QUILLET_CORE_SOURCES
  app/Stopwatch.cpp
  app/TitleText.cpp
  app/ClockCadence.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  app/SingleInstance.cpp
  app/frmMain.cpp
  app/frmMainAppearance.cpp
  app/frmMainPlacement.cpp
  app/frmMainCommands.cpp
)
