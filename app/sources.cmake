list(APPEND QUILLET_WIN32_SOURCES
  app/frmMain.cpp
  app/frmMainAppearance.cpp
  app/frmMainPlacement.cpp
  app/frmMainCommands.cpp
  app/frmMainLaps.cpp
  app/frmMainBringForward.cpp
  app/RunningCopy.cpp
  app/frmMainDpi.cpp
  app/frmMainKeyboard.cpp
)
