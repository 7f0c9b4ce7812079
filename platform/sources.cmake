list(APPEND QUILLET_WIN32_SOURCES
  platform/win32/WinText.cpp
  platform/win32/Win32Platform.cpp
  platform/win32/PointFont.cpp
  platform/win32/SystemLibrary.cpp
  platform/win32/SingleInstance.cpp
  platform/win32/ScreenDpi.cpp
  platform/win32/StaticTeardown.cpp
  platform/win32/DialogBase.cpp
  platform/win32/Clipboard.cpp
  platform/win32/PostedMessageFilter.cpp
  platform/win32/RegistryKey.cpp
  platform/win32/StartWithWindows.cpp
)
list(APPEND QUILLET_CORE_SOURCES
  platform/RunCommand.cpp
)
