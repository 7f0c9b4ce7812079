list(APPEND QUILLET_CORE_SOURCES
  menu/modWord.cpp
  menu/MenuRules.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  menu/clsMessage.cpp
  menu/clsMenu.cpp
  menu/modSysMenu.cpp
  menu/MainMenus.cpp
)
